#pragma once
// Loads the level captions during loading.

#include "app/Loader.h"

class TCaptionsLoader : public TLoader {
 public:
  TCaptionsLoader();
  void OnSetup() override;
};
