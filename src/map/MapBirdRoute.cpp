#include "map/MapBirdRoute.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "map/MapDrawObj.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/UIImage.h"

float TMapBird::Alpha() const {
  if (p < 0.1f) return p / 0.1f;
  if (p <= 0.9f) return 1;
  return std::max(0.0f, 1 - (p - 0.9f) / 0.1f);
}

int TMapBirdRoute::Load(const std::string& path, const std::string& imageDir) {
  Images.clear();
  Birds.assign(kMaxBirds, TMapBird{});
  NextEmission = 0;
  TBlockFileRef root = ReadBlockFile(path);
  Dim = MapEntryArea(root, "Dim");
  TargetDim = MapEntryArea(root, "TargetDim");
  const std::vector<float> speed = MapEntryNumbers(root, "Speed");
  const std::vector<float> emission = MapEntryNumbers(root, "Emission");
  SpeedMin = MapNumber(speed, 0), SpeedMax = MapNumber(speed, 1);
  Rotation = MapNumber(MapEntryNumbers(root, "Rotation"), 0);
  EmissionMin = static_cast<int>(MapNumber(emission, 0));
  EmissionMax = static_cast<int>(MapNumber(emission, 1));
  StartSpread = static_cast<int>(MapNumber(emission, 2));
  CountMin = static_cast<int>(MapNumber(emission, 3));
  CountMax = static_cast<int>(MapNumber(emission, 4));
  Images = LoadAmbienceImages(root, imageDir);
  return 0;
}

int TMapBirdRoute::Update() {
  const int now = GameMilliSecs();
  plat::Random& rnd = plat::Looks();
  if (NextEmission == 0) NextEmission = now + rnd.Int(EmissionMin, EmissionMax);
  if (now >= NextEmission) {
    NextEmission = now + std::max(1, rnd.Int(EmissionMin, EmissionMax));
    const int count = Images.empty() ? 0 : rnd.Int(CountMin, CountMax);
    for (int k = 0; k < count; ++k) {
      const float speed = rnd.Float(SpeedMin, SpeedMax);
      if (speed <= 0) continue;  // it would never arrive and never free its slot
      auto slot =
          std::find_if(Birds.begin(), Birds.end(), [](const TMapBird& b) { return b.alive == 0; });
      if (slot == Birds.end()) break;
      TMapBird& b = *slot;
      b.alive = 1;
      b.n = rnd.Int(0, static_cast<int>(Images.size()) - 1);
      b.x1 = Dim.x + rnd.Float(0, Dim.w);
      b.y1 = Dim.y + rnd.Float(0, Dim.h);
      b.x2 = TargetDim.x + rnd.Float(0, TargetDim.w);
      b.y2 = TargetDim.y + rnd.Float(0, TargetDim.h);
      b.rotation = Rotation;
      b.speed = speed;
      b.startTime = now + rnd.Int(0, std::max(0, StartSpread));
      b.p = 0;
    }
  }
  for (TMapBird& b : Birds) {
    if (!b.alive || now < b.startTime) continue;
    b.p = std::min(1.0f, b.p + b.speed * Delta);
    if (b.p >= 1) b.alive = 0;
  }
  return 0;
}

int TMapBirdRoute::Draw(float Mx) {
  plat::Graphics& g = plat::Gfx();
  const int now = GameMilliSecs();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  for (const TMapBird& b : Birds) {
    if (!b.alive || now < b.startTime || b.n < 0 || b.n >= static_cast<int>(Images.size())) {
      continue;
    }
    g.SetRotation(b.rotation);
    g.SetAlpha(b.Alpha());
    g.DrawImage(*Images[static_cast<size_t>(b.n)], Mx + b.X(), b.Y());
  }
  g.SetRotation(0);
  g.SetAlpha(1);
  return 0;
}

int TMapBirdRoute::Clear() {
  for (TMapBird& b : Birds) b.alive = 0;
  NextEmission = 0;
  return 0;
}

int TMapBirdRoute::LiveCount() const {
  return static_cast<int>(
      std::count_if(Birds.begin(), Birds.end(), [](const TMapBird& b) { return b.alive; }));
}
