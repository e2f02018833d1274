#pragma once
// A flight that also blends alpha, scale and rotation from a start to an end value as it
// goes, eased the same way for all three.

#include "play/FlyObject.h"

class TAdvFlyObject : public TFlyObject {
 public:
  TAdvFlyObject();
  ~TAdvFlyObject() override;

  float StartA = 1.0f, EndA = 1.0f;
  float StartRot = 0, EndRot = 0;
  float StartS = 1.0f, EndS = 1.0f;
  float CurrA = 1.0f;
  float CurrS = 1.0f;
  float CurrRot = 0;

  int UpdateObject() override;
  virtual int SetProperties(float startA, float endA, float startRot, float endRot, float startS,
                            float endS);
};
