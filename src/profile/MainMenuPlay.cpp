// The main menu's way into the campaign: there is always a current profile once the menu
// has run (the default one, or the first one typed into the name entry), and Play
// continues its game or starts a new one through the pick-mode pop-up.

#include "app/AllScreens.h"
#include "app/Tunables.h"
#include "profile/EnterName.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"

void TMainMenu::OnUpdate() {
  // Runs only while no pop-up is shown: the name entry, once in, stays until a name is
  // given (it cannot be cancelled without a profile).
  if (CurrProfile || !Profiles) return;
  if (AutoProfileCreate || !Profiles->ProfilesList.empty() || !EnterName) {
    Profiles->CheckCurrentProfile();
  } else {
    EnterName->GoShow();
  }
}

void TMainMenu::Play() {
  if (!CurrProfile) return;  // the profile check comes first, in the update
  if (CurrProfile->isAbleToContinue()) {
    CurrProfile->FLOW_ContinueGame();
  } else if (ProfileLinks().PickNewGameMode) {
    ProfileLinks().PickNewGameMode();
  }
}
