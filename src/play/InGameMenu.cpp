#include "play/InGameMenu.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "play/MainGame.h"
#include "play/PlayPaths.h"
#include "profile/MainMenu.h"
#include "profile/Options.h"
#include "profile/Profile.h"
#include "profile/YesOrNo.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"

TInGameMenu::TInGameMenu() { Init(111, "InGameMenu", 1); }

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
}

void TInGameMenu::YesRestart() { ChangeScreen(MainGame, RestartFunction); }

void TInGameMenu::YesMenu() { ChangeScreen(MainMenu, nullptr); }

void TInGameMenu::Interface() {
  // The buttons are cleared only once a press has acted, so that it reaches nothing else:
  // a click is a hold that lasts from press to release, and clearing sooner ends it.
  if (ButtonResume->isPressed) {
    GoHide();
  } else if (ButtonRestart->isPressed) {
    // No: the question slides away and this menu is back as it was.
    AskQuestion(GetTxt(1), YesRestart, nullptr);
  } else if (ButtonOptions->isPressed) {
    // Over this menu, which is on top again once the options are closed.
    if (Options) Options->GoShow();
  } else if (ButtonMenu->isPressed) {
    AskQuestion(GetTxt(2), YesMenu, nullptr);
  } else {
    return;
  }
  ClearButtons();
}

TUIObject* TInGameMenu::DefaultButton() { return ButtonResume; }

TUIObject* TInGameMenu::CancelButton() { return ButtonResume; }
