/*
 * Animates one buy slot: it rises from BaseY to ShowY, is pushed down by an extra offset as
 * MovePer grows, and glows under the pointer. Update runs the steps in this order: the rise pf,
 * the push MovePer, y from both, the hover test (which needs the new y and MovePer), then the
 * glow. Show starts a delayed rise; Hide and HideNow send it down.
 */
#include "map/MapBuyButton.h"

#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "map/MapObject.h"
#include "platform/Platform.h"
#include "scene/Mouse.h"

namespace {
constexpr float kIconW = 128, kIconH = 96;
}

// A quarter sine of MovePer scaled to 200 pixels. For example, MovePer 0.5 gives sin 45° × 200 ≈
// 141.
float TMapBuyButton::CountSpecialMove() const { return SinD(90.0f * MovePer) * 200.0f; }

void TMapBuyButton::Draw() {
  if (!MapObject || !MapObject->Icon) return;
  auto& g = plat::Gfx();
  float dy = CountSpecialMove();
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(1);
  g.SetBlend(plat::Blend::Alpha);
  g.DrawImage(*MapObject->Icon, x, y + dy);
  // A second copy drawn with light blending, at up to a third of full alpha, makes the hover glow.
  if (OverA != 0) {
    g.SetBlend(plat::Blend::Light);
    g.SetAlpha(OverA * 0.33f);
    g.DrawImage(*MapObject->Icon, x, y + dy);
    g.SetBlend(plat::Blend::Alpha);
    g.SetAlpha(1);
  }
}

void TMapBuyButton::UpdatePer(bool windowShown) {
  if (windowShown) return;
  pf = StepToward(pf, dpf, 0.02f * Delta);
}

void TMapBuyButton::UpdateMove() {
  // An eased rise. With BaseY 810 and ShowY 650, pf 0.5 gives 810 + 0.707 × (−160) ≈ 697.
  y = static_cast<float>(BaseY) + SinD(90.0f * pf) * static_cast<float>(ShowY - BaseY);
}

void TMapBuyButton::UpdateOver() {
  // Hover only counts while the slot is fully up and not pushed away, inside the fixed 128×96 icon
  // box.
  isOver = MovePer == 0 && isUp() && Mouse.inRect(x, y, kIconW, kIconH) ? 1 : 0;
}

void TMapBuyButton::UpdateOverAlpha() {
  dOverA = static_cast<float>(isOver);
  OverA = ApproachValue(OverA, dOverA, 0.05f);
}

void TMapBuyButton::UpdateMoveInOutSpecial() {
  MovePer = StepToward(MovePer, dMovePer, 0.01f * Delta);
}

void TMapBuyButton::Update(bool frozen, bool windowShown) {
  // Until WaitTime the slot neither moves nor reacts, so a Show delay holds it still.
  if (frozen || GameMilliSecs() < WaitTime) return;
  UpdatePer(windowShown);
  UpdateMoveInOutSpecial();
  UpdateMove();
  UpdateOver();
  UpdateOverAlpha();
}

void TMapBuyButton::Prepare() {
  pf = dpf = 0;
  y = static_cast<float>(BaseY);
  MovePer = dMovePer = 0;
  isOver = 0;
  OverA = dOverA = 0;
}

void TMapBuyButton::SetXY(float nx, float ny) {
  x = nx;
  y = ny;
}

void TMapBuyButton::Show(int delay, TMapObject* object) {
  MapObject = object;
  dpf = 1;
  pf = 0;
  // pf restarts at 0, so the slot always rises from the hidden position, even if it was already
  // up.
  WaitTime = GameMilliSecs() + delay;
}

void TMapBuyButton::HideNow() {
  MapObject = nullptr;
  pf = dpf = 0;
  WaitTime = 0;
}
