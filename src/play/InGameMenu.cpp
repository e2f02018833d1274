#include "play/InGameMenu.h"

#include <functional>
#include <string>

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "play/MainGame.h"
#include "play/PlayPaths.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"

TInGameMenu::TInGameMenu() { Init(111, "InGameMenu", 1); }

namespace {
// The question goes to the yes/no pop-up once it exists; until then the choice is
// taken as it was made.
void Ask(const std::string& question, const std::function<void()>& yes) {
  (void)question;
  yes();
}
}  // namespace

void TInGameMenu::OnSetup() {
  Panel =
      CreateUIImage(LocalisedPath("/gfx/inGameMenu/InGameMenuWindow.png"), 384, 160, CenterPoint);
  ButtonResume = CreateUILightButton(LocalisedPath("/gfx/inGameMenu/InGameResumeButton.png"), 80,
                                     117, Panel, 0.5f);
  ButtonRestart = CreateUILightButton(LocalisedPath("/gfx/inGameMenu/InGameRestartButton.png"), 80,
                                      182, Panel, 0.5f);
  ButtonOptions = CreateUILightButton(LocalisedPath("/gfx/inGameMenu/InGameOptionsButton.png"), 80,
                                      245, Panel, 0.5f);
  ButtonMenu = CreateUILightButton(LocalisedPath("/gfx/inGameMenu/InGameToMenuButton.png"), 80, 312,
                                   Panel, 0.5f);
  // The options pop-up is not built yet: its button stays hidden until it is.
  ButtonOptions->Disable();
}

void TInGameMenu::YesRestart() { ChangeScreen(MainGame, RestartFunction); }

void TInGameMenu::YesMenu() { ChangeScreen(MainMenu, nullptr); }

void TInGameMenu::Interface() {
  // The buttons are cleared only once a press has acted, so that it reaches nothing else:
  // a click is a hold that lasts from press to release, and clearing sooner ends it.
  if (ButtonResume->isPressed) {
    GoHide();
  } else if (ButtonRestart->isPressed) {
    Ask(GetTxt(1), YesRestart);
  } else if (ButtonOptions->isPressed && ButtonOptions->isEnabled) {
    // Shown only once the options pop-up can be used.
  } else if (ButtonMenu->isPressed) {
    Ask(GetTxt(2), YesMenu);
  } else {
    return;
  }
  ClearButtons();
}
