#include "scene/GameUI.h"

#include <algorithm>
#include <cmath>

#include "app/DeltaTime.h"

const int UIDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

void TGameUI::Init() {
  StandardX = GetX();
  StandardY = GetY();
}

void TGameUI::StartSlide(int direction, float speed, int delay) {
  direction = std::clamp(direction, 0, 7);
  DelayTime = GameMilliSecs() + delay;
  Ax = static_cast<float>(UIDirections[direction][0]);
  Ay = static_cast<float>(UIDirections[direction][1]);
  MoveInSpeed = speed;
  MovePer = 0;
}

void TGameUI::MoveIn(int direction, float speed, int delay) {
  StartSlide(direction, speed, delay);
  EndX = StandardX;
  EndY = StandardY;
  StartX = EndX + Ax * static_cast<float>(w);
  StartY = EndY + Ay * static_cast<float>(h);
  SetXY(StartX, StartY);
  isMovingIn = 1;
}

void TGameUI::MoveOut(int direction, float speed, int delay) {
  StartSlide(direction, speed, delay);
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
  if (MovePer == 1) {
    isMovingIn = isMovingOut = 0;
    return;
  }
  MovePer = std::min(MovePer + MoveInSpeed * Delta, 1.0f);
  float k = std::sin(90.0f * MovePer * kPi / 180.0f);
  SetXY(StartX + (EndX - StartX) * k, StartY + (EndY - StartY) * k);
}
