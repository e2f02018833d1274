#pragma once
// Water pouring from a spout of the aqueduct ("gfx/Map/WaterFall-1.txt", "-2.txt"):
// drops start in a small ellipse and fall along a curve that bends to one side. The fall
// is the shared waterfall rule; the map reads its file and draws it shifted by its offset.

#include <string>

#include "effects/Waterfall.h"

class TMapWaterFall : public TWaterfall {
 public:
  // Reads the file and makes the pool. A missing file leaves it without drops.
  int Load(const std::string& path);
  // The pool shifted by the map offset Mx.
  int Draw(float Mx);
};
