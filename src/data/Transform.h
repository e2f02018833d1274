#pragma once
// A transform track: TTFR keys placed at positions 0..1, eased between them.

#include <string>
#include <vector>

#include "data/TFR.h"

class TTransform {
 public:
  std::vector<TTFR> tfr;
  float position = 0;

  TTFR GetTfr(float per) const;
  // Fills out for the point per; without keys it is left as it was.
  void PutTfr(TTFR& out, float per) const;
  void PutToVar(float& sx, float& sy, float& rot, float per) const;
  // The first corner key's values, unblended.
  void PutSolidToVar(float& sx, float& sy, float& rot, float per) const;
  void PutIn(const TTFR& t);  // adds a key and re-sorts
  void SplitIn(float per);
  void AddTFR(const TTFR& t);  // adds a key at the end
  void RemoveTFR(int i);
  bool FindTwo(float per, int& first, int& second, float& t) const;
  void Sort();
  TTransform Copy() const;
  void Free();
  // The curves of scale and rotation over 0..1 inside the rectangle, for editing.
  void Draw(float x, float y, float w, float h) const;
  void DrawSolid(float x, float y, float w, float h) const;
  // The keys' text forms joined by "#".
  std::string ToString() const;
  void FromString(const std::string& text);
};

TTransform TransformFromText(const std::string& text);
// Two keys with the second at 0 become 0 and 1.
TTransform TransformFromTFRs(const std::vector<TTFR>& keys);
// Scale 1, 1 and rotation 0 at positions 0 and 1.
TTransform DefaultTransform();
