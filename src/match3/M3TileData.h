#pragma once
// A tile kind: a floor or an overlay picture, and the kind it becomes when cleared.

#include "data/Img.h"

class TM3Game;

class TM3TileData {
 public:
  int id = 0;
  TImgRef gfx;
  int olderId = 0;
  int youngerId = 0;
  TM3TileData* older = nullptr;
  TM3TileData* younger = nullptr;
  TM3Game* myM3Game = nullptr;

  int LoadGFX() {
    if (gfx) gfx->Reload();
    return 0;
  }
  int FreeGFX() { return gfx ? gfx->Free() : 0; }
  int Draw(float x, float y) {
    if (gfx) gfx->draw(x, y);
    return 0;
  }
};
