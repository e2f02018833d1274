#pragma once
// The pop-up shown when a level is lost.

#include "app/AvalornPopUp.h"

class TLosePopUp : public TAvalornPopUp {
 public:
  TLosePopUp();
};
