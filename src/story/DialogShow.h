#pragma once
// The background pop-up.

#include "app/PopUp.h"

class TDialogShow : public TPopUp {
 public:
  TDialogShow();
};
