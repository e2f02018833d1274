#pragma once
// A whole board cell in flight (its floor, its chip and its obstacles): the tiles fly
// in when a level opens and fly or fall away when it is won or lost.

#include "play/AdvFlyObject.h"

class TM3Tile;

class TM3FlyingTile : public TAdvFlyObject {
 public:
  TM3FlyingTile();
  ~TM3FlyingTile() override;

  TM3Tile* Tile = nullptr;

  int OnDraw() override;
  int OnDestroy() override;
};

// Starts a tile flight: the tile is hidden from the board until the flight lands.
TM3FlyingTile* AddFlyingTile(TM3Tile* tile, float x1, float y1, float x2, float y2, float mx1,
                             float my1, float mx2, float my2, int delay, int flyTime, float startA,
                             float endA, float startRot, float endRot, float startS, float endS);
