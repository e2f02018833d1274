#pragma once
// A scale-and-rotation transform; also a key of a transform track with its easing.

#include <string>

class TTFR {
 public:
  float sx = 1.0f, sy = 1.0f;
  float Rotation = 0;      // degrees
  float Position = 0;      // place on a transform track, 0..1
  int isSplaszczenie = 0;  // easing toward the next key (GetSplatPer)

  TTFR Copy() const;  // isSplaszczenie is not copied
  void SetData(float nsx, float nsy, float rotation, float position);
  void SetDataFromOtherTFR(const TTFR& other);
  // The eased blend factor for a raw factor t: 0 t, 1 sin(90t), 2 sin(180t),
  // 3 sin(360t), 4 cos(90t), 5 cos(180t), 6 cos(360t) (degrees), otherwise 0.
  float GetSplatPer(float t) const;
  // "sx,sy,Rotation,Position,isSplaszczenie".
  void FromString(const std::string& text);
  std::string ToString() const;
};

TTFR CreateTFR(float sx, float sy, float rotation, float position);
TTFR TFRFromText(const std::string& text);
