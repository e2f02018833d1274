#pragma once
// "WATERFIELD": sparkles glittering on water at random points of the object's place.
// "Emission" = time, count.

#include "effects/BackgroundEmitter.h"

class TBackgroundWaterField : public TBackgroundEmitter {
 public:
  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Update() override;
};
