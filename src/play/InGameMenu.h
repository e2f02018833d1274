#pragma once
// The menu of the level screen: resume, restart, options and the main menu.

#include "app/AvalornPopUp.h"

class TUIImage;
class TUILightButton;

class TInGameMenu : public TAvalornPopUp {
 public:
  TInGameMenu();

  TUIImage* Panel = nullptr;
  TUILightButton* ButtonResume = nullptr;
  TUILightButton* ButtonRestart = nullptr;
  TUILightButton* ButtonOptions = nullptr;
  TUILightButton* ButtonMenu = nullptr;

  static void YesRestart();
  static void YesMenu();

  void OnSetup() override;
  void OnUpdate() override {}
  void OnShow() override {}
  void Interface() override;
  // Enter and Escape both resume.
  TUIObject* DefaultButton() override;
  TUIObject* CancelButton() override;
};
