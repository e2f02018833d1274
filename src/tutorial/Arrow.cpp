#include "tutorial/Arrow.h"

#include "data/Approach.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"

namespace {
constexpr float kPush = 30;  // how far the pulse pushes the arrow along its direction
}  // namespace

plat::ImageRef TArrow::Image;

void TArrow::LoadImage(const std::string& path) {
  if (!Image) Image = LoadPicture(path, true);
}

void TArrow::update() {
  // A look only: the snapping step lands on the target, so the pulse turns every 20
  // frames at 60 frames per second.
  per = ApproachValue(per, dPer, 0.05f);
  if (per == dPer) dPer = dPer == 0 ? 1.0f : 0.0f;
}

float TArrow::DrawX() const { return x + kPush * CosD(rot + 90) * SinD(90 * per); }
float TArrow::DrawY() const { return y + kPush * SinD(rot + 90) * SinD(90 * per); }

void TArrow::draw(float alpha) {
  update();
  if (!Image) return;
  plat::Graphics& g = plat::Gfx();
  g.SetScale(0.75f + 0.25f * SinD(90 * per), 0.75f + 0.25f * CosD(90 * per));
  g.SetRotation(rot);
  g.SetBlend(plat::Blend::Alpha);
  const float px = DrawX(), py = DrawY();
  g.SetColor(0, 0, 0);
  g.SetAlpha(alpha * 0.5f);
  g.DrawImage(*Image, px + 2, py + 2);
  g.SetColor(255, 255, 255);
  g.SetAlpha(alpha);
  g.DrawImage(*Image, px, py);
}
