/*
 * Draws an image button that glows under the pointer: a second pass of the same image in the Light
 * blend, whose strength o eases toward 1 on hover and falls to 0 on a press.
 */
#include "scene/UILightButton.h"

#include "data/Approach.h"
#include "platform/Platform.h"

void TUILightButton::OnDraw() {
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  if (!obj) return;
  g.DrawImage(*obj, x, y, 0);
  if (o != 0) {
    // Example: o 0.5, Alpha 1 and LightPower 0.5 draw the glow pass at alpha 0.25.
    g.SetAlpha(o * Alpha * LightPower);
    g.SetBlend(plat::Blend::Light);
    g.DrawImage(*obj, x, y, 0);
    g.SetBlend(plat::Blend::Alpha);
  }
}

void TUILightButton::UpdateUI() {
  // o moves toward the target set in the previous update before the target is refreshed from
  // isOver; a press then cuts the glow at once.
  o = ApproachValue(o, do_, 0.05f);
  do_ = isOver ? 1.0f : 0.0f;
  if (isPressed) o = 0;
}

namespace {
TUILightButton* MakeLight(const plat::ImageRef& img, int x, int y, TAppObj* parent, float lp) {
  auto b = std::make_unique<TUILightButton>();
  b->SetXY(static_cast<float>(x), static_cast<float>(y));
  if (img) {
    b->obj = img;
    b->w = img->width;
    b->h = img->height;
    b->RectW = b->RectSW = static_cast<float>(b->w);
    b->RectH = b->RectSH = static_cast<float>(b->h);
  }
  b->LightPower = lp;
  b->isAvailableForClicking = 1;
  b->Init();
  return AdoptNode(std::move(b), parent);
}
}  // namespace

TUILightButton* CreateUILightButton(const std::string& path, int x, int y, TAppObj* parent,
                                    float lightPower) {
  plat::ImageRef img;
  // An empty path or "[EMPTY]" leaves the image null, so MakeLight skips the sizing and OnDraw
  // returns without drawing.
  if (!path.empty() && path != "[EMPTY]") img = LoadWidgetImage(path, plat::ImgFiltered);
  return MakeLight(img, x, y, parent, lightPower);
}

TUILightButton* CreateUILightButton(const plat::ImageRef& image, int x, int y, TAppObj* parent,
                                    float lightPower) {
  return MakeLight(image, x, y, parent, lightPower);
}
