// The main menu's way into the campaign: continue the current profile's game, or start
// a new one through the pick-mode pop-up. A profile is made with the default name when
// there is none yet.

#include "app/AllScreens.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"

void TMainMenu::OnUpdate() {
  if (!CurrProfile && Profiles) Profiles->CheckCurrentProfile();
}

void TMainMenu::Play() {
  if (!CurrProfile && Profiles) Profiles->CheckCurrentProfile();
  if (CurrProfile && CurrProfile->isAbleToContinue()) {
    CurrProfile->FLOW_ContinueGame();
  } else if (ProfileLinks().PickNewGameMode) {
    ProfileLinks().PickNewGameMode();
  }
}
