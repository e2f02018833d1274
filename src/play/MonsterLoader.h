#pragma once
// Loads the boss monsters during loading.

#include "app/Loader.h"

class TMonsterLoader : public TLoader {
 public:
  TMonsterLoader();
  // Makes the five monsters (each loads its pictures when its level starts) and loads
  // their hit-point bars.
  void OnSetup() override;
};
