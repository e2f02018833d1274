#include "play/AdvFlyObject.h"

#include "data/MathUtil.h"

TAdvFlyObject::TAdvFlyObject() = default;
TAdvFlyObject::~TAdvFlyObject() = default;

int TAdvFlyObject::UpdateObject() {
  float k = SinD(90.0f * Per);
  CurrA = StartA + k * (EndA - StartA);
  CurrS = StartS + k * (EndS - StartS);
  CurrRot = StartRot + k * (EndRot - StartRot);
  return 0;
}

int TAdvFlyObject::SetProperties(float startA, float endA, float startRot, float endRot,
                                 float startS, float endS) {
  StartA = startA;
  EndA = endA;
  StartRot = startRot;
  EndRot = endRot;
  StartS = startS;
  EndS = endS;
  // Waiting objects are drawn too: they show their start look until they set off.
  CurrA = startA;
  CurrRot = startRot;
  CurrS = startS;
  return 0;
}
