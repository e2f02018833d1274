/*
 * Flies a coin from a tile to the point (450, 24), trailing sparks. On arrival it plays a coin
 * sound and counts through the static OnArrive callback. The first fifth of Per is a rise into
 * view, and the rest follows a cubic curve whose control points are random.
 */
#include "play/FlyingCash.h"

#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "data/Img.h"
#include "data/MathUtil.h"
#include "effects/ParticlePresets.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/PlayPaths.h"

std::function<void()> TFlyingCash::OnArrive;
TParticlePackage* TFlyingCash::SparkPackage = nullptr;

namespace {
TImgRef& CashImage() {
  static TImgRef img;
  if (!img) {
    // Loaded on first use and kept; a failed load is tried again on the next call.
    img = CreateImg(GamePath("gfx/effects/cash.png"));
    if (img) MidHandleImg(img.get());
  }
  return img;
}
}  // namespace

TFlyingCash::TFlyingCash() = default;
TFlyingCash::~TFlyingCash() = default;

int TFlyingCash::UpdatePosition() {
  if (Per <= 0.2f) {
    // The coin first rises into place where the tile was.
    float p = Per / 0.2f;
    x = x1;
    // At Per 0.1, p is 0.5: the coin sits 12 px below the tile's place at half alpha and scale
    // 1.25, the peak of the swell.
    y = y1 + (1.0f - p) * 24.0f;
    CurrA = p;
    CurrS = 1.0f + 0.25f * SinD(180.0f * p);
    return 0;
  }
  // Rescales Per 0.2..1 to 0..1 for the curve, eased to start slowly; alpha fades over the last
  // fifth, so Per 0.9 gives 0.5.
  float s = 1.0f - SinD(90.0f * (1.0f - (Per - 0.2f) / 0.8f));
  x = Bezier3(x1, mx1, mx2, x2, s);
  y = Bezier3(y1, my1, my2, y2, s);
  CurrA = Per > 0.8f ? 1.0f - (Per - 0.8f) / 0.2f : 1.0f;
  CurrS = 1.0f;
  return 0;
}

int TFlyingCash::OnUpdate() {
  int now = GameMilliSecs();
  if (!SparkPackage || now < PartTime) return 0;
  PartTime = now + 25;
  auto& r = plat::Looks();
  float sx = x + static_cast<float>(r.Int(-8, 8));
  float sy = y + static_cast<float>(r.Int(-8, 8));
  EmitChipSpark(sx, sy, 32, 500, r.Int(0, 250), SparkPackage);
  return 0;
}

int TFlyingCash::OnDraw() {
  TImgRef& img = CashImage();
  if (!img) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetScale(CurrS, CurrS);
  g.SetAlpha(CurrA);
  img->draw(x, y);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  return 0;
}

int TFlyingCash::OnDestroy() {
  GlobalSnd::PlaySoundById(SND_COIN);
  if (OnArrive) OnArrive();
  return 0;
}

TFlyingCash* AddFlyingCash(float x, float y) {
  auto f = std::make_unique<TFlyingCash>();
  auto& r = plat::Looks();
  // The path is only looks: the coin counts the same whichever way it flies.
  float mx1 = x + static_cast<float>(r.Int(-200, 200));
  // my1 lies 10 to 25 percent of the way from y up to 24, and my2 lies 70 to 90 percent of the
  // way.
  float my1 = y + r.Float(0.1f, 0.25f) * (24.0f - y);
  float mx2 = x + static_cast<float>(r.Int(-200, 200));
  float my2 = y + r.Float(0.7f, 0.9f) * (24.0f - y);
  f->StartTime = GameMilliSecs();
  f->SetLifeTime(1500);
  // Placing it on its track also puts it where the tile was, not yet visible.
  f->SetTrack(x, y, 450, 24, mx1, my1, mx2, my2);
  return static_cast<TFlyingCash*>(AddFlyObject(std::move(f)));
}
