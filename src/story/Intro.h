#pragma once
// The opening story cutscene.

#include "app/Screen.h"

class TIntro : public TScreen {
 public:
  TIntro();

  // The story has no scenes yet: it ends as soon as it is shown.
  void OnPrepare() override { ended_ = false; }
  void OnUpdate() override;

 private:
  bool ended_ = false;
};
