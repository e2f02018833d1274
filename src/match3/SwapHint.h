#pragma once
// The hint: two arrows over a swap that would make a line.

#include <cstdint>

#include "data/Img.h"
#include "match3/M3Chip.h"

class TM3Game;

class TSwapHint {
 public:
  TM3ChipRef Chip1, Chip2;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int rot1 = 0, rot2 = 0;
  float p1 = 0, p2 = 0;  // pulsars 0 -> 1 -> 0
  float p1Dir = 1, p2Dir = 1;
  int64_t Time = 0;
  float Alpha = 0, dAlpha = 1;

  int Set(TM3Game* game, TM3Chip* a, TM3Chip* b);
  // Returns 1 once faded out. leftHit: the player pressed.
  int Update(TM3Game* game, bool leftHit);
  int Draw(TM3Game* game, const TImgRef& arrow, bool leftHit);
  int Hide() {
    Time = 0;
    return 0;
  }
};
