#pragma once
// "WATERFALL": drops falling from a spout, on the shared waterfall rule: they start in the
// ellipse centred at the object's x, y with its w and h as radii.

#include "effects/BackgroundObject.h"
#include "effects/Waterfall.h"

class TBackgroundWaterfall : public TBackgroundObject {
 public:
  TWaterfall Fall;  // the drops and their pool; its ellipse is the object's Dim

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;
  std::vector<std::string> ImageFiles() const override { return {}; }
};
