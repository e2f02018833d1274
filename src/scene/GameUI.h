#pragma once
// A scene object with a size that can slide into and out of its resting place.

#include "scene/AppObj.h"

// The eight neighbours clockwise from the upper left.
extern const int UIDirections[8][2];

// The side a widget slides in from or out to, named for its row of UIDirections.
enum class TUIDirection : int {
  UpLeft = 0,
  Up = 1,
  UpRight = 2,
  Right = 3,
  DownRight = 4,
  Down = 5,
  DownLeft = 6,
  Left = 7,
};

class TGameUI : public TAppObj {
 public:
  int w = 0, h = 0;
  float MoveInSpeed = 0;
  float MovePer = 0;
  int DelayTime = 0;
  float Ax = 0, Ay = 0;
  float StandardX = 0, StandardY = 0;
  float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
  int isMovingIn = 0, isMovingOut = 0;

  virtual void Init();
  virtual void UpdateUIType();
  // Slides in from one widget size off its resting place on that side (out: to it),
  // starting delay ms from now, speed being the share of the way per frame.
  virtual void MoveIn(TUIDirection from, float speed, int delay);
  virtual void MoveOut(TUIDirection to, float speed, int delay);

 private:
  // What both slides share: the direction, the speed and the start time.
  void StartSlide(TUIDirection direction, float speed, int delay);
};
