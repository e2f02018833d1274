#pragma once
// The tutorial tips, driven by the level play screen.

#include "app/PopUp.h"

class TTutorialPopUp : public TPopUp {
 public:
  TTutorialPopUp();
};
