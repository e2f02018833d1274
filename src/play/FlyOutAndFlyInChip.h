#pragma once
// A chip of a reshuffle circling once around the screen centre and back to its cell,
// fading from its old kind into its new one. The engine keeps the chip's timing and
// gives it the new kind when the flight ends; this only draws the journey.

#include "play/AdvFlyObject.h"

class TM3ChipData;

class TFlyOutAndFlyInChip : public TAdvFlyObject {
 public:
  TFlyOutAndFlyInChip();
  ~TFlyOutAndFlyInChip() override;

  const TM3ChipData* CurrCD = nullptr;
  const TM3ChipData* NextCD = nullptr;
  float Dist = 0;
  float Angle = 0;
  float DIr = 1;

  int OnUpdate() override;
  int OnDraw() override;
};

TFlyOutAndFlyInChip* AddFlyOutAndFlyInChip(const TM3ChipData* from, const TM3ChipData* to, float x,
                                           float y, int delay, int flyTime);
