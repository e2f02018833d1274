#pragma once
// A coin flying from a matched coin tile to the gold counter; it counts when it lands.

#include "play/AdvFlyObject.h"

class TParticlePackage;

class TFlyingCash : public TAdvFlyObject {
 public:
  TFlyingCash();
  ~TFlyingCash() override;

  int PartTime = 0;

  int UpdatePosition() override;
  int UpdateObject() override { return 0; }
  // Sheds a trail of sparks every 25 ms of its flight.
  int OnUpdate() override;
  int OnDraw() override;
  int OnDestroy() override;

  // Run on arrival (the level screen adds the coin).
  static std::function<void()> OnArrive;
  // Where the trail goes (the level screen's pool over the panels); none: no trail.
  static TParticlePackage* SparkPackage;
};

TFlyingCash* AddFlyingCash(float x, float y);
