/*
 * Makes and animates the power-up flights. Each Add function fills a TFlyObject with a start time,
 * a lifetime and a curve through SetTrack, then hands it to AddFlyObject. Each frame, OnUpdate
 * derives alpha, spin, scale or particle bursts from Per, the flight's 0..1 progress. OnDraw then
 * draws with those values and puts the graphics state back to neutral. Random offsets and jitter
 * come from the looks stream, and all timing uses the game clock.
 */
#include "play/PowerUpFlights.h"

#include "app/DeltaTime.h"
#include "data/Img.h"
#include "data/MathUtil.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "match3/M3ChipData.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/PlayPaths.h"
#include "play/PowerUpObj.h"

namespace {

// Loaded on first use and kept for the rest of the run; a failed load leaves the reference empty,
// so the next call tries again.
TImgRef& BombImage() {
  static TImgRef img;
  if (!img) {
    img = CreateImg(GamePath("gfx/effects/shieldpower.png"));
    if (img) MidHandleImg(img.get());
  }
  return img;
}

// Fades out over the last fifth of the way.
float FadeAtEnd(float per) { return per < 0.8f ? 1.0f : 1.0f - (per - 0.8f) / 0.2f; }

// Returns rotation, scale, alpha and blend to neutral so later drawing does not inherit a flight's
// settings; the colour is left as it was.
void ResetDrawing(plat::Graphics& g) {
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  g.SetBlend(plat::Blend::Alpha);
}

}  // namespace

// ---------------------------------------------------------------- collected chip

TFlyCollectChip::TFlyCollectChip() = default;
TFlyCollectChip::~TFlyCollectChip() = default;

int TFlyCollectChip::OnUpdate() {
  // The spin eases out and makes one full turn in all, e.g. Per 0.5 gives 360·sin45° ≈ 255°.
  Rotation = 360.0f * SinD(90.0f * Per);
  Alpha = FadeAtEnd(Per);
  return 0;
}

int TFlyCollectChip::OnDraw() {
  // Uses frame 0 of the kind's graphics; with no kind, no picture or a fully faded flight, nothing
  // is drawn.
  TImg* img = Chip ? Chip->GetGFX(0) : nullptr;
  if (!img || Alpha <= 0) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetScale(1, 1);
  g.SetRotation(Rotation);
  g.SetAlpha(Alpha);
  img->draw(x, y);
  ResetDrawing(g);
  return 0;
}

TFlyCollectChip* AddFlyCollectChip(const TM3ChipData* kind, float x, float y, TPowerUpObj* target,
                                   int flightMs) {
  // The track ends at the target's glow centre, so without a target no flight is made and null is
  // returned.
  if (!target) return nullptr;
  auto f = std::make_unique<TFlyCollectChip>();
  f->Chip = kind;
  f->Target = target;
  const float tx = static_cast<float>(target->GetPwrX());
  const float ty = static_cast<float>(target->GetPwrY());
  auto& r = plat::Looks();
  // A swerve out of the board and a swing in past the button.
  const float k1 = r.Float(-0.1f, 0.25f);
  // Each control point lies at a fraction of the straight line plus up to 150 px of jitter each
  // way. E.g. from (100, 400) to (70, 52) with k1 0.2 and no jitter, the first point is (94,
  // 330.4).
  const float mx1 = x + (tx - x) * k1 + static_cast<float>(r.Int(-150, 150));
  const float my1 = y + (ty - y) * k1 + static_cast<float>(r.Int(-150, 150));
  const float k2 = r.Float(0.75f, 1.1f);
  const float mx2 = x + (tx - x) * k2 + static_cast<float>(r.Int(-150, 150));
  const float my2 = y + (ty - y) * k2 + static_cast<float>(r.Int(-150, 150));
  f->StartTime = GameMilliSecs();
  f->SetLifeTime(flightMs);
  f->SetTrack(x, y, tx, ty, mx1, my1, mx2, my2);
  // AddFlyObject takes ownership; its result is cast back to the type just made.
  return static_cast<TFlyCollectChip*>(AddFlyObject(std::move(f)));
}

// ---------------------------------------------------------------- tool handed back

std::function<void(int)> TFlyModeReverser::OnArrive;

TFlyModeReverser::TFlyModeReverser() = default;
TFlyModeReverser::~TFlyModeReverser() = default;

int TFlyModeReverser::OnUpdate() {
  Alpha = FadeAtEnd(Per);
  return 0;
}

int TFlyModeReverser::OnDraw() {
  if (!img || Alpha <= 0) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  ResetDrawing(g);
  g.SetAlpha(Alpha);
  g.DrawImage(*img, x, y);
  ResetDrawing(g);
  return 0;
}

// Arrival is reported when the flight is destroyed, with the stored button id; if no hook is set,
// nothing runs.
int TFlyModeReverser::OnDestroy() {
  if (OnArrive) OnArrive(PwrId);
  return 0;
}

