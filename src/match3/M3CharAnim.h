#pragma once
// One animation of a board-character kind: for each of the four facings (0 up, 1 left,
// 2 down, 3 right) the kind's picture index of every frame.

#include <array>
#include <string>
#include <vector>

class TM3CharAnim {
 public:
  int id = 0;
  // frame[dir][i]: index into the kind's gfx of frame i when facing dir.
  std::array<std::vector<int>, 4> frame;
  std::string name;  // upper-cased, as SetAnim compares it
  int frames = 0;    // frames per facing

  // The picture index of frame i facing dir, or -1 outside the table.
  int FrameIndex(int dir, int i) const {
    if (dir < 0 || dir > 3 || i < 0 || i >= static_cast<int>(frame[dir].size())) return -1;
    return frame[dir][i];
  }
};
