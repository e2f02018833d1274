// The move test, the hint and the reshuffle.
#include "data/Log.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "match3/SwapHint.h"
#include "match3/SwapMatchFinder.h"
#include "platform/Random.h"

namespace {
bool Swappable(const TM3Tile* t) {
  return t && t->chip && t->chip->cd && t->obstacles.empty() && !t->chip->_pair &&
         !t->chip->myFlyOut && !t->chip->isDestroyed();
}
}  // namespace

bool TM3Game::CheckIfSwapPossible(TM3Tile* t) {
  return !SwapMatchFinder::FindMatches(this, t).empty();
}

bool TM3Game::isMoveCandidate(TM3Tile* a, TM3Tile* b) {
  if (!Swappable(a) || !Swappable(b)) return false;
  // Swapping a power-up fires it, whatever its neighbour.
  if (a->chip->cd->isPowerUp() || b->chip->cd->isPowerUp()) return true;
  if (a->chip->cd == b->chip->cd) return false;
  std::swap(a->chip, b->chip);
  const bool ok = CheckIfSwapPossible(a) || CheckIfSwapPossible(b);
  std::swap(a->chip, b->chip);
  return ok;
}

std::vector<TM3Move> TM3Game::GetMoveCandidates() {
  std::vector<TM3Move> out;
  if (!level || MatchType != 0) return out;
  for (int i = 0; i < level->rows; ++i) {
    for (int j = 0; j < level->cols; ++j) {
      TM3Tile* t = GetTileRC(i, j);
      if (!Swappable(t)) continue;
      TM3Tile* right = GetTileRC(i, j + 1);
      TM3Tile* down = GetTileRC(i + 1, j);
      if (isMoveCandidate(t, right)) out.push_back({t, right});
      if (isMoveCandidate(t, down)) out.push_back({t, down});
    }
  }
  return out;
}

int TM3Game::isAnyMoveAvailable_SWAP() {
  if (!level || MatchType != 0) return 0;
  for (int i = 0; i < level->rows; ++i) {
    for (int j = 0; j < level->cols; ++j) {
      TM3Tile* t = GetTileRC(i, j);
      if (!Swappable(t)) continue;
      if (isMoveCandidate(t, GetTileRC(i, j + 1))) return 1;
      if (isMoveCandidate(t, GetTileRC(i + 1, j))) return 1;
    }
  }
  return 0;
}

std::unique_ptr<TSwapHint> TM3Game::GetSwapHint() {
  std::vector<TM3Move> moves = GetMoveCandidates();
  if (Verbose) LogLine("Mozliwosci: %d", static_cast<int>(moves.size()));
  if (moves.empty()) return nullptr;
  // The hint changes nothing on the board, so it draws from the looks stream.
  const TM3Move& m = moves[plat::Looks().Int(1, static_cast<int>(moves.size())) - 1];
  auto hint = std::make_unique<TSwapHint>();
  hint->Set(this, m.a->chip, m.b->chip);
  return hint;
}

bool TM3Game::AnyReadyLine() {
  if (!level) return false;
  for (TM3Tile& t : level->tile) {
    if (t.chip && !SwapMatchFinder::FindMatches(this, &t).empty()) return true;
  }
  return false;
}

namespace {
// Cells whose chip a reshuffle may change: a chip at rest, no obstacle or a single one
// of type 1. Power-up chips keep their kind.
bool Reshufflable(const TM3Tile& t) {
  if (!t.chip || !t.chip->cd || t.chip->cd->isPowerUp()) return false;
  if (t.chip->_pair || t.chip->myFlyOut || t.chip->isDestroyed()) return false;
  if (t.obstacles.empty()) return true;
  return t.obstacles.size() == 1 && t.obstacles[0]->Typ == 1;
}
}  // namespace

int TM3Game::Reshuffle(int animated) {
  if (!level || level->availableChips.empty()) return 0;
  const std::string ids = level->GetAvailablesString();
  std::vector<TM3ChipData*> original(level->tile.size(), nullptr);
  for (size_t k = 0; k < level->tile.size(); ++k) {
    if (level->tile[k].chip) original[k] = level->tile[k].chip->cd;
  }
  // A grid is judged on the real board (holes, kept power-ups, obstacles) and tried
  // again a bounded number of times until it leaves a move and no ready line.
  constexpr int kTries = 32;
  std::vector<int> grid;
  bool found = false;
  for (int attempt = 0; attempt < kTries && !found; ++attempt) {
    grid = M3ChipRandomizer::RandomizeArray(level->rows, level->cols, ids);
    for (size_t k = 0; k < level->tile.size(); ++k) {
      TM3Tile& t = level->tile[k];
      if (!Reshufflable(t)) continue;
      if (TM3ChipData* kind = GetChipDataById(grid[k])) t.chip->cd = kind;
    }
    found = isAnyMoveAvailable_SWAP() && !AnyReadyLine();
    for (size_t k = 0; k < level->tile.size(); ++k) {
      if (level->tile[k].chip) level->tile[k].chip->cd = original[k];
    }
  }
  for (size_t k = 0; k < level->tile.size(); ++k) {
    TM3Tile& t = level->tile[k];
    if (!Reshufflable(t)) continue;
    TM3ChipData* kind = GetChipDataById(grid[k]);
    if (!kind) continue;
    if (animated) {
      t.chip->FlyOutAndFlyIn(kind, plat::Rules().Int(0, 1000));
    } else {
      t.chip->ChangeInto_NOW(kind);
    }
  }
  return found ? 1 : 0;
}

int TM3Game::BoardOutcome(int normalPointerMode) {
  // A level without cells has nothing to clear and is never won.
  if (!level || level->tile.empty()) return M3BOARD_PLAY;
  if (ChipsAreMoving == 0 && UnclearedTiles == 0 && FlyingChips() == 0) return M3BOARD_CLEARED;
  if (normalPointerMode && isSettled() && !isAnyMoveAvailable_SWAP()) return M3BOARD_NOMOVES;
  return M3BOARD_PLAY;
}
