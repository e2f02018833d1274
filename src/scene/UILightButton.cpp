#include "scene/UILightButton.h"

#include <algorithm>

#include "app/DeltaTime.h"
#include "platform/Platform.h"

void TUILightButton::OnDraw() {
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  if (!obj) return;
  g.DrawImage(*obj, x, y, 0);
  if (o != 0) {
    g.SetAlpha(o * Alpha * LightPower);
    g.SetBlend(plat::Blend::Light);
    g.DrawImage(*obj, x, y, 0);
    g.SetBlend(plat::Blend::Alpha);
  }
}

void TUILightButton::UpdateUI() {
  if (o < do_) o = std::min(o + 0.05f * Delta, do_);
  if (o > do_) o = std::max(o - 0.05f * Delta, do_);
  do_ = isOver ? 1.0f : 0.0f;
  if (isPressed) o = 0;
}

namespace {
TUILightButton* MakeLight(const plat::ImageRef& img, int x, int y, TAppObj* parent, float lp) {
  auto* b = new TUILightButton();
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
  if (parent) parent->AddObject(b, 1);
  return b;
}
}  // namespace

TUILightButton* CreateUILightButton(const std::string& path, int x, int y, TAppObj* parent,
                                    float lightPower) {
  plat::ImageRef img;
  if (!path.empty() && path != "[EMPTY]") img = LoadWidgetImage(path, plat::ImgFiltered);
  return MakeLight(img, x, y, parent, lightPower);
}

TUILightButton* CreateUILightButton(const plat::ImageRef& image, int x, int y, TAppObj* parent,
                                    float lightPower) {
  return MakeLight(image, x, y, parent, lightPower);
}
