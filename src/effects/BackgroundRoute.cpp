/*
 * Sends travellers along a track. LoadData reads the track, moves it into the game frame and sorts
 * it, then reads the speed, the emission times, the fade borders and the picture files with their
 * handles. Load keeps one picture slot per entry and makes kMaxTravellers empty traveller slots.
 * Update starts a traveller in a free slot when the timer is due, then advances every live one and
 * frees it at the end. Draw places each traveller with PutDim and fades it with AlphaAt.
 */
#include "effects/BackgroundRoute.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/GameClock.h"
#include "platform/Platform.h"
#include "platform/Random.h"

int TBackgroundRoute::LoadData(const TBlockFileRef& block, const std::string& path) {
  Track = TrackFromText(BackgroundEntryText(block, "Track"));
  for (TDim& key : Track.dim) ShiftIntoFrame(key);
  Track.Sort();
  Speed = BlockFloat(block, "Speed");
  EmissionMin = BlockInt(block, "Emission", 0);
  EmissionMax = BlockInt(block, "Emission", 1);
  FadeInEnd = BlockFloat(block, "AlphaBorder", 0);
  FadeOutStart = BlockFloat(block, "AlphaBorder", 1);
  Files.clear();
  for (const TBlockFileRef& e : BackgroundImageEntries(block))
    Files.push_back({path + "/" + e->GetString(0), e->GetFloat(1), e->GetFloat(2)});
  return 0;
}

int TBackgroundRoute::Load() {
  Images.clear();
  for (const TRouteImage& f : Files) {
    plat::ImageRef img = LoadPicture(f.file, kBackgroundSpriteFlags);
    if (img) plat::Gfx().SetImageHandle(*img, f.hx, f.hy);
    // A missing picture still takes its place as null, so a traveller's n matches its entry.
    Images.push_back(img);
  }
  Travellers.assign(kMaxTravellers, TRouteObj{});
  Timer = TEmissionTimer{};
  return 0;
}

int TBackgroundRoute::Free() {
  Images.clear();
  Travellers.clear();
  return 0;
}

std::vector<std::string> TBackgroundRoute::ImageFiles() const {
  std::vector<std::string> out;
  for (const TRouteImage& f : Files) out.push_back(f.file);
  return out;
}

int TBackgroundRoute::Update() {
  const int now = GameMilliSecs();
  // A traveller that does not move would never arrive and would keep its slot for good.
  if (Timer.Due(now, EmissionMin, EmissionMax) && !Images.empty() && Speed > 0) {
    auto slot = std::find_if(Travellers.begin(), Travellers.end(),
                             [](const TRouteObj& t) { return t.alive == 0; });
    // When every slot is busy, this emission is lost, because the timer has already planned the
    // next one.
    if (slot != Travellers.end()) {
      slot->alive = 1;
      slot->n = plat::Looks().Int(0, static_cast<int>(Images.size()) - 1);
      slot->p = 0;
    }
  }
  for (TRouteObj& t : Travellers) {
    if (!t.alive) continue;
    // With Speed 0.01 and Delta 1, for example, a traveller needs 100 updates to cross the track.
    t.p = std::min(1.0f, t.p + Speed * Delta);
    // The slot is freed in the same update that reaches the end, so a traveller is never drawn at
    // p = 1.
    if (t.p >= 1) t.alive = 0;
  }
  return 0;
}

float TBackgroundRoute::AlphaAt(float p) const {
  // Fading in ignores BackgroundAlpha; for example, FadeInEnd 0.2 at p 0.1 gives 0.5.
  if (p < FadeInEnd) return p / FadeInEnd;
  // A FadeOutStart of 1 or more means no fade-out, which also keeps the division below away from
  // zero.
  if (p <= FadeOutStart || FadeOutStart >= 1) return BackgroundAlpha;
  // For example, FadeOutStart 0.8 at p 0.9 gives 1 - 0.1/0.2 = 0.5 times the background's alpha.
  return std::max(0.0f, 1 - (p - FadeOutStart) / (1 - FadeOutStart)) * BackgroundAlpha;
}

int TBackgroundRoute::Draw() {
  plat::Graphics& g = plat::Gfx();
  for (const TRouteObj& t : Travellers) {
    // Travellers whose index is outside the picture list are skipped.
    if (!t.alive || t.n < 0 || t.n >= static_cast<int>(Images.size())) continue;
    const plat::ImageRef& img = Images[static_cast<size_t>(t.n)];
    if (!img) continue;
    TDim at;
    Track.PutDim(at, t.p);
    SetDrawState(AlphaAt(t.p));
    g.DrawImage(*img, at.x, at.y);
  }
  return 0;
}

int TBackgroundRoute::LiveCount() const {
  return static_cast<int>(std::count_if(Travellers.begin(), Travellers.end(),
                                        [](const TRouteObj& t) { return t.alive; }));
}
