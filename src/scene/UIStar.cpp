/*
 * A star widget with one image child: Show restarts its fade from p 0 toward dp 1 and fires the
 * shared Burst callback, and each OnUpdate eases p and sets the alpha, from 0 at p 0 to 1 at p 1.
 */
#include "scene/UIStar.h"

#include "data/Approach.h"
#include "data/MathUtil.h"
#include "scene/UIImage.h"

std::function<void(int, int)> TUIStar::Burst;

void TUIStar::OnUpdate() {
  p = ApproachValue(p, dp, 0.025f);
  SetA(SinD(90.0f * p));
}

void TUIStar::Show() {
  p = 0;
  dp = 1;
  Enable();
  if (Burst) Burst(static_cast<int>(x + 25), static_cast<int>(y + 25));
}

void TUIStar::Hide() {
  p = dp = 0;
  Disable();
}

TUIStar* CreateUIStar(const std::string& path, int x, int y, TAppObj* parent) {
  TUIStar* s = AdoptNode(std::make_unique<TUIStar>(), parent);
  s->SetXY(static_cast<float>(x), static_cast<float>(y));
  s->Image = CreateUIImage(path, 0, 0, s, -1, 0);
  return s;
}
