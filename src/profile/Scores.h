#pragma once
// The high-score pop-up.

#include "app/AvalornPopUp.h"

class TScores : public TAvalornPopUp {
 public:
  TScores();
};
