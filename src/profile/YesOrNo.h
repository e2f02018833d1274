#pragma once
// The yes/no question pop-up.

#include "app/AvalornPopUp.h"

class TYesOrNo : public TAvalornPopUp {
 public:
  TYesOrNo();
};
