#pragma once
// The options pop-up: sound and music volumes and switches, full screen, tutorial.

#include "app/AvalornPopUp.h"

class TOptions : public TAvalornPopUp {
 public:
  TOptions();
  // Writes the settings file.
  virtual void Save();
};
