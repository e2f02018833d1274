/*
 * Runs the match-three board over a pool of chips addressed by slot and generation. CreateChipById
 * takes a freed slot or grows the pool. ReleaseChip bumps the generation, so every TM3ChipRef to
 * the old chip stops resolving. Slots it frees are reused only from the next update. update() runs
 * one pass in a fixed order: locks, power-ups, tiles and their falls, chips, swap pairs,
 * characters, then drops and ghosts. It raises the per-pass events that the screen reads
 * afterwards. The remaining methods are board queries, predicates and settings, some of which
 * return one shared buffer.
 */
#include "match3/M3Game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "match3/M3ChipRandomizer.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "match3/SwapHint.h"
#include "match3/SwapMatchFinder.h"
#include "platform/Platform.h"
#include "platform/Random.h"

// Keeps counts and writes points straight into the level, so a headless run still tallies score
// and cash.
void TM3NullListener::AddScore(float, float, int points) {
  ++scoreCalls;
  if (game_ && game_->level) game_->level->Score += points;
}

void TM3NullListener::StartCoinFlight(float, float) {
  ++coinFlights;
  if (game_ && game_->level) game_->level->Cash += 1;
}

// scr starts at the owned null listener, so Scr() always has an object.
TM3Game::TM3Game() : nullListener_(this) { scr = &nullListener_; }

TM3Game::~TM3Game() {
  if (level) {
    // The pool goes with the engine: the level must give its chips back while the pool
    // is still here, and forget the engine, since it may outlive it.
    level->Free();
    level->myM3Game = nullptr;
    level = nullptr;
  }
}

// ---------------------------------------------------------------- chips

TM3Chip* TM3Game::CreateChipById(int id) {
  // An unknown id returns null before any slot is taken.
  TM3ChipData* kind = GetChipDataById(id);
  if (!kind) return nullptr;
  int32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int32_t>(chipPool_.size());
    chipPool_.push_back(std::make_unique<TM3Chip>());
  }
  TM3Chip* ch = chipPool_[slot].get();
  // The generation survives the reset. Example: a chip in slot 3 with gen 0 is released and
  // becomes gen 1; the next chip in slot 3 keeps gen 1, so an old ref {3, 0} resolves to null.
  const uint32_t gen = ch->gen;
  *ch = TM3Chip{};
  ch->slot = slot;
  ch->gen = gen;
  ch->alive = true;
  ch->myM3Game = this;
  ch->myM3Level = level;
  ch->cd = kind;
  ++liveChips_;
  return ch;
}

void TM3Game::ReleaseChip(TM3Chip* ch) {
  // The alive check makes a second release of the same chip a no-op, so liveChips_ and the slot
  // lists are not counted twice.
  if (!ch || !ch->alive) return;
  ch->alive = false;
  ch->myTile = nullptr;
  ch->_pair = nullptr;
  ++ch->gen;
  // The slot is reused only from the next pass on, so a pointer held for the rest of
  // this pass still sees a dead chip rather than a different one.
  releasedSlots_.push_back(ch->slot);
  --liveChips_;
  // The selection is dropped only when its tile already holds no chip.
  if (pTile && pTile->chip == nullptr) pTile = nullptr;
}

TM3Chip* TM3Game::Resolve(TM3ChipRef ref) const {
  // The bounds check also rejects a default ref, whose slot is -1.
  if (ref.slot < 0 || ref.slot >= static_cast<int32_t>(chipPool_.size())) return nullptr;
  TM3Chip* ch = chipPool_[ref.slot].get();
  return (ch->alive && ch->gen == ref.gen) ? ch : nullptr;
}

std::vector<TM3Chip*> TM3Game::CreateFreeChipsList() {
  std::vector<TM3Chip*> out;
  if (!level) return out;
  for (TM3Tile& t : level->tile) {
    // Free means no pair, at rest and no pending kind change.
    if (t.chip && t.chip->isFree()) out.push_back(t.chip);
  }
  return out;
}

int TM3Game::GetRandomChipId() {
  if (!level || level->availableChips.empty()) return 0;
  const int n = static_cast<int>(level->availableChips.size());
  // A uniform draw over the level's kinds, 1-based and shifted to an index; 0 when the level has
  // none.
  return level->availableChips[plat::Rules().Int(1, n) - 1]->id;
}

TM3TileData* TM3Game::GetTileDataById(int id) const {
  for (const auto& k : tilesList) {
    if (k->id == id) return k.get();
  }
  return nullptr;
}

