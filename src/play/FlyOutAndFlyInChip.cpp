/*
 * Draws a reshuffled chip going once round the screen centre (512, 384) at its own distance from
 * it. The factory records that distance and the chip's angle from the centre. OnUpdate turns the
 * angle through a full circle eased by a sine and cross-fades the old kind into the new one by
 * Per.
 */
#include "play/FlyOutAndFlyInChip.h"

#include <cmath>

#include "app/DeltaTime.h"
#include "data/MathUtil.h"
#include "match3/M3ChipData.h"
#include "platform/Platform.h"
#include "platform/Random.h"

TFlyOutAndFlyInChip::TFlyOutAndFlyInChip() = default;
TFlyOutAndFlyInChip::~TFlyOutAndFlyInChip() = default;

int TFlyOutAndFlyInChip::OnUpdate() {
  float k = SinD(90.0f * Per);
  // k goes from 0 to 1 with Per, so CurrRot ends 360 degrees on and the chip is back at its cell;
  // Per 0.5 gives k 0.707.
  CurrRot = Angle + k * DIr * 360.0f;
  x = 512.0f + CosD(CurrRot) * Dist;
  y = 384.0f + SinD(CurrRot) * Dist;
  return 0;
}

int TFlyOutAndFlyInChip::OnDraw() {
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetScale(1, 1);
  if (CurrCD) {
    if (TImg* img = CurrCD->GetGFX(0)) {
      g.SetAlpha(1.0f - Per);
      img->draw(x, y);
    }
  }
  if (NextCD) {
    if (TImg* img = NextCD->GetGFX(0)) {
      g.SetAlpha(Per);
      img->draw(x, y);
    }
  }
  g.SetAlpha(1);
  return 0;
}

TFlyOutAndFlyInChip* AddFlyOutAndFlyInChip(const TM3ChipData* from, const TM3ChipData* to, float x,
                                           float y, int delay, int flyTime) {
  auto f = std::make_unique<TFlyOutAndFlyInChip>();
  f->CurrCD = from;
  f->NextCD = to;
  f->StartTime = GameMilliSecs() + delay;
  f->SetLifeTime(flyTime);
  f->x = x;
  f->y = y;
  f->Dist = std::hypot(x - 512.0f, y - 384.0f);
  f->Angle = RadToDeg(std::atan2(y - 384.0f, x - 512.0f));
  // Which way it turns changes only the picture.
  f->DIr = plat::Looks().Int(0, 1) ? 1.0f : -1.0f;
  f->SetTrack(x, y, x, y, x, y);
  return static_cast<TFlyOutAndFlyInChip*>(AddFlyObject(std::move(f)));
}
