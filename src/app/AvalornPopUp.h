#pragma once
// A pop-up whose content slides in from a screen edge; successive pop-ups come from
// the top, the right, the bottom and the left in turn.

#include "app/PopUp.h"

class TUIObject;

class TAvalornPopUp : public TPopUp {
 public:
  TAvalornPopUp();

  TAppObj* CenterPoint = nullptr;  // the content hangs under it and moves with it
  float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
  int PopUpStatus = 0;  // 0 sliding in, 1 sliding out, 2 shown
  int Side = 0;         // 0 top, 1 right, 2 bottom, 3 left
  float Per = 0;

  virtual void UpdateShow();
  virtual void UpdateHide();
  virtual void GoHide();
  virtual void GoShow();
  virtual void SetSide();

  // The buttons Enter and Escape press while this pop-up is on top and at rest: its
  // default button and its cancel button. None by default, and then the key is not
  // taken, so that a pop-up that reads its keys itself still gets them.
  virtual TUIObject* DefaultButton() { return nullptr; }
  virtual TUIObject* CancelButton() { return nullptr; }

  void UpdateObjectType() override;
  // What was typed or clicked for this window and not taken stays with it: the screen
  // below does not get a stale Escape or Enter.
  void Hide() override;
  // After the widgets' own update, Enter and Escape press the buttons above: the press
  // then reaches Interface as a click would, with its sound.
  void Update() override;

  static int SideCounter;
};
