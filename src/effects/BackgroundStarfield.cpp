/*
 * Makes a twinkling star field. Each due emission places EmissionCount stars, each living 300 ms
 * with its own delay, at uniform random points of Dim. "Emission" here reads as a minimum time, a
 * maximum time and a count.
 */
#include "effects/BackgroundStarfield.h"

#include "effects/ParticlePresets.h"

namespace {
constexpr int kStarLife = 300;  // ms
}  // namespace

int TBackgroundStarfield::LoadData(const TBlockFileRef& block, const std::string&) {
  Points = BackgroundPoints(block);
  ReadEmitter(block, false);
  return 0;
}

int TBackgroundStarfield::Update() {
  if (!EmissionDue()) return 0;
  EmitOverArea([this](float x, float y, int delay) {
    EmitTwinkleStar(x, y, delay, kStarLife, Package.get());
  });
  return 0;
}
