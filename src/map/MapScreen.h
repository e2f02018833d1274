#pragma once
// The city map screen. Until the city is built it shows the player's gold and the next
// level, and its Play button starts that level.

#include "app/Screen.h"
#include "platform/Graphics.h"

class TUIText;
class TUITextButton;

class TMapScreen : public TScreen {
 public:
  TMapScreen();

  plat::ImageRef Backdrop;
  plat::ImageRef Panel;
  TUIText* Info = nullptr;
  TUIText* Purse = nullptr;
  TUITextButton* PlayButton = nullptr;

  void OnSetup() override;
  void OnPrepare() override;
  void OnDraw() override;
  void Interface() override;
};
