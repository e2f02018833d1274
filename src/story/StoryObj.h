#pragma once
// One painted layer of a story scene: a picture that moves along a track and zooms along a
// transform as its scene's progress runs from 0 to 1.

#include <string>

#include "data/Track.h"
#include "data/Transform.h"
#include "platform/Graphics.h"
#include "scene/AppObj.h"

class TStoryObj : public TAppObj {
 public:
  plat::ImageRef obj;  // loaded only while its scene plays
  std::string file;    // the picture, resolved; "" when it is missing
  float hx = 0, hy = 0;
  TTrack Track;
  TTransform Transform;
  float CurrPer = 0;

  // The picture is decoded when its scene starts and given back when it ends: a story
  // holds one scene's layers at a time.
  void LoadPicture();
  void FreePicture() { obj.reset(); }

  void OnFree() override;
  // The place and zoom at the scene's progress, before the placement is derived.
  void OnCountSettings() override;
  void OnDraw() override;
  void OnUpdate() override {}
};

// A layer of parent: path under BaseDir + "gfx/story/", handle (hx, hy), from (x1, y1) at
// scale s1 to (x2, y2) at scale s2. A missing picture leaves the layer empty. The picture
// is not loaded yet (LoadPicture).
TStoryObj* AddStoryLayer(TAppObj* parent, const std::string& path, float hx, float hy, float x1,
                         float y1, float x2, float y2, float s1, float s2);
