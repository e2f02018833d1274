#pragma once
// Finds the line (or the L, T or cross of lines) of equal chips through one cell: the
// judge of every swap and of every landing.

#include <vector>

class TM3Game;
class TM3Tile;
class TM3Pair;

class SwapMatchFinder {
 public:
  // The centre, then the vertical run, then the horizontal run; empty unless more than
  // two cells. Chips in a running swap pair take no part, except those of `checking`
  // (the pair whose own check asks).
  static std::vector<TM3Tile*> FindMatches(TM3Game* game, TM3Tile* tile,
                                           const TM3Pair* checking = nullptr);
};
