#pragma once
// A coin flying from a matched coin tile to the gold counter; it counts when it lands.

#include "play/AdvFlyObject.h"

class TFlyingCash : public TAdvFlyObject {
 public:
  TFlyingCash();
  ~TFlyingCash() override;

  int PartTime = 0;

  int UpdatePosition() override;
  int UpdateObject() override { return 0; }
  int OnDraw() override;
  int OnDestroy() override;

  // Run on arrival (the level screen adds the coin).
  static std::function<void()> OnArrive;
};

TFlyingCash* AddFlyingCash(float x, float y);
