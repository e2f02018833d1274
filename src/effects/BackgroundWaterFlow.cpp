/*
 * Makes the waterfall background's drops travel from a random point in the object's own ellipse to
 * a random point in the Target ellipse. LoadData reads the base waterfall settings and then Alpha
 * and Target. Update emits each drop itself through EmitFlowDrop, using Fall's timing, size, life
 * range and package.
 */
#include "effects/BackgroundWaterFlow.h"

#include <algorithm>

#include "effects/ParticlePresets.h"
#include "platform/Random.h"

namespace {
constexpr int kBrightMin = 200, kBrightMax = 250;
}  // namespace

int TBackgroundWaterFlow::LoadData(const TBlockFileRef& block, const std::string& path) {
  // The base fills Fall's size, emission and life ranges, which Update reads.
  TBackgroundWaterfall::LoadData(block, path);
  Alpha = BlockFloat(block, "Alpha");
  Target = BackgroundPlace(block, "Target");
  return 0;
}

int TBackgroundWaterFlow::Update() {
  if (!Fall.EmissionDue()) return 0;
  plat::Random& rnd = plat::Looks();
  // The tiniest drops come thinner: one emission in four is left out.
  if (Fall.Size == 2 && rnd.Int(0, 3) == 0) return 0;
  // An unset Alpha of 0 gives fully opaque drops.
  const float alpha = Alpha != 0 ? Alpha : 1.0f;
  for (int k = 0; k < Fall.EmissionCount; ++k) {
    float sx = 0, sy = 0, ex = 0, ey = 0;
    RandomEllipsePoint(Fall.Dim, sx, sy);
    RandomEllipsePoint(Target, ex, ey);
    const int bright = rnd.Int(kBrightMin, kBrightMax);
    // This spreads one emission's drops over EmissionTime. For example, EmissionTime 5 gives
    // delays of 0 to 4.
    const int delay = rnd.Int(0, Fall.EmissionTime - 1);
    // Life is at least 1, even when the LifeTime range reads 0 or less.
    const int life = std::max(1, rnd.Int(Fall.LifeMin, Fall.LifeMax));
    EmitFlowDrop(sx, sy, ex, ey, Fall.Size, bright, alpha, delay, life, Fall.Package.get());
  }
  return 0;
}
