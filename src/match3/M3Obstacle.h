#pragma once
// An obstacle kind stacked on a cell: crates, chains, chests.

#include "data/Img.h"

class TM3Game;

class TM3Obstacle {
 public:
  int id = 0;
  int Typ = 0;  // 2: a chest
  int isNonMatch = 0;
  TImgRef gfx;
  int HigherId = 0;
  int LowerId = 0;
  TM3Obstacle* HigherObstacle = nullptr;
  TM3Obstacle* LowerObstacle = nullptr;
  TM3Game* myM3Game = nullptr;

  int LoadGFX() {
    if (gfx) gfx->Reload();
    return 0;
  }
  int FreeGFX() { return gfx ? gfx->Free() : 0; }
  int draw(float x, float y) {
    if (gfx) gfx->draw(x, y);
    return 0;
  }
};
