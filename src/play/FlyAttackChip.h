#pragma once
// A chip of the fight kind flying at the monster: it arcs up toward the top corner of its
// side of the board, spinning, and falls onto the monster, which takes a hit when it lands.

#include <functional>

#include "play/FlyObject.h"

class TM3ChipData;

class TFlyAttackChip : public TFlyObject {
 public:
  TFlyAttackChip();
  ~TFlyAttackChip() override;

  const TM3ChipData* Chip = nullptr;  // the kind shown
  float Rotation = 0;

  int OnUpdate() override;
  int OnDraw() override;
};

// From (x, y) to (tx, ty) in flightMs; onArrive runs where it lands.
TFlyAttackChip* AddFlyAttackChip(const TM3ChipData* kind, float x, float y, float tx, float ty,
                                 int flightMs, std::function<void()> onArrive);
