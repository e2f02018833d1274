#pragma once
// Chooses the game mode of a new game: relaxed (no time limit) or timed.

#include "app/AvalornPopUp.h"

class TUIImage;
class TUILightButton;
class TUITextButton;

class TPickMode : public TAvalornPopUp {
 public:
  TPickMode();

  TUIImage* Panel = nullptr;
  TUITextButton* ButtonRelaxed = nullptr;
  TUITextButton* ButtonTImed = nullptr;
  TUILightButton* ButtonOk = nullptr;  // cancel

  // Starts the new game: the opening story, then the first level.
  virtual int Go();

  void OnSetup() override;
  void OnShow() override {}
  void Interface() override;
  // Escape cancels. Enter presses nothing: the mode is the player's choice.
  TUIObject* CancelButton() override;
};
