/*
 * Keeps each power-up's charge and runs its effects on the board, all timed by the engine clock. A
 * destroyed chip is routed by CollectorFor, queued by StartCollect with an absolute landing time,
 * and counted by AddCollect when Update or LandAllCollects lands it. Prepare resets the per-level
 * state and must run at each level start, before any of this. Hammer, Potion and Book are first
 * taken with TakeTool and then either applied or handed back with ReturnTool. Shield bombs and the
 * hammer swing are kept as pending work that Update finishes on later passes.
 */
#include "match3/M3PowerUps.h"

#include <algorithm>

#include "data/SoundIds.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"

TM3PowerUps::TM3PowerUps() {
  // Until SetNeeds runs, every need is 1, so isFull and Fill never compare against or divide by
  // zero.
  need.fill(1);
  // Enough room that a cascade adds nothing to the heap.
  collects_.reserve(128);
  // One Shield volley of bombs fits without growing the list.
  bombs_.reserve(kShieldBombs);
}

void TM3PowerUps::SetNeeds(const std::array<int, kPowerUpCount>& needs) {
  // A tunable of 0 or -3 becomes 1, so a button always needs at least one chip.
  for (int i = 0; i < kPowerUpCount; ++i) need[i] = std::max(1, needs[i]);
}

void TM3PowerUps::Prepare(TM3Game& g) {
  collects_.clear();
  bombs_.clear();
  // A swing under way is dropped without its blow and without spending the hammer charge.
  hammerTile_ = nullptr;
  hammerPer_ = 0;
  hammerStruck_ = false;
  // Buttons past the level's number of chip kinds keep a null kind, and CollectorFor never routes
  // a chip to them.
  kind.fill(nullptr);
  if (g.level) {
    const auto& av = g.level->availableChips;
    // Button i takes the i-th available kind. With 4 kinds, buttons 4 and 5 stay uncharged for the
    // level.
    for (int i = 0; i < kPowerUpCount && i < static_cast<int>(av.size()); ++i) kind[i] = av[i];
  }
  for (int i = 0; i < kPowerUpCount; ++i) {
    int& c = (*charge)[i];
    // A bound profile charge can exceed this level's need, for example 9 against a need of 6. It
    // is cut to the need, and a negative charge is raised to 0.
    c = std::clamp(c, 0, need[i]);
    active[i] = available[i] && isFull(i);
  }
}

bool TM3PowerUps::isFull(int i) const { return (*charge)[i] >= need[i]; }

float TM3PowerUps::Fill(int i) const {
  return std::min(1.0f, static_cast<float>((*charge)[i]) / static_cast<float>(need[i]));
}

int TM3PowerUps::CollectorFor(const TM3ChipData* chipKind) const {
  if (!chipKind) return -1;
  for (int i = 0; i < kPowerUpCount; ++i) {
    // Chips already in flight are not counted here, so several can head for a nearly full button;
    // AddCollect caps the surplus.
    if (available[i] && !active[i] && !isFull(i) && kind[i] == chipKind) return i;
  }
  return -1;
}

int TM3PowerUps::StartCollect(int button, int r, int c, int64_t now) {
  // 1000..1500 ms, spread by the cell and the moment so that a line's chips do not
  // arrive together.
  uint32_t h = static_cast<uint32_t>(now) * 2654435761u ^ static_cast<uint32_t>(r * 131 + c);
  // The shifts and the second multiply mix the high bits into the low ones, so the remainder below
  // varies from cell to cell.
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  // The remainder is 0..500, so a remainder of 250 lands the chip 1250 ms after now.
  const int ms = 1000 + static_cast<int>(h % 501u);
  collects_.push_back(Collect{button, now + ms});
  return ms;
}

void TM3PowerUps::AddCollect(TM3Game& g, int button) {
  if (button < 0 || button >= kPowerUpCount) return;
  // The hint is hidden on every landing, even one that a full button then ignores.
  g.Scr().HideHint();
  if (isFull(button)) return;
  int& c = (*charge)[button];
  c = std::min(c + 1, need[button]);
  // An unavailable button can still fill up, but it never becomes active and never fires.
  if (isFull(button) && available[button]) {
    active[button] = true;
    g.Scr().PowerUpCharged(button);
  }
}

void TM3PowerUps::LandAllCollects(TM3Game& g) {
  for (const Collect& c : collects_) AddCollect(g, c.button);
  collects_.clear();
}

