/*
 * Shows timed captions on top of the game. Each caption waits until StartTime in game
 * milliseconds, then runs its per value from 0 to 1 over LifeTime milliseconds, and is removed
 * once it reaches 1. Phased captions split per into three ranges from PhaseLimits and pass each
 * phase a local 0 to 1 value. All captions live in one static list that UpdateAndDrawCaptions
 * steps, draws and prunes every frame. The n field indexes the six images loaded by
 * LoadCaptionImages.
 */
#include "play/Caption.h"

#include <algorithm>

#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "play/FlyObject.h"
#include "play/PlayPaths.h"

TCaption::TCaption() = default;
TCaption::~TCaption() = default;

// On the first call at or after StartTime, BeginTime is recorded and Start runs once.
int TCaption::CheckAvailable() {
  int now = GameMilliSecs();
  if (now < StartTime) return 0;
  if (!started) {
    started = true;
    BeginTime = now;
    Start();
  }
  return 1;
}

// A caption that reached 1 is destroyed on the next call, so its frame at per = 1 is still updated
// and drawn. A LifeTime of zero or less jumps straight to 1. With LifeTime 3000, 1500 ms after
// BeginTime gives per = 0.5.
int TCaption::CountPer() {
  if (per >= 1.0f) {
    Destroy();
    return 0;
  }
  if (LifeTime <= 0) {
    per = 1.0f;
    return 0;
  }
  per = std::min(1.0f,
                 static_cast<float>(GameMilliSecs() - BeginTime) / static_cast<float>(LifeTime));
  return 0;
}

int TCaption::Destroy() {
  removed = true;
  return 0;
}

// An index out of range or an image that failed to load draws nothing. Rotation, scale and alpha
// are put back afterwards; colour and blend are left as set.
int TCaption::draw() {
  auto& imgs = CaptionImages();
  if (n < 0 || n >= static_cast<int>(imgs.size()) || !imgs[n]) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetAlpha(alpha);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(rot);
  g.SetScale(scalex, scaley);
  imgs[n]->draw(x, y);
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  return 0;
}

// Both ends are inclusive, and update tests the phases in order, so a boundary value goes to the
// earlier phase. From 0.2 to 0.6, p = 0.4 gives 0.5. A zero-length phase gives 1.
int TPhasedCaption::CheckPer(int phase, float p, float from, float to) {
  if (p < from || p > to) return 0;
  PhasePer[phase] = to > from ? (p - from) / (to - from) : 1.0f;
  return 1;
}

// A per outside every range updates nothing.
int TPhasedCaption::update() {
  auto lim = PhaseLimits();
  if (CheckPer(0, per, lim[0], lim[1])) return _Update_Begin(PhasePer[0]);
  if (CheckPer(1, per, lim[1], lim[2])) return _Update_Normal(PhasePer[1]);
  if (CheckPer(2, per, lim[2], lim[3])) return _Update_End(PhasePer[2]);
  return 0;
}

TBeginCaption::TBeginCaption() {
  n = 1;
  x = 512;
  y = 384;
  StartTime = GameMilliSecs() + 750;
  LifeTime = 3000;
}

// The caption slides in from x = -488 to 462, drifts on to 562 during the middle phase, and leaves
// towards 1512.
int TBeginCaption::_Update_Begin(float t) {
  x = -488 + 950 * SinD(90 * t);
  alpha = t;
  scalex = scaley = 1;
  return 0;
}

int TBeginCaption::_Update_Normal(float t) {
  rot = 0;
  alpha = 1;
  scalex = scaley = 1;
  x = 462 + 100 * t;
  return 0;
}

int TBeginCaption::_Update_End(float t) {
  alpha = 1 - t;
  rot = 0;
  scalex = scaley = 1;
  x = 562 + 950 * SinD(90 * t);
  return 0;
}

TBeginGoCaption::TBeginGoCaption() {
  n = 0;
  x = 512;
  y = 384;
  StartTime = GameMilliSecs() + 3000;
  LifeTime = 2000;
}

int TBeginGoCaption::update() {
  y -= 0.5f * Delta;
  return TPhasedCaption::update();
}

int TBeginGoCaption::_Update_Begin(float t) {
  // The word and its sound arrive together, once: on the entrance's first frame.
  if (LastUpdated != 1) GlobalSnd::PlaySoundById(SND_GO);
  LastUpdated = 1;
  float k = SinD(90 * t);
  // Four full turns over the entrance, with scale rising from 0.25 at t = 0 to 1 at t = 1.
  rot = 1440 * k;
  alpha = k;
  scalex = scaley = k + 0.25f * CosD(90 * t);
  return 0;
}

