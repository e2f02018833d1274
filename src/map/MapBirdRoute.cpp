/*
 * Loads a flock-route description into the inherited bird-route fields and draws the birds. Load
 * clears the pictures, resets the route, then reads areas, speeds, rotation and emission values,
 * with missing ones read as 0. Update passes the picture count to the shared route update. Draw
 * paints only birds flying now whose picture index is valid.
 */
#include "map/MapBirdRoute.h"

#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "map/MapDrawObj.h"
#include "platform/Platform.h"

int TMapBirdRoute::Load(const std::string& path, const std::string& imageDir) {
  Images.clear();
  Reset();
  TBlockFileRef root = ReadBlockFile(path);
  Dim = MapEntryArea(root, "Dim");
  TargetDim = MapEntryArea(root, "TargetDim");
  const std::vector<float> speed = MapEntryNumbers(root, "Speed");
  const std::vector<float> emission = MapEntryNumbers(root, "Emission");
  SpeedMin = MapNumber(speed, 0), SpeedMax = MapNumber(speed, 1);
  Rotation = MapNumber(MapEntryNumbers(root, "Rotation"), 0);
  // Emission is read by position into EmissionMin, EmissionMax, StartSpread, CountMin and
  // CountMax. For example, "Emission = 500,900" leaves the last three at 0.
  EmissionMin = static_cast<int>(MapNumber(emission, 0));
  EmissionMax = static_cast<int>(MapNumber(emission, 1));
  StartSpread = static_cast<int>(MapNumber(emission, 2));
  CountMin = static_cast<int>(MapNumber(emission, 3));
  CountMax = static_cast<int>(MapNumber(emission, 4));
  Images = LoadAmbienceImages(root, imageDir);
  return 0;
}

int TMapBirdRoute::Update() { return TBirdRoute::Update(static_cast<int>(Images.size())); }

int TMapBirdRoute::Draw(float Mx) {
  plat::Graphics& g = plat::Gfx();
  const int now = GameMilliSecs();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  for (const TMapBird& b : Birds) {
    // Birds whose picture index falls outside Images are skipped, so an empty list draws nothing.
    if (!b.isFlying(now) || b.n < 0 || b.n >= static_cast<int>(Images.size())) continue;
    g.SetRotation(b.rotation);
    g.SetAlpha(b.Alpha());
    g.DrawImage(*Images[static_cast<size_t>(b.n)], Mx + b.X(), b.Y());
  }
  // Rotation and alpha are restored so that later drawing is neither turned nor faded.
  g.SetRotation(0);
  g.SetAlpha(1);
  return 0;
}