void TM3PowerUps::Update(TM3Game& g) {
  const int64_t now = g.GameMs;
  // Landings in the order they were started; each list keeps its capacity.
  size_t keep = 0;
  for (size_t k = 0; k < collects_.size(); ++k) {
    if (collects_[k].at <= now) {
      AddCollect(g, collects_[k].button);
    } else {
      collects_[keep++] = collects_[k];
    }
  }
  collects_.resize(keep);
  keep = 0;
  for (size_t k = 0; k < bombs_.size(); ++k) {
    const Bomb b = bombs_[k];
    if (b.at <= now) {
      g.Scr().PlaySound(SND_BOMB, 1.0f);
      // If no tile exists at the stored cell when the bomb is due, the bomb vanishes without a
      // blast.
      if (TM3Tile* t = g.GetTileRC(b.r, b.c)) t->FireSmallBombHere();
    } else {
      bombs_[keep++] = b;
    }
  }
  bombs_.resize(keep);
  if (hammerTile_) {
    // The swing advances 0.02 per unit of Delta, so at a Delta of 1 it lasts about 50 passes.
    hammerPer_ = std::min(1.0f, hammerPer_ + 0.02f * g.Delta);
    // hammerStruck_ limits each swing to one blow, however many passes land above 0.8.
    if (hammerPer_ > 0.8f && !hammerStruck_) {
      hammerStruck_ = true;
      hammerTile_->MatchWithDestroy();
    }
    if (hammerPer_ >= 1.0f) {
      (*charge)[PWR_HAMMER] = 0;
      g.Scr().PlaySound(SND_HAMMER, 1.0f);
      hammerTile_ = nullptr;
      hammerPer_ = 0;
    }
  }
}

bool TM3PowerUps::CanFire(int i) const { return active[i] && isFull(i); }

void TM3PowerUps::Spend(int i) {
  (*charge)[i] = 0;
  active[i] = false;
}

bool TM3PowerUps::TakeTool(int i) {
  if (i != PWR_HAMMER && i != PWR_POTION && i != PWR_BOOK) return false;
  // While the hammer swings, no tool can be taken.
  if (!CanFire(i) || hammerTile_) return false;
  // Only active is cleared here. The charge stays until the tool is applied, and ReturnTool can
  // reactivate the button.
  active[i] = false;
  return true;
}

void TM3PowerUps::ReturnTool(int i) {
  if (i < 0 || i >= kPowerUpCount) return;
  if (available[i] && isFull(i)) active[i] = true;
}

bool TM3PowerUps::StartHammer(TM3Game&, TM3Tile* t) {
  // Only fullness is checked, not active, so this still works after TakeTool has cleared the
  // button.
  if (!t || hammerTile_ || !isFull(PWR_HAMMER)) return false;
  active[PWR_HAMMER] = false;
  hammerTile_ = t;
  hammerPer_ = 0;
  hammerStruck_ = false;
  return true;
}

bool TM3PowerUps::ApplyPotion(TM3Game& g, TM3Tile* t) {
  if (!t || !isFull(PWR_POTION)) return false;
  const std::vector<TM3Tile*> cross = g.GetCrossTiles(t->r, t->c, 1);
  for (TM3Tile* x : cross) {
    // A cell with obstacles loses only its top obstacle; its chip survives.
    if (x->chip) x->MatchWithDestroy();
  }
  Spend(PWR_POTION);
  g.Scr().PlaySound(SND_BOMB, 1.0f);
  return true;
}

bool TM3PowerUps::ApplyBook(TM3Game& g, TM3Tile* t) {
  if (!t || !t->chip || !t->chip->cd || !isFull(PWR_BOOK)) return false;
  // All targets are gathered before any chip is destroyed.
  const std::vector<TM3Tile*> same = g.GetAllChipsOfType(t->chip->cd, 0);
  for (TM3Tile* x : same) {
    if (x->chip) x->chip->DestroyByFall();
  }
  Spend(PWR_BOOK);
  g.Scr().PlaySound(SND_SHUFFLE, 1.0f);
  return true;
}

bool TM3PowerUps::FireAmulet(TM3Game& g) {
  if (!CanFire(PWR_AMULET)) return false;
  Spend(PWR_AMULET);
  // Fewer than 12 targets are struck when the list is shorter.
  for (TM3Tile* t : g.GetRandomChipsList(kAmuletTargets)) {
    TM3Chip* ch = t->chip;
    t->CountDrawPosition();
    g.Scr().AmuletBolt(t->ActDrawX, t->actDrawY, ch->Ref(), kAmuletStrikeMs);
    // The chip breaks after kAmuletStrikeMs, once its bolt has gone.
    ch->Destroy(kAmuletStrikeMs, DESTROY_ORDINARY);
  }
  g.Scr().PlaySound(SND_LIGHTNING, 1.0f);
  return true;
}

bool TM3PowerUps::FireShield(TM3Game& g) {
  if (!CanFire(PWR_SHIELD)) return false;
  Spend(PWR_SHIELD);
  int k = 0;
  for (TM3Tile* t : g.GetRandomChipsList(kShieldBombs)) {
    ++k;
    // k starts at 1, so bomb k lands 150k + 1500 ms from now: the first at 1650 ms and the fifth
    // at 2250 ms.
    const int delay = kShieldStaggerMs * k;
    // The cell is stored rather than the tile and is looked up again when the bomb lands.
    bombs_.push_back(Bomb{t->r, t->c, g.GameMs + delay + kShieldFlightMs});
    t->CountDrawPosition();
    g.Scr().ShieldBomb(t->ActDrawX, t->actDrawY, delay, kShieldFlightMs);
  }
  g.Scr().PlaySound(SND_SHIELD, 1.0f);
  return true;
}

bool TM3PowerUps::FireCrystal(TM3Game& g) {
  if (!CanFire(PWR_CRYSTAL)) return false;
  Spend(PWR_CRYSTAL);
  g.Reshuffle(1);
  g.Scr().PlaySound(SND_SHUFFLE, 1.0f);
  return true;
}