TM3ChipData* TM3Game::GetChipDataById(int id) const {
  for (const auto& k : chipsList) {
    if (k->id == id) return k.get();
  }
  return nullptr;
}

TM3Obstacle* TM3Game::GetObstacleById(int id) const {
  for (const auto& k : obstaclesList) {
    if (k->id == id) return k.get();
  }
  return nullptr;
}

std::vector<TM3Tile*> TM3Game::GetMatchedTiles(TM3Tile* t) {
  // In any match type but 0, no lines are reported.
  if (MatchType != 0) return {};
  return SwapMatchFinder::FindMatches(this, t);
}

TM3Tile* TM3Game::GetTileByVector(const TM3Tile* t, int dr, int dc) const {
  if (!t || !level) return nullptr;
  return level->GetTileByPosition(t->r + dr, t->c + dc);
}

TM3Chip* TM3Game::GetChipFromTile(const TM3Tile* t) const { return t ? t->chip : nullptr; }

TM3Tile* TM3Game::GetTileRC(int row, int col) const {
  return level ? level->GetTileByPosition(row, col) : nullptr;
}

// The centre is included even without a chip; the n arms take only cells that hold a chip, each
// tile once. Example: n = 1 at (2, 2) adds (3, 2), (2, 3), (1, 2) and (2, 1).
const std::vector<TM3Tile*>& TM3Game::GetCrossTiles(int row, int col, int n) {
  shared_.clear();
  if (TM3Tile* centre = GetTileRC(row, col)) shared_.push_back(centre);
  for (int i = 1; i <= n; ++i) {
    const int cells[4][2] = {{row + i, col}, {row, col + i}, {row - i, col}, {row, col - i}};
    for (const auto& rc : cells) {
      TM3Tile* t = GetTileRC(rc[0], rc[1]);
      if (t && t->chip && std::find(shared_.begin(), shared_.end(), t) == shared_.end()) {
        shared_.push_back(t);
      }
    }
  }
  return shared_;
}

const std::vector<TM3Tile*>& TM3Game::GetBoxTiles(int row, int col, int n) {
  shared_.clear();
  // A (2n+1) by (2n+1) square, centre included only when it holds a chip: up to 9 tiles for n = 1.
  for (int r = row - n; r <= row + n; ++r) {
    for (int c = col - n; c <= col + n; ++c) {
      TM3Tile* t = GetTileRC(r, c);
      if (t && t->chip) shared_.push_back(t);
    }
  }
  return shared_;
}

const std::vector<TM3Tile*>& TM3Game::GetAllChipsOfType(const TM3ChipData* kind,
                                                        int includeObstacled) {
  shared_.clear();
  if (!level) return shared_;
  for (TM3Tile& t : level->tile) {
    if (!t.chip || t.chip->cd != kind) continue;
    if (!includeObstacled && !t.obstacles.empty()) continue;
    shared_.push_back(&t);
  }
  return shared_;
}

std::vector<TM3Tile*> TM3Game::GetRandomChipsList(int n) {
  std::vector<TM3Tile*> pool, out;
  if (!level) return out;
  for (TM3Tile& t : level->tile) {
    if (t.chip && t.obstacles.empty()) pool.push_back(&t);
  }
  // Sampling without repeats; fewer than n come back when fewer unobstacled chips exist.
  while (static_cast<int>(out.size()) < n && !pool.empty()) {
    const int k = plat::Rules().Int(0, static_cast<int>(pool.size()) - 1);
    out.push_back(pool[k]);
    pool.erase(pool.begin() + k);
  }
  return out;
}

int TM3Game::CountAllChips() const {
  int n = 0;
  if (!level) return 0;
  for (const TM3Tile& t : level->tile) n += t.chip ? 1 : 0;
  return n;
}

// The longer axis of the drag decides. Past the threshold, a negative dx gives 0, a positive dx 2,
// a negative dy 1 and a positive dy 3. A short or exactly diagonal drag gives 4. Example: dx 30,
// dy -5, MinMoveX 20 gives 2.
int TM3Game::CountDistance(int x1, int y1, int x2, int y2) const {
  const int dx = x2 - x1, dy = y2 - y1;
  const int ax = std::abs(dx), ay = std::abs(dy);
  if (ax > ay) {
    if (dx < -MinMoveX) return 0;
    if (dx > MinMoveX) return 2;
    return 4;
  }
  if (ay > ax) {
    if (dy < -MinMoveY) return 1;
    if (dy > MinMoveY) return 3;
    return 4;
  }
  return 4;
}

// ---------------------------------------------------------------- predicates

