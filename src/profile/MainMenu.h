#pragma once
// The main menu: where a game is started or continued. For now the temple backdrop,
// the logo and the buttons on their panel; the city map backdrop, the animated logo and
// the profile panel come later.

#include "app/Screen.h"
#include "platform/Graphics.h"

class TUIText;
class TUITextButton;

class TMainMenu : public TScreen {
 public:
  TMainMenu();

  int MenuX = 920, MenuY = 550;
  TUIText* Title = nullptr;
  TUITextButton* ButtonPlay = nullptr;
  TUITextButton* ButtonQuit = nullptr;
  plat::ImageRef Backdrop, Logo, Panel;  // none when missing: the plain sky is drawn

  virtual void SetupMenu();
  // Continues the current profile's game, or starts a new one through the pick mode.
  virtual void Play();

  void OnSetup() override;
  void OnPrepare() override;
  void OnDraw() override;
  void OnUpdate() override;
  void Interface() override;
};
