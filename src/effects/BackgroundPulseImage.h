#pragma once
// "PULSEIMAGE": a picture at its place whose alpha swells and ebbs (a glow, a shimmer).

#include "data/Timers.h"
#include "effects/BackgroundObject.h"

class TBackgroundPulseImage : public TBackgroundObject {
 public:
  // "Pulse" = base, amount, speed: alpha = base + pulsar x amount; the pulsar sweeps 0..1
  // and back at speed a frame.
  float PulseBase = 0, PulseAmount = 0, PulseSpeed = 0;
  TPulsar Pulsar;
  plat::ImageRef Img;

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Load() override;
  int Free() override;
  int Update() override;
  int Draw() override;
  // (base + pulsar x amount), before the background's alpha.
  float PulseAlpha() const { return PulseBase + Pulsar.p * PulseAmount; }
};
