#pragma once
// One picture of a vector animation object.

#include "data/Img.h"
#include "platform/Graphics.h"

class TAVOImage {
 public:
  TAVOImage() = default;
  virtual ~TAVOImage() = default;

  TImgRef img;           // an optional resource-layer picture drawn over the image
  plat::ImageRef image;  // the drawing layer's picture
  int Width = 0, Height = 0;
  int Handle_x = 0, Handle_y = 0;

  // Takes a loaded picture; its handle goes to its middle (half its size, truncated).
  void SetImage(const plat::ImageRef& picture);
  // Draws frame 0 at (x, y), then the resource picture when there is one.
  virtual int Draw(float x, float y, int i = 0);
  virtual int SetHandle(int x, int y);
};
