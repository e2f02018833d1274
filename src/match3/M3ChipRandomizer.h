#pragma once
// A grid of chip kinds without ready lines, for reshuffling the board.

#include <string>
#include <vector>

class M3ChipRandomizer {
 public:
  // rows x cols ids, row-major. A cell takes a kind that makes no line with the cells
  // already filled; when no kind can avoid a line it takes any.
  static std::vector<int> RandomizeArray(int rows, int cols, const std::string& ids);
  static bool ChipNoMatch(const std::vector<int>& grid, int rows, int cols, int id, int row,
                          int col);
};

std::vector<int> RandomizeArray(int rows, int cols, const std::string& ids);
