/*
 * Builds a grid of chip kinds, row-major, in which no three equal kinds stand in a line.
 * RandomizeArray parses the id list, then fills the cells from the top-left one by one. Each cell
 * draws among the kinds for which ChipNoMatch finds no line with the cells already filled.
 * Unfilled cells hold 0, which no accepted id equals. Cells outside the grid read -1, so neither
 * ever completes a line.
 */
#include "match3/M3ChipRandomizer.h"

#include <cstdlib>
#include <sstream>

#include "platform/Random.h"

namespace {
int At(const std::vector<int>& g, int rows, int cols, int r, int c) {
  if (r < 0 || r >= rows || c < 0 || c >= cols) return -1;  // outside never matches
  return g[static_cast<size_t>(r) * cols + c];
}
}  // namespace

// Tests the three windows of three cells that contain the cell, in each direction. While filling
// in order, only the windows reaching up or left can hold filled cells. Example: kind 5 at rows 0
// and 1 of column 0 makes kind 5 at row 2 fail through same(row-1) and same(row-2).
bool M3ChipRandomizer::ChipNoMatch(const std::vector<int>& g, int rows, int cols, int id, int row,
                                   int col) {
  auto same = [&](int r, int c) { return At(g, rows, cols, r, c) == id; };
  const bool vertical = (same(row - 1, col) && same(row + 1, col)) ||
                        (same(row + 1, col) && same(row + 2, col)) ||
                        (same(row - 1, col) && same(row - 2, col));
  const bool horizontal = (same(row, col - 1) && same(row, col + 1)) ||
                          (same(row, col + 1) && same(row, col + 2)) ||
                          (same(row, col - 1) && same(row, col - 2));
  return !vertical && !horizontal;
}

std::vector<int> M3ChipRandomizer::RandomizeArray(int rows, int cols, const std::string& ids) {
  if (rows <= 0 || cols <= 0) return {};
  std::vector<int> allowed;
  std::istringstream in(ids);
  std::string piece;
  while (in >> piece) {
    const long v = std::strtol(piece.c_str(), nullptr, 10);
    // A token that does not parse gives 0 and is dropped, as is any value outside 1 to 999999.
    // Duplicate ids stay, so they weigh the draw.
    if (v > 0 && v < 1000000) allowed.push_back(static_cast<int>(v));
  }
  std::vector<int> grid(static_cast<size_t>(rows) * cols, 0);
  // With no usable id, the result is the all-zero grid of the right size.
  if (allowed.empty()) return grid;
  std::vector<int> fits;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Draw among the kinds that make no line here; when none can avoid one, any
      // kind. One draw a cell: no waiting for luck.
      fits.clear();
      for (int id : allowed) {
        if (ChipNoMatch(grid, rows, cols, id, r, c)) fits.push_back(id);
      }
      const std::vector<int>& from = fits.empty() ? allowed : fits;
      // The draw runs from 1 to the count and is shifted to a 0-based index. A cell where every
      // kind makes a line takes any allowed kind.
      grid[static_cast<size_t>(r) * cols + c] =
          from[plat::Rules().Int(1, static_cast<int>(from.size())) - 1];
    }
  }
  return grid;
}

std::vector<int> RandomizeArray(int rows, int cols, const std::string& ids) {
  return M3ChipRandomizer::RandomizeArray(rows, cols, ids);
}
