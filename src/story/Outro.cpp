#include "story/Outro.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"

TOutro::TOutro() { Init(3, "Outro", 1); }

void TOutro::OnUpdate() {
  if (ended_) return;
  ended_ = true;
  if (CurrProfile) CurrProfile->FLOW_Finish();
  // The credits follow once they can be shown; until then the main menu.
  ChangeScreen(MainMenu, nullptr);
}
