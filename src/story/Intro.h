#pragma once
// The opening story cutscene.

#include "app/Screen.h"

class TIntro : public TScreen {
 public:
  TIntro();
};
