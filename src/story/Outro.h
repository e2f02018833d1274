#pragma once
// The closing story cutscene.

#include "app/Screen.h"

class TOutro : public TScreen {
 public:
  TOutro();

  // The story has no scenes yet: it ends as soon as it is shown.
  void OnPrepare() override { ended_ = false; }
  void OnUpdate() override;

 private:
  bool ended_ = false;
};
