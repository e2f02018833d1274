/*
 * Emits golden glints at the "Point" places. Each due emission picks EmissionCount points at
 * random, so the same point may come up twice, and gives each a 750 ms glint with its own delay.
 * With no points, EmissionDue is never asked, so the timer does not run.
 */
#include "effects/BackgroundShine.h"

#include "effects/ParticlePresets.h"
#include "platform/Random.h"

namespace {
constexpr int kGlintLife = 750;  // ms
constexpr int kGlintR = 255, kGlintG = 200, kGlintB = 0;
}  // namespace

int TBackgroundShine::LoadData(const TBlockFileRef& block, const std::string&) {
  Points = BackgroundPoints(block);
  ReadEmitter(block, false);
  return 0;
}

int TBackgroundShine::Update() {
  if (Points.empty() || !EmissionDue()) return 0;
  plat::Random& rnd = plat::Looks();
  for (int k = 0; k < EmissionCount; ++k) {
    // The index is drawn uniformly from 0..size-1.
    const TDim& p = Points[static_cast<size_t>(rnd.Int(0, static_cast<int>(Points.size()) - 1))];
    const int delay = RandomDelay();
    EmitGlint(p.x, p.y, kGlintR, kGlintG, kGlintB, delay, kGlintLife, Package.get());
  }
  return 0;
}
