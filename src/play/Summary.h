#pragma once
// The level summary pop-up shown after a won level.

#include "app/PopUp.h"

class TSummary : public TPopUp {
 public:
  TSummary();
};
