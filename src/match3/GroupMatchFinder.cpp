/*
 * Collects, by breadth-first search from one tile, every idle chip of that tile's kind joined to
 * it through side neighbours. FinderInt marks tiles already queued and is never cleared here.
 */
#include "match3/GroupMatchFinder.h"

#include <deque>

#include "match3/M3Chip.h"
#include "match3/M3ChipData.h"
#include "match3/M3Tile.h"

std::vector<TM3Chip*> GroupMatchFinder::FindMatches(TM3Tile* tile) {
  std::vector<TM3Chip*> result;
  // Only an idle chip with chip data can start a group; otherwise the result is empty.
  if (!tile || !tile->chip || !tile->chip->isDoingNothing() || !tile->chip->cd) return result;
  const int kind = tile->chip->cd->id;
  tile->FinderInt = 1;
  result.push_back(tile->chip);
  std::deque<TM3Tile*> queue;
  auto addAround = [&queue](TM3Tile* t) {
    static const int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : kDirs) {
      TM3Tile* n = t->GetTileNeighbor(d[0], d[1]);
      // A neighbour of another kind is still marked and queued but is not expanded, so the group
      // stops at it.
      if (!n || n->FinderInt || !n->chip || !n->chip->isDoingNothing()) continue;
      if (n->isNonMatchObstacled()) continue;
      n->FinderInt = 1;
      queue.push_back(n);
    }
  };
  addAround(tile);
  while (!queue.empty()) {
    TM3Tile* t = queue.front();
    queue.pop_front();
    if (t->chip && t->chip->cd && t->chip->cd->id == kind) {
      result.push_back(t->chip);
      addAround(t);
    }
  }
  // A group of fewer than three chips counts as no match.
  if (result.size() < 3) result.clear();
  return result;
}
