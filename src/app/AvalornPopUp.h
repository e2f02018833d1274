#pragma once
// A pop-up whose content slides in from a screen edge; successive pop-ups come from
// the top, the right, the bottom and the left in turn.

#include "app/PopUp.h"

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

  void UpdateObjectType() override;

  static int SideCounter;
};
