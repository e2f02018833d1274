#pragma once
// The main menu: where a game is started or continued. For now a title and the
// buttons; the city map backdrop, the logo and the profile panel come later.

#include "app/Screen.h"

class TUIText;
class TUITextButton;

class TMainMenu : public TScreen {
 public:
  TMainMenu();

  int MenuX = 920, MenuY = 550;
  TUIText* Title = nullptr;
  TUITextButton* ButtonPlay = nullptr;
  TUITextButton* ButtonQuit = nullptr;

  virtual void SetupMenu();
  // Continues the current profile's game, or starts a new one through the pick mode.
  virtual void Play();

  void OnSetup() override;
  void OnPrepare() override;
  void OnDraw() override;
  void OnUpdate() override;
  void Interface() override;
};