bool TM3Game::isPositionProper(int row, int col) const {
  return level && row >= 0 && row <= level->rows - 1 && col >= 0 && col <= level->cols - 1;
}
bool TM3Game::isTileWithChip(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  return t && t->chip;
}
bool TM3Game::isTileObstacledByPosition(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  return t && !t->obstacles.empty();
}
bool TM3Game::isTileFreeToMove(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  return t && t->isFreeToMoveChip();
}
bool TM3Game::isTileUnavailable(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  // Unavailable means off the board, no floor kind in td[0], or locked.
  return !t || !t->td[0] || t->locked;
}
bool TM3Game::isTileFreeForFall(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  return t && t->isFreeToChipFall();
}
bool TM3Game::isTileANeighbor(const TM3Tile* a, const TM3Tile* b) const {
  if (!a || !b) return false;
  return std::abs(a->r - b->r) + std::abs(a->c - b->c) == 1;
}
bool TM3Game::isChipMatch(const TM3Chip* a, const TM3Chip* b) const {
  return a && b && a->cd && b->cd && a->cd->id == b->cd->id;
}
bool TM3Game::isTileExisting(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  return t && !t->isAvailableForPick();
}
TM3Tile* TM3Game::isChipOnBoard(int id) const {
  if (!level) return nullptr;
  for (const TM3Tile& t : level->tile) {
    // Chips on tiles carrying a flying tile are not counted.
    if (t.chip && t.chip->cd && t.chip->cd->id == id && !t.myM3FlyingTile) {
      return const_cast<TM3Tile*>(&t);
    }
  }
  return nullptr;
}

float TM3Game::LevelMX() const { return level ? level->mx : 0; }
float TM3Game::LevelMY() const { return level ? level->my : 0; }

// ---------------------------------------------------------------- the pass

int TM3Game::ResetEvents() {
  M3EVENT_ChangedOverTile = 0;
  M3EVENT_SomethingIshappening = 0;
  M3EVENT_NothingHappeningStarts = 0;
  M3EVENT_ObstacleRemove = 0;
  M3EVENT_EnemyEncounter = nullptr;
  M3EVENT_SwapPerformed = 0;
  return 0;
}

int TM3Game::update() {
  // Slots released during the previous pass become reusable only now.
  freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
  releasedSlots_.clear();
  // Kept across the reset so that NothingHappeningStarts fires on the first pass with no activity
  // after an active one.
  const int before = M3EVENT_SomethingIshappening;
  ResetEvents();
  if (!level) return 0;
  _updateLocked();
  powerUps.Update(*this);
  _updateTiles();
  _updateChips();
  _updatePairs();
  _updateCharacters();
  // Flights of a reshuffle and drops keep their own clocks.
  for (auto& d : dropsList) {
    if (d->update()) d->dead = true;
  }
  std::erase_if(dropsList, [](const std::unique_ptr<TM3Drop>& d) { return d->dead; });
  for (auto& f : fantomList) f->Update(Delta);
  std::erase_if(fantomList, [](const std::unique_ptr<TM3ChipFantom>& f) { return f->dead; });
  if (!M3EVENT_SomethingIshappening && before) EVENT_NothingHappeningStarts();
  return 0;
}

int TM3Game::_updateTiles() {
  UnclearedTiles = 0;
  lastOverTile = overTile;
  overTile = nullptr;
  oTile = nullptr;
  const int rows = level->rows, cols = level->cols;
  // Bottom row first. When several tiles report the pointer over them, the last one scanned wins.
  // Zeroing each chip's offset targets every pass makes a pushed chip ease back into its cell.
  for (int r = rows - 1; r >= 0; --r) {
    for (int c = 0; c < cols; ++c) {
      TM3Tile* t = level->GetTileByPosition(r, c);
      t->CountDrawPosition();
      t->update();
      if (t->td[0]) UnclearedTiles += t->td[0]->youngerId;
      if (t->isOver(pointer.x, pointer.y)) overTile = t;
      if (t->chip) {
        t->chip->dOadx = 0;
        t->chip->dOady = 0;
      }
    }
  }
  // Falls start top row first, only after every tile has updated.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      TM3Tile* t = level->GetTileByPosition(r, c);
      if (t->chip) _updateTileFall(t);
    }
  }
  if (overTile != lastOverTile) EVENT_ChangedOverTile();
  if (overTile && overTile->chip) oTile = overTile;
  return 0;
}

