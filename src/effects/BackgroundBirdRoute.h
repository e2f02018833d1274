#pragma once
// "BIRDROUTE": flocks of birds flying from the object's place (`Dim`) to "TargetDim".

#include "effects/BackgroundSprites.h"
#include "effects/BirdRoute.h"

class TBackgroundBirdRoute : public TBackgroundSprites {
 public:
  TBirdRoute Route;  // the flocks; its Dim is the object's

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;
};
