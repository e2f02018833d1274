/*
 * Holds one picture, plus an optional resource-layer picture, for a vector animation object, and
 * keeps both pictures' handles set to the same stored point.
 */
#include "scene/AVOImage.h"

#include "platform/Platform.h"

void TAVOImage::SetImage(const plat::ImageRef& picture) {
  image = picture;
  Width = picture ? picture->width : 0;
  Height = picture ? picture->height : 0;
  // Worked example: a 65×40 picture gets its handle at (32, 20).
  SetHandle(Width / 2, Height / 2);
}

int TAVOImage::Draw(float x, float y, int) {
  if (image) plat::Gfx().DrawImage(*image, x, y, 0);
  if (img) img->draw(x, y);
  return 0;
}

int TAVOImage::SetHandle(int x, int y) {
  Handle_x = x;
  Handle_y = y;
  if (image) plat::Gfx().SetImageHandle(*image, static_cast<float>(x), static_cast<float>(y));
  if (img) SetImgHandle(img.get(), static_cast<float>(x), static_cast<float>(y));
  return 0;
}
