#pragma once
// The pop-up that asks for a player's name.

#include "app/AvalornPopUp.h"

class TEnterName : public TAvalornPopUp {
 public:
  TEnterName();
};
