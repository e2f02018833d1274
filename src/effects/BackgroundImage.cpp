#include "effects/BackgroundImage.h"

#include <cmath>

#include "data/Approach.h"
#include "data/TextUtil.h"
#include "platform/Platform.h"

int TBackgroundImage::LoadData(const TBlockFileRef& block, const std::string&) {
  Speed = BlockFloat(block, "Speed");
  const std::string url = UpperCase(Url);
  jpeg_ = url.ends_with(".JPG") || url.ends_with(".JPEG");
  return 0;
}

int TBackgroundImage::Load() {
  Img = Url.empty() ? nullptr : LoadPicture(Url, -1);
  MoveX = 0;
  return 0;
}

int TBackgroundImage::Free() {
  Img.reset();
  return 0;
}

int TBackgroundImage::Update() {
  if (Speed == 0 || !Img || Img->width <= 0) return 0;
  const auto w = static_cast<float>(Img->width);
  MoveX += Speed * Delta;
  // Back into 0..w by whole widths, however far one frame went: a long frame after a
  // pause must not leave the strip short of the screen edge.
  if (MoveX >= w || MoveX < 0) MoveX -= w * std::floor(MoveX / w);
  return 0;
}

int TBackgroundImage::Draw() {
  if (!Img) return 0;
  const float alpha = RGB.a * BackgroundAlpha;
  SetDrawState(alpha);
  // Blending a whole screen of pixels is what costs most on a software renderer; an
  // opaque picture at full alpha looks the same drawn solid.
  if (jpeg_ && Blend == 3 && alpha >= 1) plat::Gfx().SetBlend(plat::Blend::Solid);
  plat::Graphics& g = plat::Gfx();
  if (Speed == 0) {
    g.DrawImage(*Img, Dim.x, Dim.y);
    return 0;
  }
  g.DrawImage(*Img, Dim.x + MoveX, Dim.y);
  g.DrawImage(*Img, Dim.x + MoveX - static_cast<float>(Img->width), Dim.y);
  return 0;
}
