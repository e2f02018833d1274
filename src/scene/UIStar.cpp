#include "scene/UIStar.h"

#include <algorithm>
#include <cmath>

#include "app/DeltaTime.h"
#include "scene/UIImage.h"

std::function<void(int, int)> TUIStar::Burst;

void TUIStar::OnUpdate() {
  float step = 0.025f * Delta;
  if (p < dp) p = std::min(p + step, dp);
  if (p > dp) p = std::max(p - step, dp);
  SetA(std::sin(90.0f * p * 3.14159265358979323846f / 180.0f));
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
  auto* s = new TUIStar();
  if (parent) parent->AddObject(s, 1);
  s->SetXY(static_cast<float>(x), static_cast<float>(y));
  s->Image = CreateUIImage(path, 0, 0, s, -1, 0);
  return s;
}
