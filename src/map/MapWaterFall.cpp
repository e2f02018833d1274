/*
 * Reads one waterfall's settings from a block file into the fields inherited from TWaterfall, then
 * builds the particle package once. Draw then shows that package each frame at the map's
 * horizontal scroll.
 */
#include "map/MapWaterFall.h"

#include "data/BlockFile.h"
#include "effects/Particles.h"
#include "map/MapDrawObj.h"

int TMapWaterFall::Load(const std::string& path) {
  TBlockFileRef root = ReadBlockFile(path);
  Dim = MapEntryArea(root, "Dim");
  // Each setting is read from its entry's list of numbers by position, and the pairs give a lower
  // and an upper bound.
  Particles = static_cast<int>(MapNumber(MapEntryNumbers(root, "Particles"), 0));
  const std::vector<float> distance = MapEntryNumbers(root, "Distance");
  DistanceMin = MapNumber(distance, 0), DistanceMax = MapNumber(distance, 1);
  Spread = MapNumber(MapEntryNumbers(root, "Spread"), 0);
  const std::vector<float> life = MapEntryNumbers(root, "LifeTime");
  LifeMin = static_cast<int>(MapNumber(life, 0)), LifeMax = static_cast<int>(MapNumber(life, 1));
  const std::vector<float> emission = MapEntryNumbers(root, "Emission");
  EmissionTime = static_cast<int>(MapNumber(emission, 0));
  EmissionCount = static_cast<int>(MapNumber(emission, 1));
  Size = static_cast<int>(MapNumber(MapEntryNumbers(root, "Size"), 0));
  Turn = static_cast<int>(MapNumber(MapEntryNumbers(root, "Turn"), 0));
  Side = static_cast<int>(MapNumber(MapEntryNumbers(root, "Side"), 0));
  MakePackage();
  return 0;
}

int TMapWaterFall::Draw(float Mx) {
  // When no package was made, nothing is drawn.
  if (!Package) return 0;
  Package->Ax = Mx;
  // Vertical offset and full opacity are set again on every call, so changes made elsewhere never
  // carry into the drawing.
  Package->Ay = 0;
  Package->PackageAlpha = 1;
  DrawParticlesAndReset(Package.get());
  return 0;
}