TFlyModeReverser* AddFlyModeReverser(int pwrId, const plat::ImageRef& img, float fromX, float fromY,
                                     const TPowerUpObj& button) {
  auto f = std::make_unique<TFlyModeReverser>();
  f->PwrId = pwrId;
  f->img = img;
  // The picture's middle comes to rest on the button's glow centre, whatever its handle.
  float tx = static_cast<float>(button.GetPwrX());
  float ty = static_cast<float>(button.GetPwrY());
  // Shifts the end by the handle's offset from the picture's middle. E.g. a (0, 0) handle on a
  // 40×40 picture moves the end 20 px up and left, so the middle lands on the glow centre.
  if (img) {
    tx += img->handleX - static_cast<float>(img->width) / 2;
    ty += img->handleY - static_cast<float>(img->height) / 2;
  }
  // Overshooting a little and coming back: the control point lies past the end.
  const float k = plat::Looks().Float(1.1f, 1.25f);
  f->StartTime = GameMilliSecs();
  f->SetLifeTime(1500);
  // One control point beyond the end, e.g. k 1.2 from (0, 0) to (100, 0) puts it at (120, 0).
  f->SetTrack(fromX, fromY, tx, ty, fromX + (tx - fromX) * k, fromY + (ty - fromY) * k);
  return static_cast<TFlyModeReverser*>(AddFlyObject(std::move(f)));
}

// ---------------------------------------------------------------- shield bomb

TFlyBomb::TFlyBomb() = default;
TFlyBomb::~TFlyBomb() = default;

int TFlyBomb::OnUpdate() {
  // Fades in over the first fifth of the flight, then stays opaque.
  Alpha = Per < 0.2f ? Per / 0.2f : 1.0f;
  const int now = GameMilliSecs();
  // PartTime starts at the launch time set in AddFlyBomb, so the first puff comes on the first
  // update at or after launch, then one every kTrailMs into the given pool.
  if (now >= PartTime) {
    PartTime = now + kTrailMs;
    EmitBombTrail(x, y, 1.0f, plat::Looks().Int(0, 50), 500, Trail);
  }
  return 0;
}

int TFlyBomb::OnDraw() {
  TImgRef& img = BombImage();
  if (!img || Alpha <= 0) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  ResetDrawing(g);
  g.SetAlpha(Alpha);
  img->draw(x, y);
  ResetDrawing(g);
  return 0;
}

TFlyBomb* AddFlyBomb(float fromX, float fromY, float toX, float toY, int delayMs, int flightMs,
                     TParticlePackage* trail) {
  auto f = std::make_unique<TFlyBomb>();
  f->Trail = trail;
  // The delay works by putting StartTime in the future; the trail's clock starts there too.
  f->StartTime = GameMilliSecs() + delayMs;
  f->PartTime = f->StartTime;
  f->SetLifeTime(flightMs);
  // Thrown high (through the top of the screen above the button) and dropping fast.
  f->isReversedSin = 1;
  f->SetTrack(fromX, fromY, toX, toY, fromX, 0);
  return static_cast<TFlyBomb*>(AddFlyObject(std::move(f)));
}

// ---------------------------------------------------------------- book spell

TFlyTool6Effect::TFlyTool6Effect() = default;
TFlyTool6Effect::~TFlyTool6Effect() = default;

TParticlePackage& TFlyTool6Effect::Rays() {
  // Eight rays every 50 ms, each living 2 s: at most 320 at once.
  static TParticlePackage pool(400);
  return pool;
}

int TFlyTool6Effect::OnUpdate() {
  // Everything follows Per. Alpha holds 1 until 0.6, then falls linearly (0.5 at Per 0.8). The
  // scale grows from 1 to 1.5. The book and its rays each sweep 1440° in opposite directions as
  // the cosine falls from 1 to 0.
  const float p = Per;
  a = p < 0.6f ? 1.0f : 1.0f - (p - 0.6f) / 0.4f;
  s = 1.0f + 0.5f * SinD(90.0f * p);
  Rot2 = -1440.0f * CosD(90.0f * p);
  Rot1 = 1440.0f * CosD(90.0f * p);
  const int now = GameMilliSecs();
  if (now >= parttime) {
    parttime = now + kRaysMs;
    auto& r = plat::Looks();
    const int ox = static_cast<int>(x), oy = static_cast<int>(y);
    // Each ray leaves along Rot1 with up to 8° of jitter, so the stream sweeps round as Rot1
    // turns.
    for (int k = 0; k < kRaysPerBurst; ++k) {
      const float angle = Rot1 + static_cast<float>(r.Int(-8, 8));
      EmitOrbitParticle(0, 5, ox, oy, 0, 512, 0, 512, angle, angle, angle, angle, 0, 200, 0, 0, 255,
                        0, 0, 1, 1, 2, 1, 2, 0, 0, kBlendLight, 0, kLifeMs, &Rays());
    }
  }
  return 0;
}

int TFlyTool6Effect::OnDraw() {
  auto& g = plat::Gfx();
  TParticlePackage& rays = Rays();
  // The pool's alpha fades every ray along with the book; the rays are drawn first, so the book
  // lies over them.
  rays.PackageAlpha = a;
  rays.draw();
  if (myimg) {
    g.SetColor(255, 255, 255);
    g.SetBlend(plat::Blend::Alpha);
    g.SetAlpha(a);
    g.SetScale(s, s);
    g.SetRotation(Rot2);
    g.DrawImage(*myimg, x, y);
  }
  ResetDrawing(g);
  return 0;
}

TFlyTool6Effect* AddFlyTool6Effect(float x, float y, const plat::ImageRef& book) {
  auto f = std::make_unique<TFlyTool6Effect>();
  f->myimg = book;
  f->StartTime = GameMilliSecs();
  f->parttime = f->StartTime;
  f->SetLifeTime(TFlyTool6Effect::kLifeMs);
  // Start, end and control points are all the same, so the book stays where it was cast for its
  // whole life.
  f->SetTrack(x, y, x, y, x, y);
  // Clearing the shared pool drops any rays still left from an earlier spell.
  TFlyTool6Effect::Rays().Clear();
  return static_cast<TFlyTool6Effect*>(AddFlyObject(std::move(f)));
}
