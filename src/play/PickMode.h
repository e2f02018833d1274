#pragma once
// The pop-up that picks the relaxed or the timed mode.

#include "app/AvalornPopUp.h"

class TPickMode : public TAvalornPopUp {
 public:
  TPickMode();
};
