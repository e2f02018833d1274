#pragma once
// "SHINES": golden glints flashing now at one, now at another of a list of points (gilded
// roofs, a polished shield).

#include <vector>

#include "effects/BackgroundEmitter.h"

class TBackgroundShine : public TBackgroundEmitter {
 public:
  std::vector<TDim> Points;  // "Point" entries, moved into the game frame

  int LoadData(const TBlockFileRef& block, const std::string& path) override;
  int Update() override;
};