int TBeginGoCaption::_Update_Normal(float /*t*/) {
  LastUpdated = 2;
  return 0;
}

// The exit mirrors the entrance with d = 1 - t, so the word shrinks away over two turns.
int TBeginGoCaption::_Update_End(float t) {
  float d = 1 - t;
  float k = SinD(90 * d);
  rot = 720 * k;
  alpha = k;
  scalex = scaley = k + 0.25f * CosD(90 * d);
  return 0;
}

TWinCaption::TWinCaption() {
  n = 2;
  x = 512;
  y = 384;
  StartTime = GameMilliSecs() + 100;
  LifeTime = 3000;
}

int TWinCaption::update() {
  y -= 0.5f * Delta;
  return TPhasedCaption::update();
}

int TWinCaption::_Update_Begin(float t) {
  alpha = SinD(90 * t);
  // The scale pulses from 1.25 at t = 0, down to 0.75 at t = 0.5, and back to 1.25.
  scalex = scaley = 1 + 0.25f * CosD(360 * t);
  return 0;
}

int TWinCaption::_Update_Normal(float t) {
  scalex = scaley = 1 + 0.25f * CosD(360 * t);
  return 0;
}

int TWinCaption::_Update_End(float t) {
  float d = 1 - t;
  alpha = SinD(90 * d);
  scalex = scaley = 1 + 0.25f * CosD(360 * d);
  return 0;
}

TNoMovesCaption::TNoMovesCaption() {
  n = 3;
  x = 512;
  y = 384;
  alpha = 0;
  StartTime = GameMilliSecs();
  LifeTime = 3000;
}

int TNoMovesCaption::update() {
  // Fades in and out over the whole life, fully shown at the 1500 ms midpoint.
  alpha = SinD(180 * per);
  return 0;
}

TLoseCaption::TLoseCaption() {
  n = 4;
  x = 512;
  y = 120;
  alpha = 0;
  StartTime = GameMilliSecs();
  LifeTime = 2000;
}

int TLoseCaption::update() {
  // Fades in over its life and is still fully shown when it is removed.
  alpha = SinD(90 * per);
  return 0;
}

TLoseMonsterCaption::TLoseMonsterCaption() { n = 5; }

// A function-local static, so every caller shares the same six slots.
std::array<TImgRef, 6>& CaptionImages() {
  static std::array<TImgRef, 6> imgs;
  return imgs;
}

// The file order matches the n values the captions use. Mid-handling makes each caption's x and y
// its centre.
void LoadCaptionImages() {
  static const char* const kFiles[6] = {
      "/gfx/captions/Go.png",      "/gfx/captions/GetReady.png", "/gfx/captions/Completed.png",
      "/gfx/captions/NoMatch.png", "/gfx/captions/TimesUp.png",  "/gfx/captions/LifesUp.png",
  };
  auto& imgs = CaptionImages();
  for (int i = 0; i < 6; ++i) {
    imgs[i] = CreateImg(LocalisedPath(kFiles[i]));
    if (imgs[i]) MidHandleImg(imgs[i].get());
  }
}

std::vector<std::unique_ptr<TCaption>>& Captions() {
  static std::vector<std::unique_ptr<TCaption>> list;
  return list;
}

// Both are made at once. The first shows from 750 to 3750 ms after creation and the second from
// 3000 to 5000 ms, so the two overlap for 750 ms.
void AddBeginCaptions() {
  Captions().push_back(std::make_unique<TBeginCaption>());
  Captions().push_back(std::make_unique<TBeginGoCaption>());
}
void AddWinCaption() { Captions().push_back(std::make_unique<TWinCaption>()); }
void AddLoseCaption() { Captions().push_back(std::make_unique<TLoseCaption>()); }
void AddLoseMonsterCaption() { Captions().push_back(std::make_unique<TLoseMonsterCaption>()); }
void AddNoMovesCaption() { Captions().push_back(std::make_unique<TNoMovesCaption>()); }

// Removed captions are erased only after the loop, so the range loop never sees the vector change
// under it.
void UpdateAndDrawCaptions() {
  auto& list = Captions();
  for (auto& c : list) {
    if (!c->CheckAvailable()) continue;
    c->CountPer();
    if (c->removed) continue;
    c->update();
    c->draw();
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->removed; }),
             list.end());
}

void ClearCaptions() { Captions().clear(); }
