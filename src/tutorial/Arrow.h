#pragma once
// A pulsing arrow a tip points with. At rotation 0 it points down; it is pushed to and
// fro along the way it points, so that it seems to tap its target.

#include <string>

#include "platform/Graphics.h"

class TArrow {
 public:
  TArrow() = default;
  TArrow(int ax, int ay, float rotation) : x(ax), y(ay), rot(rotation) {}
  virtual ~TArrow() = default;

  int x = 0, y = 0;  // where it stands at rest, frame units
  float per = 0;     // the pulse, 0..1
  float dPer = 1;    // where the pulse is heading: flips between 0 and 1 on arrival
  float rot = 0;     // degrees

  // One pulse step, then the arrow with its shadow at the tip's alpha.
  virtual void draw(float alpha);
  virtual void update();
  // Where it is drawn at this point of its pulse.
  float DrawX() const;
  float DrawY() const;

  // The picture every arrow shares, handle at its centre. A missing picture is reported
  // and the arrows are then not drawn.
  static plat::ImageRef Image;
  static void LoadImage(const std::string& path);
};
