#pragma once
// The size of the game frame, whatever the window: everything is laid out in it.

class OpenedGraphics {
 public:
  static int GetScreenWidth() { return 1024; }
  static int GetScreenHeight() { return 768; }
};
