#include "scene/UIObject.h"

#include "scene/Mouse.h"

std::function<void()> TUIObject::ClickSound;

namespace {
void PlayClick() {
  if (TUIObject::ClickSound) TUIObject::ClickSound();
}
}  // namespace

void TUIObject::Clear() {
  isOver = 0;
  isHolded = 0;
  isPressed = 0;
}

void TUIObject::UpdateObjectType() {
  isPressed = 0;
  isOver = 0;
  UpdateUIType();
  if (!isActivated || !isAvailableForClicking) {
    UpdateUI();
    return;
  }
  float rx = x - static_cast<float>(HandleX);
  float ry = y - static_cast<float>(HandleY);
  bool in = Mouse.inRect(rx, ry, static_cast<float>(w), static_cast<float>(h)) != 0;
  if (isHolded) {
    if (!Mouse.leftHolded) {
      isHolded = 0;
      if (in) {
        isPressed = 1;
        PlayClick();
      }
    }
  } else {
    isOver = in ? 1 : 0;
    if (isOver && Mouse.leftHolded) {
      isHolded = 1;
    } else if (isOver && Mouse.leftPressed > 0) {
      // A tap (a touchpad's, or a quick click on a slow frame) goes down and up between
      // two updates: the button was never seen held, yet the player clicked it.
      isPressed = 1;
      PlayClick();
    }
  }
  UpdateUI();
}
