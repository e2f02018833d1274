/*
 * Makes water sparkles on a steady beat, with "Emission" read as a time and a count. Each due
 * emission places EmissionCount sparkles at uniform random points of Dim, and each sparkle draws
 * its own life of 500..1000 ms and its own delay.
 */
#include "effects/BackgroundWaterField.h"

#include "effects/ParticlePresets.h"
#include "platform/Random.h"

namespace {
constexpr int kLifeMin = 500, kLifeMax = 1000;  // ms a sparkle lives
}  // namespace

int TBackgroundWaterField::LoadData(const TBlockFileRef& block, const std::string&) {
  ReadEmitter(block, true);
  return 0;
}

int TBackgroundWaterField::Update() {
  if (!EmissionDue()) return 0;
  EmitOverArea([this](float x, float y, int delay) {
    EmitWaterSparkle(x, y, delay, plat::Looks().Int(kLifeMin, kLifeMax), Package.get());
  });
  return 0;
}
