#pragma once
// The credits screen.

#include "app/Screen.h"

class TCredits : public TScreen {
 public:
  TCredits();
};
