#pragma once
// Flocks of birds flying from one area to another: every so often a few birds set off,
// each from its own point of the start area toward its own point of the target area,
// fading in over the first tenth of the way and out over the last. The level
// backgrounds' bird routes and the city map's birds both run on this.

#include <vector>

#include "data/Dim.h"

// One bird of a flock.
class TBackgroundBird {
 public:
  int n = 0;                             // index into its owner's pictures
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // start and end
  float rotation = 0;                    // degrees
  float speed = 0;                       // progress a frame
  int startTime = 0;                     // game-clock ms it sets off
  float p = 0;                           // progress 0..1
  int alive = 0;

  float X() const { return x1 + (x2 - x1) * p; }
  float Y() const { return y1 + (y2 - y1) * p; }
  // 0 -> 1 over the first tenth of the way, 1 -> 0 over the last.
  float Alpha() const;
  // Alive and set off by the game-clock time now.
  bool isFlying(int now) const { return alive && now >= startTime; }
};

class TBirdRoute {
 public:
  TDim Dim, TargetDim;  // where birds start and where they go
  float SpeedMin = 0, SpeedMax = 0;
  float Rotation = 0;
  int EmissionMin = 0, EmissionMax = 0;  // ms between flocks
  int StartSpread = 0;                   // ms a bird of a flock may set off late
  int CountMin = 0, CountMax = 0;        // birds a flock
  std::vector<TBackgroundBird> Birds;    // made once; a finished bird's slot is taken again
  int NextEmission = 0;                  // game-clock ms; 0 plans the first

  static constexpr int kMaxBirds = 64;

  // Makes the slots empty and plans the first flock anew.
  void Reset();
  // One frame: a due flock (each bird takes one of imageCount pictures; none without
  // pictures), then every bird that has set off moves on; one that arrives is removed.
  int Update(int imageCount);
  int Clear();
  int LiveCount() const;
};
