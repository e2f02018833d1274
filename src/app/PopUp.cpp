#include "app/PopUp.h"

#include <algorithm>

#include "app/Control.h"

void TPopUp::Init(int id, const std::string& name, int reg) {
  Id = id;
  Name = name;
  if (reg) Control::AddPopUp(this);
  OnInit();
}

void TPopUp::Show() {
  Enable();
  OnShow();
  Control::SetCurrPopUp(this);
  Calculate();
}

void TPopUp::Hide() {
  OnHide();
  if (Screen) {
    Screen->ClearButtons();
    auto& l = Screen->ShowedPopUps;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // The click that closed this one must not act on whichever pop-up is now on top
    // (the one below it), nor on any other still shown.
    for (TPopUp* p : l) p->ClearButtons();
  }
  Disable();
}
