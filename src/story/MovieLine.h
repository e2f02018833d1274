#pragma once
// A vertical scratch of the old film the story cutscenes are dressed as: it drifts, blinks
// and fades over its short life. New ones come every quarter second or so.

#include <vector>

#include "platform/Graphics.h"

class TMovieLine {
 public:
  int n = 0;  // which of the two scratch pictures
  float x = 0;
  float MoveDist = 0;  // drift over its life
  float Alpha = 0;
  float Per = 0;
  float PerSpeed = 0.02f;
  int BlinkSwitch = 0;  // 1 while blinked off
  int BlinkTime = 0;

  // Adds a new line when one is due, then draws every line (dead ones leave).
  static void UpdateAll();
  // Forgets every line (a story starts).
  static void Clear();
  static void LoadImages();
  static std::vector<TMovieLine>& Lines();
  // False once the line has run its life.
  bool Draw();

 private:
  static plat::ImageRef images_[2];
  static int nextTime_;
};
