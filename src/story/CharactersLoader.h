#pragma once
// Loads the story characters during loading.

#include "app/Loader.h"

class TCharactersLoader : public TLoader {
 public:
  TCharactersLoader();
  // Makes the thirteen characters (their pictures wait for their first dialog) and reads
  // where their portraits stand.
  void OnSetup() override;
};
