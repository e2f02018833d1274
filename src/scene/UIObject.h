#pragma once
// A widget that reacts to the mouse: hover, hold and click.

#include <functional>

#include "scene/GameUI.h"

class TUIObject : public TGameUI {
 public:
  int HandleX = 0, HandleY = 0;
  int isAvailableForClicking = 0;
  int isOver = 0;
  int isPressed = 0;  // set for exactly one update: the one in which the click ends
  int isActivated = 1;
  int isHolded = 0;

  virtual void Clear();
  virtual void UpdateUI() {}
  virtual void Deactivate() { isActivated = 0; }
  virtual void Activate() { isActivated = 1; }
  virtual void SetHandle(int hx, int hy) {
    HandleX = hx;
    HandleY = hy;
  }

  void UpdateObjectType() override;
  void ClearPress() override { Clear(); }

  // The game hangs its click sound here (the widgets know no sound manager); unset, a
  // click is silent.
  static std::function<void()> ClickSound;
};
