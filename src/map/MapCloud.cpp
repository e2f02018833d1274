/*
 * Loads a cloud-area description into the inherited cloud fields and draws the live clouds. Load
 * resets the area and reads area, speed, alpha and emission values, with missing ones read as 0.
 * Update passes the picture count to the shared area update. Draw2 paints each live cloud with a
 * valid picture index.
 */
#include "map/MapCloud.h"

#include "data/BlockFile.h"
#include "map/MapDrawObj.h"
#include "platform/Platform.h"

int TMapCloud::Load(const std::string& path, const std::string& imageDir) {
  Images.clear();
  Reset();
  TBlockFileRef root = ReadBlockFile(path);
  Dim = MapEntryArea(root, "Dim");
  const std::vector<float> speed = MapEntryNumbers(root, "Speed");
  const std::vector<float> alpha = MapEntryNumbers(root, "Alpha");
  const std::vector<float> emission = MapEntryNumbers(root, "Emission");
  SpeedMin = MapNumber(speed, 0), SpeedMax = MapNumber(speed, 1);
  AlphaMin = MapNumber(alpha, 0), AlphaMax = MapNumber(alpha, 1);
  EmissionMin = static_cast<int>(MapNumber(emission, 0));
  EmissionMax = static_cast<int>(MapNumber(emission, 1));
  // Emission is read by position: minimum, maximum, then count.
  EmissionCount = static_cast<int>(MapNumber(emission, 2));
  Images = LoadAmbienceImages(root, imageDir);
  return 0;
}

int TMapCloud::Update() { return TCloudArea::Update(static_cast<int>(Images.size())); }

int TMapCloud::Draw2(float Mx) {
  plat::Graphics& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  for (const TCloudObj2& c : Clouds) {
    if (!c.alive || c.n < 0 || c.n >= static_cast<int>(Images.size())) continue;
    // The opacity multiplies the cloud's fade by its own alpha. For example, fade 0.5 with alpha
    // 0.8 draws at 0.4.
    g.SetAlpha(c.fade * c.alpha);
    g.DrawImage(*Images[static_cast<size_t>(c.n)], Mx + c.x, c.y);
  }
  g.SetAlpha(1);
  return 0;
}
