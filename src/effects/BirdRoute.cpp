/*
 * Runs bird flocks over a fixed set of slots. Reset creates kMaxBirds empty slots. Update launches
 * a flock once the game clock reaches NextEmission, then moves every bird that has set off. Clear
 * and LiveCount work on the same slots. Before Reset there are no slots, so Update finds none free
 * and launches nothing.
 */
#include "effects/BirdRoute.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/GameClock.h"
#include "platform/Random.h"

float TBackgroundBird::Alpha() const {
  // For example, p 0.05 gives alpha 0.5, p 0.95 gives 0.5, and p 1 gives 0.
  if (p < 0.1f) return p / 0.1f;
  if (p <= 0.9f) return 1;
  return std::max(0.0f, 1 - (p - 0.9f) / 0.1f);
}

void TBirdRoute::Reset() {
  Birds.assign(kMaxBirds, TBackgroundBird{});
  NextEmission = 0;
}

int TBirdRoute::Update(int imageCount) {
  const int now = GameMilliSecs();
  plat::Random& rnd = plat::Looks();
  // A NextEmission of 0 means nothing is planned yet. The first flock therefore comes EmissionMin
  // to EmissionMax ms after the first Update.
  if (NextEmission == 0) NextEmission = now + rnd.Int(EmissionMin, EmissionMax);
  if (now >= NextEmission) {
    NextEmission = now + std::max(1, rnd.Int(EmissionMin, EmissionMax));
    const int count = imageCount <= 0 ? 0 : rnd.Int(CountMin, CountMax);
    for (int k = 0; k < count; ++k) {
      const float speed = rnd.Float(SpeedMin, SpeedMax);
      if (speed <= 0) continue;  // it would never arrive and never free its slot
      auto slot = std::find_if(Birds.begin(), Birds.end(),
                               [](const TBackgroundBird& b) { return b.alive == 0; });
      if (slot == Birds.end()) break;
      TBackgroundBird& b = *slot;
      b.alive = 1;
      // imageCount is positive here, because count is 0 otherwise.
      b.n = rnd.Int(0, imageCount - 1);
      b.x1 = Dim.x + rnd.Float(0, Dim.w);
      b.y1 = Dim.y + rnd.Float(0, Dim.h);
      b.x2 = TargetDim.x + rnd.Float(0, TargetDim.w);
      b.y2 = TargetDim.y + rnd.Float(0, TargetDim.h);
      b.rotation = Rotation;
      b.speed = speed;
      // Birds of one flock set off up to StartSpread ms apart. A negative spread counts as 0.
      b.startTime = now + rnd.Int(0, std::max(0, StartSpread));
      b.p = 0;
    }
  }
  for (TBackgroundBird& b : Birds) {
    if (!b.isFlying(now)) continue;
    // Progress is clamped at 1, so X and Y end exactly on the target point. Reaching 1 frees the
    // slot on the same frame.
    b.p = std::min(1.0f, b.p + b.speed * Delta);
    if (b.p >= 1) b.alive = 0;
  }
  return 0;
}

int TBirdRoute::Clear() {
  for (TBackgroundBird& b : Birds) b.alive = 0;
  NextEmission = 0;
  return 0;
}

int TBirdRoute::LiveCount() const {
  return static_cast<int>(
      std::count_if(Birds.begin(), Birds.end(), [](const TBackgroundBird& b) { return b.alive; }));
}
