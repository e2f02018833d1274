#pragma once
// The title logo of the main menu. Once a run, a second after the menu first shows: the
// title drops in from above, the mark under it fades in inside a red and orange halo that
// swells and dies away, then the two side texts slide in toward the mark. Later visits
// show it as far as it got (complete, once it has finished).

#include <array>

#include "platform/Graphics.h"

class TAvalornLogo {
 public:
  TAvalornLogo() = default;
  virtual ~TAvalornLogo() = default;

  // 0 the title dropping in, 1 a pause, 2 the mark with its halo, 3 a pause, 4 the side
  // texts sliding in, 5 complete.
  int State = 0;
  float Per = 0;  // progress of the phase, 0..1
  int Time = 0;   // game-clock ms before which the animation waits

  // Class-wide: the four pictures (the title, the mark, the left and right texts) with
  // their handles.
  static void Setup();

  virtual void Draw_LogoShow();
  virtual void Draw_II();
  virtual void Draw_LogoAndII();
  virtual void Draw_Texts();
  virtual void Draw_All();
  virtual void DrawLights() {}
  // Advances the animation (Update), then draws its state.
  virtual void Draw();
  virtual void Update_LogoShow();
  virtual void Update_II();
  virtual void Update_Texts();
  virtual void Update();

  static constexpr float LogoX = 512.0f, LogoY = 100.0f;
  static constexpr float kRowGap = 90.0f;   // the mark and side texts below LogoY
  static constexpr float kSideGap = 52.0f;  // from the centre to each side text
  static constexpr float kRightShift = -6;  // the right-hand text, x
  static constexpr float kRightRaise = -4;  // and y
  static std::array<plat::ImageRef, 4> Images;

 private:
  void DrawImage(int i, float x, float y);
};