int TM3Game::_updateChips() {
  const int rows = level->rows, cols = level->cols;
  // Chips under a flying tile are neither updated nor moved on.
  for (int r = rows - 1; r >= 0; --r) {
    for (int c = 0; c < cols; ++c) {
      TM3Tile* t = level->GetTileByPosition(r, c);
      TM3Chip* ch = t->chip;
      if (!ch || t->myM3FlyingTile) continue;
      const int arrived = ch->update();
      // Only when the chip's update returns 1 and the chip is still alive and on this tile is the
      // next step tried, in order: a straight fall, a side fall, then a line made by landing.
      // StopFall runs only when none applies.
      if (arrived != 1 || !ch->alive || ch->myTile != t) continue;
      ch->state = STATE_NOTHING;
      if (isChipAvailableToFall(ch)) {
        _updateTileFall(t);
      } else if (FallSideChip(t)) {
      } else if (isChipMatchedAfterFall(t)) {
      } else {
        ch->StopFall();
      }
    }
  }
  // Recomputed after all chips moved, from the states they end the pass in.
  ChipsAreMoving = 0;
  for (const TM3Tile& t : level->tile) {
    if (t.chip && t.chip->isFalling()) {
      ChipsAreMoving = 1;
      break;
    }
  }
  return 0;
}

int TM3Game::_updatePairs() {
  if (!pairsList.empty()) {
    EVENT_SomethingIsHappening();
    Scr().HideHint();
  }
  // Indexing, not iterators: a pair's check may cancel other pairs (never add).
  for (size_t i = 0; i < pairsList.size(); ++i) {
    if (!pairsList[i]->dead) pairsList[i]->update();
  }
  std::erase_if(pairsList, [](const std::unique_ptr<TM3Pair>& p) { return p->dead; });
  return 0;
}

int TM3Game::ClearPairs() {
  // Each pair is destroyed before the list drops it.
  for (auto& p : pairsList) p->destroy();
  pairsList.clear();
  return 0;
}

int TM3Game::ClearTempData() {
  oTile = nullptr;
  pTile = nullptr;
  return 0;
}

int TM3Game::MatchTilesList(const std::vector<TM3Tile*>& tiles) {
  for (TM3Tile* t : tiles) {
    // No delay and ordinary destruction, so every chip is scored.
    if (t->chip) t->chip->Destroy(0, DESTROY_ORDINARY);
  }
  return 0;
}

int TM3Game::MatchChipsList(const std::vector<TM3Chip*>& chips) {
  for (TM3Chip* ch : chips) {
    if (ch && ch->alive) ch->Destroy(0, DESTROY_ORDINARY);
  }
  return 0;
}

// Swaps the two chip pointers, asks the line finder about b only, then swaps them back, leaving
// the board as it was. Returns empty when either cell is missing or empty.
std::vector<TM3Tile*> TM3Game::SwapChipsTemp(int r1, int c1, int r2, int c2) {
  TM3Tile* a = GetTileRC(r1, c1);
  TM3Tile* b = GetTileRC(r2, c2);
  if (!a || !b || !a->chip || !b->chip) return {};
  std::swap(a->chip, b->chip);
  std::vector<TM3Tile*> res = GetMatchedTiles(b);
  std::swap(a->chip, b->chip);
  return res;
}

int TM3Game::Calculate() {
  if (!level) return 0;
  for (TM3Tile& t : level->tile) t.CountDrawPosition();
  return 0;
}

int TM3Game::SetLevel(TM3Level* l) {
  // Clears pairs, drops, ghosts, selections, chain, group, the view lock and the encounter before
  // taking the new level, so nothing points into the previous board.
  ClearPairs();
  dropsList.clear();
  fantomList.clear();
  pTile = oTile = overTile = lastOverTile = nullptr;
  holded = 0;
  chainList.clear();
  groupList.clear();
  lockedChar = nullptr;
  M3EVENT_EnemyEncounter = nullptr;
  level = l;
  if (l) l->myM3Game = this;
  return 0;
}

int TM3Game::FreeLevel() {
  // A level played out (the level screen left) keeps no chips in the pool: the board
  // they made is over, and a restart loads the level anew.
  if (level) level->Free();
  return 0;
}

int TM3Game::FreeAll() {
  for (auto& k : tilesList) k->FreeGFX();
  for (auto& k : chipsList) k->FreeGFX();
  for (auto& k : obstaclesList) k->FreeGFX();
  for (auto& k : charsList) k->FreeGFX();
  return 0;
}

