#pragma once
// A destroyed chip falling off the board. It keeps the chip's kind, not the chip:
// the chip itself is gone from the board the moment the drop starts.

#include <cstdint>

class TM3Game;
class TM3Level;
class TM3ChipData;

class TM3Drop {
 public:
  TM3Game* myM3Game = nullptr;
  TM3Level* myM3Level = nullptr;
  const TM3ChipData* obj = nullptr;
  float speed = -1;
  float x = 0, y = 0;
  float ax = 0;
  float rot = 0;
  float Alpha = 1, dAlpha = 1;
  int64_t PartTime = 0;
  int isRotating = 0;
  float RotSpeed = 0;
  bool dead = false;

  int draw();
  // Returns 1 once the drop is finished and can be dropped from its list.
  int update();
  int Repulse();
};
