/*
 * Runs the waterfall background object. LoadData copies the block's settings into Fall, Load
 * builds Fall's package and Free releases it. Update forwards to Fall, and Draw draws the package.
 */
#include "effects/BackgroundWaterfall.h"

#include "effects/BackgroundEmitter.h"
#include "effects/Particles.h"

int TBackgroundWaterfall::LoadData(const TBlockFileRef& block, const std::string&) {
  Fall.Dim = Dim;
  Fall.Particles = BlockInt(block, "Particles");
  // Distance, LifeTime and Emission each hold two values, read at index 0 and 1.
  Fall.DistanceMin = BlockFloat(block, "Distance", 0);
  Fall.DistanceMax = BlockFloat(block, "Distance", 1);
  Fall.Spread = BlockFloat(block, "Spread");
  Fall.LifeMin = BlockInt(block, "LifeTime", 0);
  Fall.LifeMax = BlockInt(block, "LifeTime", 1);
  Fall.EmissionTime = BlockInt(block, "Emission", 0);
  Fall.EmissionCount = BlockInt(block, "Emission", 1);
  Fall.Size = BlockInt(block, "Size");
  return 0;
}

int TBackgroundWaterfall::Load() {
  Fall.MakePackage();
  return 0;
}

int TBackgroundWaterfall::Free() {
  Fall.Package.reset();
  return 0;
}

int TBackgroundWaterfall::Update() { return Fall.Update(); }

int TBackgroundWaterfall::Draw() {
  // The drops' opacity is the object's colour alpha times BackgroundAlpha.
  DrawBackgroundPackage(Fall.Package.get(), RGB.a * BackgroundAlpha);
  return 0;
}
