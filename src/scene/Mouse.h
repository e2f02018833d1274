#pragma once
// The pointer as every widget sees it: polled once a frame, in frame units.

class TDim;

class TMouse {
 public:
  int leftPressed = 0, rightPressed = 0, midPressed = 0;
  int leftHolded = 0, rightHolded = 0, midHolded = 0;
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float z = 0, vz = 0;

  virtual ~TMouse() = default;
  // Nothing under the pointer and nothing pressed until the next update.
  virtual void clear();
  virtual void update();
  virtual int GetX() const { return static_cast<int>(x); }
  virtual int GetY() const { return static_cast<int>(y); }
  virtual int inDim(const TDim& d) const;
  virtual int inRect(float rx, float ry, float rw, float rh) const;
};

extern TMouse Mouse;
