#pragma once
// "IMAGE": a picture at its place; with a speed it scrolls sideways and repeats, drawn
// twice side by side so that the strip never shows a gap.

#include "effects/BackgroundObject.h"

class TBackgroundImage : public TBackgroundObject {
 public:
  float Speed = 0;  // pixels a frame; 0 stands still
  float MoveX = 0;  // scroll offset, kept within 0..the picture's width
  plat::ImageRef Img;

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;

 private:
  bool jpeg_ = false;  // a JPEG has no transparency of its own
};
