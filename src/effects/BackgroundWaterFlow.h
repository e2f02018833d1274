#pragma once
// "WATERFLOW": drops flowing from the ellipse of the object's place to the ellipse of
// "Target" (a stream poured from one basin into another), read like a waterfall.

#include "effects/BackgroundWaterfall.h"

class TBackgroundWaterFlow : public TBackgroundWaterfall {
 public:
  float Alpha = 0;  // scales the drops' alpha; 0 leaves it at 1
  TDim Target;      // ellipse the drops flow to: centre x, y, radii w, h

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Update() override;
};
