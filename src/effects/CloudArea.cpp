/*
 * Runs one cloud area over a fixed set of slots. Reset creates kMaxClouds empty slots. Update
 * launches EmissionCount clouds whenever the game clock reaches NextEmission, then moves each live
 * cloud and updates its edge fade. Clear and LiveCount act on the same slots. Before Reset there
 * are no slots, so Update launches nothing.
 */
#include "effects/CloudArea.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/GameClock.h"
#include "platform/Random.h"

void TCloudArea::Reset() {
  Clouds.assign(kMaxClouds, TCloudObj{});
  NextEmission = 0;
}

int TCloudArea::Update(int imageCount) {
  const int now = GameMilliSecs();
  plat::Random& rnd = plat::Looks();
  // A NextEmission of 0 means no emission is planned yet, so the first one comes EmissionMin to
  // EmissionMax ms from now.
  if (NextEmission == 0) NextEmission = now + rnd.Int(EmissionMin, EmissionMax);
  if (now >= NextEmission) {
    NextEmission = now + std::max(1, rnd.Int(EmissionMin, EmissionMax));
    for (int k = 0; k < EmissionCount && imageCount > 0; ++k) {
      const float speed = rnd.Float(SpeedMin, SpeedMax);
      // A cloud that does not move would never leave and would keep its slot for good.
      if (speed == 0) continue;
      auto slot = std::find_if(Clouds.begin(), Clouds.end(),
                               [](const TCloudObj& c) { return c.alive == 0; });
      // When every slot is in use, the rest of the emission is skipped.
      if (slot == Clouds.end()) break;
      TCloudObj& c = *slot;
      c.alive = 1;
      c.n = rnd.Int(0, imageCount - 1);
      c.speed = speed;
      c.alpha = rnd.Float(AlphaMin, AlphaMax);
      // A right-moving cloud enters at the left edge, and a left-moving one at the right edge.
      c.x = speed > 0 ? Dim.x : Dim.x + Dim.w;
      c.y = Dim.y + rnd.Float(0, Dim.h);
      c.fade = 0;
    }
  }
  for (TCloudObj& c : Clouds) {
    if (!c.alive) continue;
    c.x += c.speed * Delta;
    // This is the distance travelled from the entry edge in either direction. The cloud dies once
    // it passes either edge.
    const float fromEntry = c.speed > 0 ? c.x - Dim.x : Dim.x + Dim.w - c.x;
    const float toExit = Dim.w - fromEntry;
    if (fromEntry < 0 || toExit < 0) {
      c.alive = 0;
      continue;
    }
    // For example, 64 px past the entry gives fade 0.5. Once it is more than 128 px from both
    // edges, fade is 1.
    c.fade = std::clamp(std::min(fromEntry, toExit) / kEdgeFade, 0.0f, 1.0f);
  }
  return 0;
}

int TCloudArea::Clear() {
  for (TCloudObj& c : Clouds) c.alive = 0;
  NextEmission = 0;
  return 0;
}

int TCloudArea::LiveCount() const {
  return static_cast<int>(
      std::count_if(Clouds.begin(), Clouds.end(), [](const TCloudObj& c) { return c.alive; }));
}
