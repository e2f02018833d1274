#pragma once
// The transition between two screens: an iris closes over the old screen, the switch
// happens behind black, and the iris opens on the new one.

#include <functional>

#include "app/Screen.h"
#include "platform/Graphics.h"

class TCrosser : public TScreen {
 public:
  TScreen* OldScreen = nullptr;
  TScreen* NewScreen = nullptr;
  int CrossState = 0;  // 0 closing over the old screen, 1 opening on the new one
  float CrossSpeed = 0.02f;
  float Per = 0;
  std::function<void()> AtEndFunc;
  int NoPrepare = 0;

  virtual void Reset();
  virtual void DrawSpin();
  virtual void CheckCrossStep();
  virtual void Switch();
  virtual void Finish();

  void Draw() override;
  void Update() override;
  void Setup() override;

  static plat::ImageRef SpinImage;
  static plat::ImageRef DarkImage;
  // Run at the switch, after the new screen is prepared (the tutorial clears its tip).
  static std::function<void()> OnSwitch;
};

extern TCrosser* Crosser;

void ChangeScreen(TScreen* screen, std::function<void()> func = nullptr);
void ChangeScreenNoPrepare(TScreen* screen, std::function<void()> func = nullptr);
