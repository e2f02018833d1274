#include "map/MapCloud.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "map/MapDrawObj.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/UIImage.h"

int TMapCloud::Load(const std::string& path, const std::string& imageDir) {
  Images.clear();
  Clouds.assign(kMaxClouds, TCloudObj2{});
  NextEmission = 0;
  TBlockFileRef root = ReadBlockFile(path);
  Dim = MapEntryArea(root, "Dim");
  const std::vector<float> speed = MapEntryNumbers(root, "Speed");
  const std::vector<float> alpha = MapEntryNumbers(root, "Alpha");
  const std::vector<float> emission = MapEntryNumbers(root, "Emission");
  SpeedMin = MapNumber(speed, 0), SpeedMax = MapNumber(speed, 1);
  AlphaMin = MapNumber(alpha, 0), AlphaMax = MapNumber(alpha, 1);
  EmissionMin = static_cast<int>(MapNumber(emission, 0));
  EmissionMax = static_cast<int>(MapNumber(emission, 1));
  EmissionCount = static_cast<int>(MapNumber(emission, 2));
  Images = LoadAmbienceImages(root, imageDir);
  return 0;
}

int TMapCloud::Update() {
  const int now = GameMilliSecs();
  if (NextEmission == 0) NextEmission = now + plat::Looks().Int(EmissionMin, EmissionMax);
  if (now >= NextEmission) {
    NextEmission = now + std::max(1, plat::Looks().Int(EmissionMin, EmissionMax));
    for (int k = 0; k < EmissionCount && !Images.empty(); ++k) {
      const float speed = plat::Looks().Float(SpeedMin, SpeedMax);
      // A cloud that does not move would never leave and would keep its slot for good.
      if (speed == 0) continue;
      auto slot = std::find_if(Clouds.begin(), Clouds.end(),
                               [](const TCloudObj2& c) { return c.alive == 0; });
      if (slot == Clouds.end()) break;
      TCloudObj2& c = *slot;
      c.alive = 1;
      c.n = plat::Looks().Int(0, static_cast<int>(Images.size()) - 1);
      c.speed = speed;
      c.alpha = plat::Looks().Float(AlphaMin, AlphaMax);
      c.x = speed > 0 ? Dim.x : Dim.x + Dim.w;
      c.y = Dim.y + plat::Looks().Float(0, Dim.h);
      c.fade = 0;
    }
  }
  for (TCloudObj2& c : Clouds) {
    if (!c.alive) continue;
    c.x += c.speed * Delta;
    const float fromEntry = c.speed > 0 ? c.x - Dim.x : Dim.x + Dim.w - c.x;
    const float toExit = Dim.w - fromEntry;
    if (fromEntry < 0 || toExit < 0) {
      c.alive = 0;
      continue;
    }
    c.fade = std::clamp(std::min(fromEntry, toExit) / kEdgeFade, 0.0f, 1.0f);
  }
  return 0;
}

int TMapCloud::Draw2(float Mx) {
  plat::Graphics& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  for (const TCloudObj2& c : Clouds) {
    if (!c.alive || c.n < 0 || c.n >= static_cast<int>(Images.size())) continue;
    g.SetAlpha(c.fade * c.alpha);
    g.DrawImage(*Images[static_cast<size_t>(c.n)], Mx + c.x, c.y);
  }
  g.SetAlpha(1);
  return 0;
}

int TMapCloud::Clear() {
  for (TCloudObj2& c : Clouds) c.alive = 0;
  NextEmission = 0;
  return 0;
}

int TMapCloud::LiveCount() const {
  return static_cast<int>(
      std::count_if(Clouds.begin(), Clouds.end(), [](const TCloudObj2& c) { return c.alive; }));
}
