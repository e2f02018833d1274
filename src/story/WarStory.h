#pragma once
// The war story pop-up.

#include "app/PopUp.h"

class TWarStory : public TPopUp {
 public:
  TWarStory();
};
