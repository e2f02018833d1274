#pragma once
// A colour (0-255 per channel) with alpha (0-1); also a key of a colour gradient.

#include <string>

class TRGB {
 public:
  int r = 0, g = 0, b = 0;
  float a = 1.0f;
  float position = 1.0f;  // place in a gradient, 0..1

  // A colour near this one: each channel moved by a random -n..n, clamped; alpha and
  // position 1. Varies the tint of repeated effects.
  TRGB GetClose(int n) const;
  TRGB Copy() const;
  void SetData(int nr, int ng, int nb, float na, float nposition);
  void SetDataFromOtherRGB(const TRGB& other);
  // "r,g,b,a,position".
  void FromString(const std::string& text);
  std::string ToString() const;
};

TRGB CreateRGB(int r, int g, int b, float a = 1.0f, float position = 1.0f);
TRGB RGBFromText(const std::string& text);
