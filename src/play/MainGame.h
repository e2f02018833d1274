#pragma once
// The level play screen.

#include "app/Screen.h"

class TMainGame : public TScreen {
 public:
  TMainGame();
};
