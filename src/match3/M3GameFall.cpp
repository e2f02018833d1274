// Falling, side slides and the cascade test.
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Random.h"

// A chip may drop straight only when it is free, not flying out, sits on a tile, and the cell
// directly below accepts a falling chip.
bool TM3Game::isChipAvailableToFall(const TM3Chip* ch) const {
  if (!ch || !ch->isFree() || ch->myFlyOut || !ch->myTile) return false;
  return isTileFreeForFall(ch->myTile->r + 1, ch->myTile->c);
}

// Tiles with obstacles or without a chip do nothing. A straight drop is always tried before a
// sideways slide.
int TM3Game::_updateTileFall(TM3Tile* t) {
  if (!t->obstacles.empty() || !t->chip) return 0;
  if (isChipAvailableToFall(t->chip)) {
    FallChip(t->chip);
  } else {
    FallSideChip(t);
  }
  return 0;
}

int TM3Game::FallChip(TM3Chip* ch) {
  ch->Fall();
  EVENT_SomethingIsHappening();
  return 0;
}

int TM3Game::FallChipLeft(TM3Chip* ch) {
  ch->FallLeft();
  EVENT_SomethingIsHappening();
  return 0;
}

int TM3Game::FalLChipRight(TM3Chip* ch) {
  ch->FallRight();
  EVENT_SomethingIsHappening();
  return 0;
}

// Returns 1 when the chip started a sideways slide. Returns 0 when side falls are switched off,
// the tile is blocked, or neither diagonal is open.
int TM3Game::FallSideChip(TM3Tile* t) {
  if (!isSideFallAvailable || !t->chip || !t->obstacles.empty()) return 0;
  TM3Chip* ch = t->chip;
  const bool left = isChipAvailableToFallLeft(ch);
  const bool right = isChipAvailableToFallRight(ch);
  if (!left && !right) return 0;
  // A fair coin orders the two sides; it only matters when both are open, so it is
  // only thrown then (every resting chip asks this on every pass).
  const bool goRight = (left && right) ? plat::Rules().Int(0, 1) == 1 : right;
  if (goRight) {
    FalLChipRight(ch);
  } else {
    FallChipLeft(ch);
  }
  return 1;
}

namespace {
// Unavailable cells count as still; otherwise a cell is moving when its chip's state is anything
// but STATE_NOTHING.
bool ColumnCellMoving(const TM3Game* g, int row, int col) {
  if (g->isTileUnavailable(row, col)) return false;
  const TM3Tile* t = g->GetTileRC(row, col);
  return t->chip && t->chip->state != STATE_NOTHING;
}
}  // namespace

// A slide toward column col+dc needs the diagonal cell below to be free. It is refused while the
// chip's own column is moving both above and below it, and when something in the target column
// will fill that cell by a straight fall.
static bool SideRule(const TM3Game* g, const TM3Chip* ch, int dc) {
  if (!ch || !ch->isFree() || ch->myFlyOut || !ch->myTile) return false;
  const int row = ch->myTile->r, col = ch->myTile->c;
  if (!g->isTileFreeForFall(row + 1, col + dc)) return false;
  const TM3Tile* above = g->GetTileRC(row - 1, col);
  if (above && above->chip) {
    if (ColumnCellMoving(g, row - 1, col) && ColumnCellMoving(g, row + 1, col)) return false;
  }
  return !g->isChipInColumnFalling(row + 1, col + dc);
}

bool TM3Game::isChipAvailableToFallLeft(const TM3Chip* ch) const { return SideRule(this, ch, -1); }
bool TM3Game::isChipAvailableToFallRight(const TM3Chip* ch) const { return SideRule(this, ch, 1); }

// Walks upward from (row, col). The first chip or creator tile reached across empty cells answers
// true; the board edge, an unavailable cell, an obstacle or a character answers false.
bool TM3Game::isChipInColumnFalling(int row, int col, int /*debug*/) const {
  for (int r = row;; --r) {
    if (!isPositionProper(r, col) || isTileUnavailable(r, col)) return false;
    const TM3Tile* t = GetTileRC(r, col);
    if (!t->obstacles.empty() || t->character) return false;
    if (t->chip) return true;
    if (t->isCreator) return true;
  }
}

// Only line matching (MatchType 0) checks after a fall. Returns 1 when the landed tile completed a
// match that was handed to MatchTilesList.
int TM3Game::isChipMatchedAfterFall(TM3Tile* t) {
  if (MatchType != 0) return 0;
  std::vector<TM3Tile*> l = GetMatchedTiles(t);
  if (l.empty()) return 0;
  MatchTilesList(l);
  return 1;
}
