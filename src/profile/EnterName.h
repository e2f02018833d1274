#pragma once
// The pop-up that asks for a player's name: typed through the keyboard's text input (any
// script), shown upper-cased with a blinking caret. Enter or OK adds the player; Escape
// or Cancel closes it, except while there is no player at all.

#include <cstdint>
#include <string>

#include "app/AvalornPopUp.h"

class TUIImage;
class TUILightButton;

class TEnterName : public TAvalornPopUp {
 public:
  TEnterName();

  static constexpr int BlinkMs = 500;

  TUIImage* Panel = nullptr;
  TUILightButton* ButtonOk = nullptr;
  TUILightButton* ButtonCancel = nullptr;
  std::string Enter;  // the name being typed (UTF-8, upper-cased)
  int Switch = 0;     // whether the caret is shown
  int Time = 0;       // game time (ms) of the caret's next blink

  // Despite its name: true when the character may be typed into a name. Letters of any
  // script (every code above 128 but the controls and the invisible marks), digits,
  // blank and "_"; never a control character.
  virtual bool isCharForbidden(uint32_t code);
  // Adds the typed name (empty: the default name) through the profiles pop-up, and
  // closes.
  virtual void AddNew();

  // Appends the characters that may be typed while the name has room, one by one;
  // the others are dropped.
  void TypeText(const std::string& utf8);
  // Whether the name entry may close without a name: only once a player exists.
  bool CanCancel() const;

  void OnSetup() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnDrawEnd() override;
  void Interface() override;
  // Enter is OK; Escape is Cancel while it may cancel.
  TUIObject* DefaultButton() override;
  TUIObject* CancelButton() override;
};
