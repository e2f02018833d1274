/*
 * Slides a widget between its resting place, which Init records, and a point one widget size away
 * in one of eight directions. MoveIn and MoveOut set the start and end points and a delay.
 * UpdateUIType, called each frame, moves MovePer toward 1 and eases the position along a quarter
 * sine.
 */
#include "scene/GameUI.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"

const int UIDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};

void TGameUI::Init() {
  StandardX = GetX();
  StandardY = GetY();
}

void TGameUI::StartSlide(TUIDirection direction, float speed, int delay) {
  // A value cast in from a number may lie outside the table.
  int row = std::clamp(static_cast<int>(direction), 0, 7);
  // DelayTime is an absolute clock time. UpdateUIType waits until GameMilliSecs reaches it.
  DelayTime = GameMilliSecs() + delay;
  Ax = static_cast<float>(UIDirections[row][0]);
  Ay = static_cast<float>(UIDirections[row][1]);
  MoveInSpeed = speed;
  MovePer = 0;
}

void TGameUI::MoveIn(TUIDirection from, float speed, int delay) {
  StartSlide(from, speed, delay);
  EndX = StandardX;
  EndY = StandardY;
  // For example, from Left (row 7, Ax -1) with w 200, the widget starts 200 px left of its resting
  // place.
  StartX = EndX + Ax * static_cast<float>(w);
  StartY = EndY + Ay * static_cast<float>(h);
  SetXY(StartX, StartY);
  isMovingIn = 1;
}

void TGameUI::MoveOut(TUIDirection to, float speed, int delay) {
  StartSlide(to, speed, delay);
  StartX = StandardX;
  StartY = StandardY;
  EndX = StartX + Ax * static_cast<float>(w);
  EndY = StartY + Ay * static_cast<float>(h);
  SetXY(StartX, StartY);
  isMovingOut = 1;
}

void TGameUI::UpdateUIType() {
  if (!isMovingIn && !isMovingOut) return;
  if (GameMilliSecs() < DelayTime) return;
  // Both flags are cleared on the update after MovePer reaches 1.
  if (MovePer == 1) {
    isMovingIn = isMovingOut = 0;
    return;
  }
  MovePer = StepToward(MovePer, 1.0f, MoveInSpeed * Delta);
  // The sine eases the motion out: at MovePer 0.5 the widget is about 71% of the way.
  float k = SinD(90.0f * MovePer);
  SetXY(StartX + (EndX - StartX) * k, StartY + (EndY - StartY) * k);
}
