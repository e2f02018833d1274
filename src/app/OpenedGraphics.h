#pragma once
// The size of the game frame, whatever the window: everything is laid out in it.

#include "platform/Canvas.h"

class OpenedGraphics {
 public:
  static int GetScreenWidth() { return plat::kFrameW; }
  static int GetScreenHeight() { return plat::kFrameH; }
};
