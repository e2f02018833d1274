#pragma once
// A window shown over the current screen. While shown it lives in that screen's
// ShowedPopUps; only the top one is updated and gets input.

#include "app/Screen.h"

class TPopUp : public TScreen {
 public:
  TScreen* Screen = nullptr;
  int isLocked = 0;

  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void Lock() { isLocked = 1; }
  virtual void Unlock() { isLocked = 0; }
  virtual void Hide();
  virtual void Show();

  void Init(int id, const std::string& name, int reg) override;
  bool IsPopUp() const override { return true; }
};
