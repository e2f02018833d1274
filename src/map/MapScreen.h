#pragma once
// The city map screen.

#include "app/Screen.h"

class TMapScreen : public TScreen {
 public:
  TMapScreen();
};
