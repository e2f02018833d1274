#pragma once
// Flood search of chips of one kind connected by sides (group mode).

#include <vector>

class TM3Tile;
class TM3Chip;

class GroupMatchFinder {
 public:
  static std::vector<TM3Chip*> FindMatches(TM3Tile* tile);
};
