#include "story/DialogShow.h"

#include "app/AllScreens.h"
#include "app/DeltaTime.h"
#include "data/Approach.h"
#include "story/DialogsPopUp.h"

TDialogShow::TDialogShow() { Init(113, "DialogShow", 1); }

void TDialogShow::PrepareBackground() {
  if (PrepareLevelBackground) PrepareLevelBackground();
}

void TDialogShow::OnShow() {
  WasShowed = 0;
  ShowPer = 0;
  dShowPer = 1;
  PrepareBackground();
  ResetFrameTime();
}

void TDialogShow::OnBackgroundShowed() {
  if (Dialogs) {
    Dialogs->CheckDialogs_DialogShow();
    // One dialog at a time: the building's own waits when the background's has started.
    Dialogs->CheckDialogs_Build(ObjectId);
  }
  ObjectId = 0;
  WasShowed = 1;
}

void TDialogShow::OnUpdate() {
  const float before = ShowPer;
  ShowPer = StepToward(ShowPer, dShowPer, 0.05f * Delta);
  if (ShowPer >= 1 && before < 1 && dShowPer >= 1) OnBackgroundShowed();
  if (ShowPer <= 0 && before > 0 && dShowPer <= 0) {
    Hide();
    if (AfterHide) AfterHide();
    return;
  }
  if (WasShowed && dShowPer >= 1) {
    // The background stays while a dialog it brought plays.
    if (DialogPlaying && DialogPlaying()) return;
    dShowPer = 0;
  }
}

void TDialogShow::OnDraw() {
  if (DrawLevelBackground) DrawLevelBackground(ShowPer);
}
