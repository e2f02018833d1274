#pragma once
// "FIREPLACE": a fire of flames licking up from the object's place; the standard fire
// also sends up smoke. "Emission" = time, count.

#include "effects/BackgroundEmitter.h"

class TBackgroundFirePlace : public TBackgroundEmitter {
 public:
  int Type = 0;  // 0 a standard fire, 1 a small one, 2 a tiny one
  // "EmissionDir": the directions flames fly in, degrees, stored less 90 so that 0 in
  // the file points straight up and 90 to the right.
  float DirFrom = 0, DirTo = 0;
  float DistanceMin = 0, DistanceMax = 0;  // "EmissionDistance": how far a flame flies

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Update() override;

 private:
  void EmitOne(int delay);
};
