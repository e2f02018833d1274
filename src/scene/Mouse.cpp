#include "scene/Mouse.h"

#include "data/Dim.h"
#include "platform/Platform.h"

TMouse Mouse;

void TMouse::clear() {
  leftPressed = rightPressed = midPressed = 0;
  leftHolded = rightHolded = midHolded = 0;
  x = y = -1000;
}

void TMouse::update() {
  float ox = x, oy = y, oz = z;
  auto& in = plat::In();
  // The input layer already maps window pixels to the frame: canvas offsets and the
  // frame's place on a wide canvas are taken off there.
  x = in.MouseX();
  y = in.MouseY();
  leftPressed = in.MouseHit(plat::MouseLeft);
  rightPressed = in.MouseHit(plat::MouseRight);
  midPressed = in.MouseHit(plat::MouseMiddle);
  leftHolded = in.MouseDown(plat::MouseLeft) ? 1 : 0;
  rightHolded = in.MouseDown(plat::MouseRight) ? 1 : 0;
  midHolded = in.MouseDown(plat::MouseMiddle) ? 1 : 0;
  z = static_cast<float>(in.MouseZ());
  vx = x - ox;
  vy = y - oy;
  vz = z - oz;
}

int TMouse::inDim(const TDim& d) const { return inRect(d.x, d.y, d.w, d.h); }

int TMouse::inRect(float rx, float ry, float rw, float rh) const {
  return (rx <= x && x <= rx + rw && ry <= y && y <= ry + rh) ? 1 : 0;
}
