/*
 * Provides the plumbing shared by particle emitters. Load makes the particle pool, at the default
 * size when "Particles" is not positive, and restarts the emission timer. A subclass's Update asks
 * EmissionDue before it emits. Draw hands the pool to DrawBackgroundPackage with the object's
 * alpha times the background's. After Free there is no pool, so no emission is due and LiveCount
 * is 0.
 */
#include "effects/BackgroundEmitter.h"

#include <algorithm>

#include "data/GameClock.h"
#include "effects/Particles.h"
#include "platform/Random.h"

TBackgroundEmitter::TBackgroundEmitter() = default;
TBackgroundEmitter::~TBackgroundEmitter() = default;

int TBackgroundEmitter::Load() {
  Package = CreateParticlePackage(Particles > 0 ? Particles : kDefaultParticles);
  Timer = TEmissionTimer{};
  return 0;
}

int TBackgroundEmitter::Free() {
  Package.reset();
  return 0;
}

int TBackgroundEmitter::Draw() {
  DrawBackgroundPackage(Package.get(), RGB.a * BackgroundAlpha);
  return 0;
}

void TBackgroundEmitter::ReadEmitter(const TBlockFileRef& block, bool steady) {
  Particles = BlockInt(block, "Particles");
  EmissionMin = BlockInt(block, "Emission", 0);
  // A steady beat uses its single time as both bounds, so its count sits at index 1 instead of 2.
  EmissionMax = steady ? EmissionMin : BlockInt(block, "Emission", 1);
  EmissionCount = BlockInt(block, "Emission", steady ? 1 : 2);
}

bool TBackgroundEmitter::EmissionDue() {
  // Without a pool, before Load or after Free, nothing is due and the timer is neither checked nor
  // moved on.
  return Package && Timer.Due(GameMilliSecs(), EmissionMin, EmissionMax);
}

int TBackgroundEmitter::RandomDelay() const {
  // For example, "Emission" 400,600 gives delays of 0..599 ms.
  return plat::Looks().Int(0, std::max(EmissionMin, EmissionMax) - 1);
}

void TBackgroundEmitter::RandomPointIn(float& x, float& y) const {
  plat::Random& rnd = plat::Looks();
  x = Dim.x + rnd.Float(0, Dim.w);
  y = Dim.y + rnd.Float(0, Dim.h);
}

int TBackgroundEmitter::LiveCount() const { return Package ? Package->LiveCount() : 0; }

void DrawBackgroundPackage(TParticlePackage* pool, float alpha) {
  if (!pool) return;
  pool->PackageAlpha = alpha;
  // Clearing the offset draws the particles exactly where they were emitted.
  pool->Ax = pool->Ay = 0;
  DrawParticlesAndReset(pool);
}
