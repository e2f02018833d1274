#pragma once
// The dialog pop-up.

#include "app/PopUp.h"

class TDialogsPopUp : public TPopUp {
 public:
  TDialogsPopUp();
};
