/*
 * Asks a yes/no question and holds the caller's two answers until the window has gone. AskQuestion
 * stores the answers and the text, resets the result to no, and shows the window. Interface turns
 * OK, Return or Y into yes, and Cancel, Escape or N into no, then starts hiding. OnHide runs only
 * the chosen answer, once, and drops both.
 */
#include "profile/YesOrNo.h"

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

TYesOrNo::TYesOrNo() { Init(104, "YesOrNo", 1); }

void TYesOrNo::OnSetup() {
  Panel = CreateUIImage(BaseDir + "gfx/GUI/YesOrNo/ConfirmWindow.png", 308, 293, CenterPoint);
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/options/WindowOkButton.png"), 69, 135, Panel, 0.5f);
  ButtonCancel =
      CreateUILightButton(LocalisedPath("/gfx/EnterName/ButtonCancel.png"), 226, 135, Panel, 0.5f);
  // The text is replaced by SetText before each showing.
  Text = CreateUIText("(temp text)", 44, 64, 326, 60, Panel, TxtWhite20b);
  Text->SetAlign(1);
}

void TYesOrNo::SetText(const std::string& text) {
  if (Text) Text->SetText(text);
}

void TYesOrNo::SetFunctions(std::function<void()> yes, std::function<void()> no) {
  YesFunction = std::move(yes);
  NoFunction = std::move(no);
}

void TYesOrNo::YES() {
  // Set before GoHide because OnHide reads it to choose the answer.
  Wyniki = 1;
  GoHide();
}

void TYesOrNo::NO() {
  Wyniki = 0;
  GoHide();
}

void TYesOrNo::Interface() {
  plat::Input& in = plat::In();
  // Yes is checked first, so pressing OK and Escape in the same frame counts as yes.
  if (ButtonOk->isPressed || in.KeyHit(plat::KeyReturn) || in.KeyHit('Y')) {
    YES();
  } else if (ButtonCancel->isPressed || in.KeyHit(plat::KeyEscape) || in.KeyHit('N')) {
    NO();
  } else {
    return;
  }
  ClearButtons();
}

void TYesOrNo::OnHide() {
  // Taken out first: the answer may ask the next question.
  std::function<void()> answer = Wyniki == 1 ? std::move(YesFunction) : std::move(NoFunction);
  // Both are cleared so that neither runs again on a later hide.
  YesFunction = nullptr;
  NoFunction = nullptr;
  if (answer) answer();
}

void AskQuestion(const std::string& text, std::function<void()> yes, std::function<void()> no) {
  // Without the pop-up or a current screen, yes runs immediately and no never runs.
  if (!YesOrNo || !Control::CurrScreen) {
    if (yes) yes();
    return;
  }
  YesOrNo->SetFunctions(std::move(yes), std::move(no));
  YesOrNo->SetText(text);
  // Reset to 0 so that a window hidden without an answer counts as no.
  YesOrNo->Wyniki = 0;
  YesOrNo->GoShow();
}
