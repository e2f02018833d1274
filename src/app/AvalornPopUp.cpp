/*
 * Slides a pop-up in from one of four sides, taken in turn, and back out again by moving its
 * "Center" child. PopUpStatus 0 means showing, 1 hiding and 2 at rest, while Per runs from 0 to 1
 * on a sine ease. The pop-up is locked while it moves and takes keys only at rest.
 */
#include "app/AvalornPopUp.h"

#include "app/DeltaTime.h"
#include "app/Tunables.h"
#include "data/MathUtil.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "scene/UIObject.h"

// Shared by all pop-ups, so consecutive pop-ups enter from different sides.
int TAvalornPopUp::SideCounter = 0;

TAvalornPopUp::TAvalornPopUp() { CenterPoint = CreateAppObj("Center", 0, 0, this); }

void TAvalornPopUp::GoShow() {
  Show();
  PopUpStatus = 0;
  Per = 0;
  SetSide();
  Lock();
}

// Side 0 starts one frame height up, 1 one canvas width right, 2 one frame height down and 3 one
// canvas width left; the rest position is (0, 0).
void TAvalornPopUp::SetSide() {
  Side = SideCounter;
  SideCounter = (SideCounter + 1) % 4;
  Calculate();
  EndX = 0;
  EndY = 0;
  static const float starts[4][2] = {
      {0, -plat::kFrameH}, {plat::kCanvasW, 0}, {0, plat::kFrameH}, {-plat::kCanvasW, 0}};
  StartX = starts[Side][0];
  StartY = starts[Side][1];
  UpdateShow();
  Calculate();
}

void TAvalornPopUp::UpdateObjectType() {
  if (PopUpStatus == 0) {
    UpdateShow();
  } else if (PopUpStatus == 1) {
    UpdateHide();
  }
  // Per advances after the position is set, so Per == 1 is seen on the following frame.
  Per = StepToward(Per, 1.0f, POPUPSHOWSPEED * Delta);
}

void TAvalornPopUp::UpdateShow() {
  // This eases out: at Per 0.5, sin 45° ≈ 0.71, so the pop-up is 71% of the way there.
  float k = SinD(90.0f * Per);
  CenterPoint->SetXY(StartX + (EndX - StartX) * k, StartY + (EndY - StartY) * k);
  if (Per == 1) {
    PopUpStatus = 2;
    Unlock();
  }
}

void TAvalornPopUp::GoHide() {
  PopUpStatus = 1;
  Per = 0;
  Lock();
}

void TAvalornPopUp::UpdateHide() {
  // This mirrors the show, with k falling from 1 to 0 back to the start offset.
  float k = SinD(90.0f * (1 - Per));
  CenterPoint->SetXY(StartX + (EndX - StartX) * k, StartY + (EndY - StartY) * k);
  if (Per == 1) {
    Unlock();
    Hide();
  }
}

void TAvalornPopUp::Hide() {
  TPopUp::Hide();
  // Flushing the input keeps the key or click that closed the pop-up from reaching the screen
  // below.
  plat::In().Flush();
}

void TAvalornPopUp::Update() {
  TPopUp::Update();
  // Keys wait until the window has come to rest: a press during the slide would act on a
  // window the player has not seen yet. Only the top pop-up is updated.
  if (!isEnabled || isLocked || PopUpStatus != 2) return;
  plat::Input& in = plat::In();
  TUIObject* pressed = nullptr;
  // When Return and Escape are both hit, Return wins.
  if (TUIObject* b = DefaultButton(); b && in.KeyHit(plat::KeyReturn)) pressed = b;
  if (TUIObject* b = CancelButton(); !pressed && b && in.KeyHit(plat::KeyEscape)) pressed = b;
  if (!pressed || !pressed->isEnabled || !pressed->isActivated) return;
  pressed->isPressed = 1;
  if (TUIObject::ClickSound) TUIObject::ClickSound();
}
