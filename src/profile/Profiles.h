#pragma once
// The profiles pop-up, which also keeps the list of player profiles.

#include "app/AvalornPopUp.h"

class TProfiles : public TAvalornPopUp {
 public:
  TProfiles();
  // Reads the profile list (the last step of loading).
  virtual void LoadProfiles() {}
  // Writes the profile list.
  virtual void Save() {}
};
