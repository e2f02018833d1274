#include "app/AvalornPopUp.h"

#include <algorithm>
#include <cmath>

#include "app/DeltaTime.h"
#include "app/Tunables.h"

int TAvalornPopUp::SideCounter = 0;

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

TAvalornPopUp::TAvalornPopUp() { CenterPoint = CreateAppObj("Center", 0, 0, this); }

void TAvalornPopUp::GoShow() {
  Show();
  PopUpStatus = 0;
  Per = 0;
  SetSide();
  Lock();
}

void TAvalornPopUp::SetSide() {
  Side = SideCounter;
  SideCounter = (SideCounter + 1) % 4;
  Calculate();
  EndX = 0;
  EndY = 0;
  static const float starts[4][2] = {{0, -768}, {1366, 0}, {0, 768}, {-1366, 0}};
  StartX = starts[Side][0];
  StartY = starts[Side][1];
  UpdateShow();
  Calculate();
}

void TAvalornPopUp::UpdateObjectType() {
  if (PopUpStatus == 0) {
    UpdateShow();
  } else if (PopUpStatus == 1) {
    UpdateHide();
  }
  Per = std::min(Per + POPUPSHOWSPEED * Delta, 1.0f);
}

void TAvalornPopUp::UpdateShow() {
  float k = std::sin(90.0f * Per * kPi / 180.0f);
  CenterPoint->SetXY(StartX + (EndX - StartX) * k, StartY + (EndY - StartY) * k);
  if (Per == 1) {
    PopUpStatus = 2;
    Unlock();
  }
}

void TAvalornPopUp::GoHide() {
  PopUpStatus = 1;
  Per = 0;
  Lock();
}

void TAvalornPopUp::UpdateHide() {
  float k = std::sin(90.0f * (1 - Per) * kPi / 180.0f);
  CenterPoint->SetXY(StartX + (EndX - StartX) * k, StartY + (EndY - StartY) * k);
  if (Per == 1) {
    Unlock();
    Hide();
  }
}
