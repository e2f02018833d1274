#pragma once
// "CLOUDAREA": clouds crossing the object's place (`Dim`), fading in after the edge they
// enter by and out before the edge they leave by.

#include "effects/BackgroundSprites.h"
#include "effects/CloudArea.h"

class TBackgroundCloudArea : public TBackgroundSprites {
 public:
  TCloudArea Area;  // the clouds; its Dim is the object's

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;
};
