#include "story/Intro.h"

#include "profile/Profile.h"

TIntro::TIntro() { Init(3, "Intro", 1); }

void TIntro::OnUpdate() {
  if (ended_) return;
  ended_ = true;
  if (CurrProfile) CurrProfile->FLOW_StartGameAfterIntro();
}
