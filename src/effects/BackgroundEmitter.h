#pragma once
// What the particle emitters of a background share: a pool of their own, made when the
// background is loaded, drawn every frame with the object's alpha times the background's,
// and an emission timer.

#include <memory>

#include "effects/BackgroundObject.h"

class TParticlePackage;

class TBackgroundEmitter : public TBackgroundObject {
 public:
  TBackgroundEmitter();
  ~TBackgroundEmitter() override;

  int Particles = 0;  // "Particles": the pool's size (kDefaultParticles without one)
  std::unique_ptr<TParticlePackage> Package;
  TEmissionTimer Timer;
  int EmissionMin = 0, EmissionMax = 0;  // ms between emissions (equal for a steady beat)
  int EmissionCount = 0;                 // particles (or flames) an emission

  static constexpr int kDefaultParticles = 300;

  int Load() override;
  int Free() override;
  int Draw() override;
  // No pictures of its own: the particles' come from the shared particle pictures.
  std::vector<std::string> ImageFiles() const override { return {}; }
  int LiveCount() const;

 protected:
  // "Particles", and "Emission" = time, count (steady) or time min, time max, count.
  void ReadEmitter(const TBlockFileRef& block, bool steady);
  // With a pool, whether an emission is due now (the next one is then planned).
  bool EmissionDue();
  // A random delay below the longest time between emissions, so that the particles of
  // one emission spread over the wait until the next.
  int RandomDelay() const;
  // EmissionCount calls emit(x, y, delay) at uniform random points of Dim, each with a
  // RandomDelay.
  template <typename Emit>
  void EmitOverArea(Emit emit) {
    for (int k = 0; k < EmissionCount; ++k) {
      float x = 0, y = 0;
      RandomPointIn(x, y);
      emit(x, y, RandomDelay());
    }
  }

 private:
  void RandomPointIn(float& x, float& y) const;
};

// Draws the pool with the alpha factor and no offset, leaving the drawing state plain.
void DrawBackgroundPackage(TParticlePackage* pool, float alpha);
