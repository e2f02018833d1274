#pragma once
// One swap animation: two chips travel to each other's cell, the swap is checked for
// lines, and on failure they travel back.

#include "match3/M3Chip.h"

class TM3Game;
class TM3Level;
class TM3Tile;

struct TM3Pos {
  float x = 0, y = 0;
};

class TM3Pair {
 public:
  TM3Game* myM3Game = nullptr;
  TM3Level* myM3Level = nullptr;
  float tileW = 0, tileH = 0;
  int state = 0;  // 0 going, 1 checking, 2 going back
  int kolejnosc = 0;  // drawing order: 0 draws chip 0 first, 1 chip 1 first (going back)
  float per = 0;
  float dPer = 0;
  TM3ChipRef chips[2];
  TM3Tile* tile[2] = {nullptr, nullptr};
  TM3Pos dim[2], dDim[2], actDim[2];
  int bylo = 0;  // the travel has reached its end once: the pair rests one pass there
  float p = 0;
  bool dead = false;  // destroyed; the engine drops it from pairsList after the pass

  int draw();
  int update();
  int SwitchChips();
  int SwitchChipsBack();
  int SwitchDims();
  int Reverse();
  int destroy();

 private:
  int _update_START();
  int _update_CHECK();
  int _update_BACK();
  void _move();
};
