#pragma once
// One painted layer of a story scene: a picture that moves along a track and zooms along a
// transform as its scene's progress runs from 0 to 1.

#include "data/Track.h"
#include "data/Transform.h"
#include "platform/Graphics.h"
#include "scene/AppObj.h"

class TStoryObj : public TAppObj {
 public:
  plat::ImageRef obj;
  TTrack Track;
  TTransform Transform;
  float CurrPer = 0;

  void OnFree() override;
  // The place and zoom at the scene's progress, before the placement is derived.
  void OnCountSettings() override;
  void OnDraw() override;
  void OnUpdate() override {}
};

// A layer of parent: path under BaseDir + "gfx/story/", handle (hx, hy), from (x1, y1) at
// scale s1 to (x2, y2) at scale s2. A missing picture leaves the layer empty.
TStoryObj* AddStoryLayer(TAppObj* parent, const std::string& path, float hx, float hy, float x1,
                         float y1, float x2, float y2, float s1, float s2);
