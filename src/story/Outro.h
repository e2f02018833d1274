#pragma once
// The closing story cutscene.

#include "app/Screen.h"

class TOutro : public TScreen {
 public:
  TOutro();
};
