#pragma once
// "STARFIELD": stars twinkling at random points of the object's place (a night sky).

#include <vector>

#include "effects/BackgroundEmitter.h"

class TBackgroundStarfield : public TBackgroundEmitter {
 public:
  std::vector<TDim> Points;  // "Point" entries: read, not used

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Update() override;
};
