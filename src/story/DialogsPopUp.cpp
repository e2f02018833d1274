/*
 * Plays the compiled dialogs on a pop-up that is also the dialog stage. The CheckDialogs_ methods
 * turn a story moment into a condition and arguments, and FirstToShow picks the first matching
 * dialog, in list order, that is missing from the profile's seen list. StartDialog resets that
 * dialog, shows the pop-up and marks it seen. OnUpdate runs the dialog's steps until they finish,
 * or until the skip button's fade closes, then hides the pop-up. OnHide stops the voices and
 * releases the portraits.
 */
#include "story/DialogsPopUp.h"

#include <algorithm>

#include "app/Markers.h"
#include "app/Paths.h"
#include "data/Approach.h"
#include "data/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "scene/UILightButton.h"
#include "story/Character.h"
#include "story/Dialog.h"

TDialogsPopUp::TDialogsPopUp() {
  Init(108, "Dialogs", 1);
  // The pop-up becomes the stage as soon as it is built, before any dialog starts.
  DialogStage() = this;
}

std::string DialogsFilePath() { return BaseDir + "data/dialogs.dat"; }

void CheckCompiledDialogs() {
  // Only checks that the file exists; a missing file is logged, not treated as an error.
  if (plat::GetFileKind(DialogsFilePath()) == plat::FileKind::File) return;
  LogLine(
      "%s is missing: the content bake makes it from the dialog source "
      "(cmake --build build --target content). The game runs without its dialogs.",
      DialogsFilePath().c_str());
}

void TDialogsPopUp::OnSetup() {
  LoadDialogs(DialogsFilePath());
  TTalk::Cloud();
  Button =
      CreateUILightButton(LocalisedPath("/gfx/story/storyskipbutton.png"), 1071, 710, this, 0.5f);
}

bool TDialogsPopUp::ShowingCharAtleft() const {
  return CurrDialog && CurrDialog->isShowingCharAtLeft();
}

bool TDialogsPopUp::ShowingCharAtRight() const {
  return CurrDialog && CurrDialog->isShowingCharAtRight();
}

TDialog* TDialogsPopUp::FirstToShow(int cond, int a, int b) const {
  // While a dialog plays, every check returns null, so a moment reached during a dialog is dropped
  // rather than queued.
  if (MarkerNoDialogs || CurrDialog || !CurrProfile) return nullptr;
  const std::vector<int>& seen = CurrProfile->DialogsShowed;
  for (auto& d : DialogList()) {
    if (!d->Matches(cond, a, b)) continue;
    if (std::find(seen.begin(), seen.end(), d->id) != seen.end()) continue;
    return d.get();
  }
  return nullptr;
}

void TDialogsPopUp::StartFirst(int cond, int a, int b) {
  if (TDialog* d = FirstToShow(cond, a, b)) StartDialog(d);
}

void TDialogsPopUp::CheckDialogs_Level_Begin() {
  if (!CurrProfile) return;
  StartFirst(DIALOG_LEVELBEGIN, CurrProfile->CurrLevelId, CurrProfile->CurrStageID);
}

bool TDialogsPopUp::isDialogAfterBuild(int id) { return FirstToShow(DIALOG_BUILD, id) != nullptr; }

void TDialogsPopUp::CheckDialogs_Chapter_Start() {
  // Without a MapEtap callback, chapter checks use row 0.
  StartFirst(DIALOG_CHAPTERSTART, MapEtap ? MapEtap() : 0);
}

void TDialogsPopUp::CheckDialogs_Build(int id) { StartFirst(DIALOG_BUILD, id); }

void TDialogsPopUp::CheckDialogs_DialogShow() {
  if (!CurrProfile) return;
  StartFirst(DIALOG_BACKGROUNDSHOWED, CurrProfile->CurrBG);
}

void TDialogsPopUp::CheckDialogs_MapEnter() { StartFirst(DIALOG_MAPENTER); }

void TDialogsPopUp::StartDialog(TDialog* dialog) {
  if (!dialog) return;
  if (OnDialogStart) OnDialogStart();
  CurrDialog = dialog;
  // Set again here so the steps of this dialog play on this pop-up.
  DialogStage() = this;
  dialog->Reset();
  Show();
  // Seen as soon as it starts, skipped or not.
  if (CurrProfile) CurrProfile->DialogsShowed.push_back(dialog->id);
}

void TDialogsPopUp::HideSounds() { TTalk::StopPlay(); }

bool TDialogsPopUp::OverSkipButton() const { return Button && Button->isOver; }

void TDialogsPopUp::OnShow() {
  // Emptying the side slots keeps the previous dialog's portraits and clouds from being drawn in
  // the new one.
  CurrY = YPer = dYPer = 0;
  LeftChar = RightChar = nullptr;
  LeftTalk = RightTalk = nullptr;
}

void TDialogsPopUp::OnHide() {
  TTalk::StopPlay();
  CurrDialog = nullptr;
  // The portraits' pictures are loaded again by the next dialog that shows them.
  ReleaseCharacters();
}

void TDialogsPopUp::OnUpdate() {
  // YPer moves toward dYPer by steps of 0.05, and the skip button fades out as YPer closes.
  YPer = ApproachValue(YPer, dYPer, 0.05f);
  if (Button) Button->SetA(1 - YPer);
  if (LeftChar) LeftChar->Update();
  if (RightChar) RightChar->Update();
  // The dialog's steps stop advancing while the skip button is held.
  bool skipping = Button && Button->isPressed;
  if (!skipping && CurrDialog && CurrDialog->Update()) {
    Hide();
    return;
  }
  // After a skip, the pop-up hides only once the closing fade has fully reached 1.
  if (YPer >= 1 && dYPer >= 1) Hide();
}

void TDialogsPopUp::Interface() {
  if (Button && Button->isPressed) {
    dYPer = 1;
    HideSounds();
  }
}

void TDialogsPopUp::OnDraw() {
  float a = 1 - YPer;
  // A side's portrait is not drawn here while the current dialog reports it is showing a portrait
  // on that side.
  if (LeftChar && LeftChar->Character && !ShowingCharAtleft()) {
    LeftChar->Draw(static_cast<float>(LeftChar->Character->CharLeftX),
                   LeftChar->Character->CharY + CurrY, 0, 1, a);
  }
  if (RightChar && RightChar->Character && !ShowingCharAtRight()) {
    RightChar->Draw(static_cast<float>(RightChar->Character->CharRightX),
                    RightChar->Character->CharY + CurrY, 1, 1, a);
  }
  // A cloud is drawn only when its side's portrait exists, because its position comes from that
  // portrait's talk point.
  if (LeftTalk && LeftChar && LeftChar->Character) {
    LeftTalk->Draw(static_cast<float>(LeftChar->Character->TalkLeftX),
                   LeftChar->Character->TalkLeftY + CurrY, 1, a);
  }
  if (RightTalk && RightChar && RightChar->Character) {
    RightTalk->Draw(static_cast<float>(RightChar->Character->TalkRightX),
                    RightChar->Character->TalkRightY + CurrY, 1, a);
  }
  if (CurrDialog) CurrDialog->Draw();
  // Puts the graphics state back to plain white, no rotation, unit scale and alpha blending for
  // whatever draws next.
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetBlend(plat::Blend::Alpha);
}
