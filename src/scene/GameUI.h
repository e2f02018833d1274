#pragma once
// A scene object with a size that can slide into and out of its resting place.

#include "scene/AppObj.h"

// The eight neighbours clockwise from the upper left.
extern const int UIDirections[8][2];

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
  virtual void MoveIn(int direction, float speed, int delay);
  virtual void MoveOut(int direction, float speed, int delay);

 private:
  // What both slides share: the direction, the speed and the start time.
  void StartSlide(int direction, float speed, int delay);
};