int TM3Game::LoadNeeded() {
  // Every kind's pictures are freed first, then only the kinds the level uses are loaded.
  FreeAll();
  if (!level) return 0;
  for (TM3TileData* k : GetAllUsedTilesFromLevel()) k->LoadGFX();
  for (TM3ChipData* k : level->availableChips) k->LoadGFX();
  for (const TM3CharacterData* k : GetAllUsedCharactersFromLevel()) k->LoadGFX();
  for (TM3Obstacle* o : GetAllUsedObstaclesFromLevel()) o->LoadGFX();
  return 0;
}

int TM3Game::MoveLevel(float dx, float dy) { return level ? level->CenterMove(dx, dy) : 0; }
int TM3Game::MoveLevelCenterToPosition(float x, float y) {
  return level ? level->CenterLevelCenterAt(x, y) : 0;
}

int TM3Game::LightUpTiles(int duration) {
  if (!level) return 0;
  for (TM3Tile& t : level->tile) {
    // Only tiles whose floor kind id is above 1 light up, all at once.
    if (t.td[0] && t.td[0]->id > 1) t.LightUp(0, duration);
  }
  return 0;
}

int TM3Game::LightUpBoard() {
  if (!level) return 0;
  for (TM3Tile& t : level->tile) {
    // Staggered along the diagonals: cell (3, 4) starts 350 ms after (0, 0), and each lights for
    // 500 ms.
    if (t.td[0]) t.LightUp((t.r + t.c) * 50, 500);
  }
  return 0;
}

int TM3Game::SetTileSizes(float w, float h) {
  tileW = w;
  tileH = h;
  return 0;
}
int TM3Game::SetSideFallAvailable(int v) {
  isSideFallAvailable = v;
  return 0;
}
int TM3Game::SetSlowFallAvailable(int v) {
  isSlowFallAvailable = v;
  return 0;
}
int TM3Game::SetSpeedChip(float v) {
  speedChip = v;
  return 0;
}
int TM3Game::SetSpeedFallAcc(float v) {
  speedFallAcc = v;
  return 0;
}
int TM3Game::SetSpeedLandAcc(float v) {
  speedLandAcc = v;
  return 0;
}
int TM3Game::SetSpeedFallChip(float v) {
  speedFallChip = v;
  return 0;
}
int TM3Game::SetMatchType(int v) {
  MatchType = v;
  // A new match type drops the current selection.
  pTile = nullptr;
  return 0;
}
int TM3Game::SetSpeedScroll(float v) {
  speedScroll = v;
  dropsList.clear();
  return 0;
}
int TM3Game::SetChipShadow(float a, float adx, float ady) {
  ChipShadowAlpha = a;
  ChipShadowAdX = adx;
  ChipShadowAdY = ady;
  return 0;
}
int TM3Game::SetMinMoves(float x, float y) {
  MinMoveX = x;
  MinMoveY = y;
  return 0;
}

bool TM3Game::isSettled() const {
  if (ChipsAreMoving || !pairsList.empty() || !dropsList.empty()) return false;
  if (FlyingChips() > 0 || powerUps.isBusy()) return false;
  if (!level) return true;
  for (const TM3Tile& t : level->tile) {
    if (t.chip && !t.chip->isDoingNothing()) return false;
    // A chip waiting for a kind change counts as still busy.
    if (t.chip && t.chip->NextCD) return false;
  }
  return true;
}

int TM3Game::FlyingChips() const {
  int n = 0;
  if (!level) return 0;
  for (const TM3Tile& t : level->tile) n += (t.chip && t.chip->myFlyOut) ? 1 : 0;
  return n;
}

int TM3Game::CHEATS(int key) {
  // Cheat keys work only while MarkerCheats is set; 'E' only raises the activity event.
  if (!MarkerCheats) return 0;
  if (key == 'E') EVENT_SomethingIsHappening();
  if (!oTile || !oTile->chip || !level) return 0;
  TM3Chip* ch = oTile->chip;
  if (key == 'N' && !level->availableChips.empty()) {
    auto& av = level->availableChips;
    auto it = std::find(av.begin(), av.end(), ch->cd);
    // 'N' cycles the pointed chip through the level's kinds and wraps. Example: with 3 kinds, a
    // chip of the third becomes the first; a kind not in the list also becomes the first.
    size_t next = (it == av.end()) ? 0 : (static_cast<size_t>(it - av.begin()) + 1) % av.size();
    ch->ChangeInto_NOW(av[next]);
  }
  if (key >= '1' && key <= '3') {
    // Keys 1, 2 and 3 change the chip into CHIP_CROSS, CHIP_LIGHTNING and CHIP_BOMB.
    if (TM3ChipData* k = GetChipDataById(CHIP_CROSS + (key - '1'))) ch->ChangeInto(k);
  }
  return 0;
}
