/*
 * Builds the lose pop-up's panel, message and two buttons, and swaps the message by the kind of
 * loss. A press sends the player to a restart of the level screen or to the main menu.
 */
#include "play/LosePopUp.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/TextStyles.h"
#include "play/MainGame.h"
#include "play/PlayPaths.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

TLosePopUp::TLosePopUp() { Init(109, "Lose", 1); }

void TLosePopUp::OnSetup() {
  Panel = CreateUIImage(GamePath("gfx/GUI/Lose/Window.png"), 300, 193, CenterPoint);
  Info = CreateUIText(GetTxt(1), 60, 120, 280, 30, Panel, TxtWhite32S);
  Info->SetAlign(1);
  ButtonReplay = CreateUITextButton(GetTxt(2), 60, 220, 280, 32, Panel, TxtButton32S);
  ButtonMenu = CreateUITextButton(GetTxt(3), 60, 300, 280, 32, Panel, TxtButton32S);
}

int TLosePopUp::SetNormal(int kind) {
  // Kind 1 shows text 1, the one set at setup; any other kind shows text 4.
  if (Info) Info->SetText(GetTxt(kind == 1 ? 1 : 4));
  return 0;
}

int TLosePopUp::GoRestart() {
  ChangeScreen(MainGame, RestartFunction);
  return 0;
}

int TLosePopUp::GoMenu() {
  ChangeScreen(MainMenu, nullptr);
  return 0;
}

void TLosePopUp::Interface() {
  // Replay is checked first, so a frame in which both buttons are pressed only restarts.
  if (ButtonReplay && ButtonReplay->isPressed) {
    GoRestart();
  } else if (ButtonMenu && ButtonMenu->isPressed) {
    GoMenu();
  }
}

TUIObject* TLosePopUp::DefaultButton() { return ButtonReplay; }

TUIObject* TLosePopUp::CancelButton() { return ButtonMenu; }
