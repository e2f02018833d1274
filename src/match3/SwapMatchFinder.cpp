#include "match3/SwapMatchFinder.h"

#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"

namespace {
// A cell joins the line when it holds a chip of the reference kind and no obstacle that
// keeps chips out of lines. A chip in a running swap takes no part: it is on its way to
// the other cell, and the swap's own check decides about it.
bool isTileProper(TM3Game* g, int row, int col, int kindId, const TM3Pair* checking) {
  TM3Tile* t = g->GetTileRC(row, col);
  if (!t || !t->chip || !t->chip->cd) return false;
  if (t->chip->cd->id != kindId) return false;
  if (t->chip->_pair && t->chip->_pair != checking) return false;
  if (t->chip->myFlyOut) return false;
  return !t->isNonMatchObstacled();
}
}  // namespace

std::vector<TM3Tile*> SwapMatchFinder::FindMatches(TM3Game* game, TM3Tile* tile,
                                                   const TM3Pair* checking) {
  std::vector<TM3Tile*> result;
  if (!game || !tile || !tile->chip || !tile->chip->cd) return result;
  if (tile->chip->_pair && tile->chip->_pair != checking) return result;
  if (tile->chip->myFlyOut) return result;
  const int kind = tile->chip->cd->id;
  const int row = tile->r, col = tile->c;
  std::vector<TM3Tile*> vert, horiz;
  for (int i = 1; i <= 10 && isTileProper(game, row - i, col, kind, checking); ++i) {
    vert.push_back(game->GetTileRC(row - i, col));
  }
  for (int i = 1; i <= 10 && isTileProper(game, row + i, col, kind, checking); ++i) {
    vert.push_back(game->GetTileRC(row + i, col));
  }
  for (int i = 1; i <= 10 && isTileProper(game, row, col - i, kind, checking); ++i) {
    horiz.push_back(game->GetTileRC(row, col - i));
  }
  for (int i = 1; i <= 10 && isTileProper(game, row, col + i, kind, checking); ++i) {
    horiz.push_back(game->GetTileRC(row, col + i));
  }
  if (vert.size() < 2) vert.clear();
  if (horiz.size() < 2) horiz.clear();
  result.push_back(tile);
  result.insert(result.end(), vert.begin(), vert.end());
  result.insert(result.end(), horiz.begin(), horiz.end());
  if (result.size() <= 2) result.clear();
  return result;
}
