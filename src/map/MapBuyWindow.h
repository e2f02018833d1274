#pragma once
// The window that offers one building: its picture, name, description and price, the
// player's gold, and Buy (greyed while the gold is short) and Cancel. It fades in when a
// slot is clicked and out when either button is pressed; a function can wait for the
// moment it has faded out.

#include <array>
#include <functional>

#include "scene/AppObj.h"

class TMapBuyButton;
class TMapObject;
class TMapScreen;
class TUIImage;
class TUILightButton;
class TUIText;

class TMapBuyWindow : public TAppObj {
 public:
  TUIImage* BuyPanel = nullptr;
  TUIText* Title = nullptr;
  TUIText* Opis = nullptr;  // the description
  TUIText* Price = nullptr;
  TUIImage* Image = nullptr;
  TUILightButton* BuyButton = nullptr;
  TUILightButton* CancelButton = nullptr;
  TUIImage* BuyUnactive = nullptr;
  TUIText* CashText = nullptr;
  std::array<TUIText*, 5> SpecialText{};  // "unlocks power-up i + 1", one shown at most
  float ShowPer = 0, dShowPer = 0;        // opacity and its target
  TMapObject* CurrMapObj = nullptr;
  TMapBuyButton* TheButton = nullptr;
  std::function<void()> AtEndFunc;  // run once when the window has faded out

  // Builds the window's widgets; screen receives the purchase, texts come from its
  // text file.
  void Setup(TMapScreen* screen);
  virtual void HideMe() { dShowPer = 0; }
  virtual void SetObject(TMapObject* object, TMapBuyButton* button);
  virtual void ExecuteFunc();
  virtual void SetFunction(std::function<void()> f) { AtEndFunc = std::move(f); }
  // Shown at all (fading in, open or fading out).
  bool isShown() const { return ShowPer > 0 || dShowPer > 0; }
  void OnUpdate() override;

 private:
  // The live Buy button, or its greyed picture while the gold is short.
  void ShowBuyButton(bool affordable);
  TMapScreen* screen_ = nullptr;
};
