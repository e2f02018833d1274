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

// One tile flight: a Bezier path from start to end through one or two control points,
// when it sets off and how long it takes, and how the tile's alpha, rotation (degrees)
// and scale go from their start to their end values on the way. A look left at its
// defaults stays as the board draws it.
struct TTileFlight {
  float startX = 0, startY = 0;
  float endX = 0, endY = 0;
  float control1X = 0, control1Y = 0;
  float control2X = TFlyObject::NoControlPoint, control2Y = TFlyObject::NoControlPoint;
  int delay = 0;       // ms from now
  int flyTime = 1000;  // ms
  float startAlpha = 1, endAlpha = 1;
  float startRotation = 0, endRotation = 0;
  float startScale = 1, endScale = 1;
};

// Starts a tile flight: the tile is hidden from the board until the flight lands.
TM3FlyingTile* AddFlyingTile(TM3Tile* tile, const TTileFlight& flight);
