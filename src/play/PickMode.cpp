/*
 * Builds the popup that picks a new game's mode and turns a press into a choice. Interface checks
 * cancel first, then relaxed, then timed. A mode press writes the profile's Mode (0 relaxed, 1
 * timed) before Go hides the popup and changes to the intro screen.
 */
#include "play/PickMode.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/TextStyles.h"
#include "play/PlayPaths.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"
#include "story/Intro.h"

TPickMode::TPickMode() { Init(107, "PickMode", 1); }

void TPickMode::OnSetup() {
  Panel = CreateUIImage(GamePath("gfx/GUI/Scores/InfoWindow.png"), 278, 193, CenterPoint);
  TUIText* title = CreateUIText(GetTxt(1), 60, 70, 280, 30, Panel, TxtWhite32S);
  title->SetAlign(1);
  ButtonRelaxed = CreateUITextButton(GetTxt(2), 60, 120, 280, 32, Panel, TxtButton32S);
  TUIText* note1 = CreateUIText(GetTxt(3), 60, 160, 280, 20, Panel, TxtWhite20b);
  note1->SetAlign(1);
  ButtonTImed = CreateUITextButton(GetTxt(4), 60, 200, 280, 32, Panel, TxtButton32S);
  TUIText* note2 = CreateUIText(GetTxt(5), 60, 240, 280, 20, Panel, TxtWhite20b);
  note2->SetAlign(1);
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/EnterName/ButtonCancel.png"), 144, 342, Panel, 0.5f);
}

int TPickMode::Go() {
  Hide();
  // The profile's new-game flow is handed to ChangeScreen as its callback rather than run here.
  // With no current profile, the intro still shows but no game is started.
  ChangeScreen(Intro, [] {
    if (CurrProfile) CurrProfile->FLOW_StartNew();
  });
  return 0;
}

void TPickMode::Interface() {
  if (ButtonOk && ButtonOk->isPressed) {
    GoHide();
  } else if (ButtonRelaxed && ButtonRelaxed->isPressed) {
    if (CurrProfile) CurrProfile->Mode = 0;
    Go();
  } else if (ButtonTImed && ButtonTImed->isPressed) {
    if (CurrProfile) CurrProfile->Mode = 1;
    Go();
  }
}

TUIObject* TPickMode::CancelButton() { return ButtonOk; }
