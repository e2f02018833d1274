#pragma once
// An image button that lights up (a second, additive pass) under the pointer.

#include "scene/UIImage.h"

class TUILightButton : public TUIImage {
 public:
  float LightPower = 0.5f;
  float o = 0;
  float do_ = 0;  // the target light level ("do" is a keyword)

  void OnDraw() override;
  void UpdateUI() override;
  void LoadTypeData(const TBlockFileRef&) override {}
};

TUILightButton* CreateUILightButton(const std::string& path, int x, int y, TAppObj* parent,
                                    float lightPower);
TUILightButton* CreateUILightButton(const plat::ImageRef& image, int x, int y, TAppObj* parent,
                                    float lightPower);
