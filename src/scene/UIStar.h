#pragma once
// A star that fades in with a burst of particles (the level play screen's stars).

#include <functional>
#include <string>

#include "scene/AppObj.h"

class TUIImage;

class TUIStar : public TAppObj {
 public:
  TUIImage* Image = nullptr;
  float p = 0;
  float dp = 0;

  virtual void Hide();
  virtual void Show();
  void OnUpdate() override;

  // The level play screen hangs its particle burst here (absolute x, y).
  static std::function<void(int, int)> Burst;
};

TUIStar* CreateUIStar(const std::string& path, int x, int y, TAppObj* parent);
