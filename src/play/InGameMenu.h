#pragma once
// The in-game menu pop-up.

#include "app/AvalornPopUp.h"

class TInGameMenu : public TAvalornPopUp {
 public:
  TInGameMenu();
};
