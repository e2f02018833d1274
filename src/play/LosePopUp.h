#pragma once
// Shown when a level is lost: replay it, or go to the main menu. The profile is left as
// it was, so the next play from the menu starts the same level again.

#include "app/AvalornPopUp.h"

class TUIImage;
class TUIText;
class TUITextButton;

class TLosePopUp : public TAvalornPopUp {
 public:
  TLosePopUp();

  TUIImage* Panel = nullptr;
  TUIText* Info = nullptr;
  TUITextButton* ButtonReplay = nullptr;
  TUITextButton* ButtonMenu = nullptr;

  virtual int GoMenu();
  virtual int GoRestart();
  // kind 1: the time ran out; 0: the monster won.
  virtual int SetNormal(int kind);

  void OnSetup() override;
  void Interface() override;
  // Enter replays, Escape leaves for the main menu.
  TUIObject* DefaultButton() override;
  TUIObject* CancelButton() override;
};
