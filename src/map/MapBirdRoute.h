#pragma once
// Flocks of birds crossing the map ("gfx/Map/Birds-1.txt", "-2.txt"): every so often a
// few birds set off from one area toward another, fading in at the start and out at
// the end.

#include <string>
#include <vector>

#include "data/Dim.h"
#include "platform/Graphics.h"

class TMapBird {
 public:
  int n = 0;                             // index into the route's Images
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // start and end, panorama coordinates
  float rotation = 0;                    // degrees
  float speed = 0;                       // progress a frame
  int startTime = 0;                     // game-clock ms it sets off
  float p = 0;                           // progress 0..1
  int alive = 0;

  float X() const { return x1 + (x2 - x1) * p; }
  float Y() const { return y1 + (y2 - y1) * p; }
  // 0 -> 1 over the first tenth of the way, 1 -> 0 over the last.
  float Alpha() const;
};

class TMapBirdRoute {
 public:
  TDim Dim, TargetDim;  // where birds start and where they go
  float SpeedMin = 0, SpeedMax = 0;
  float Rotation = 0;
  int EmissionMin = 0, EmissionMax = 0;  // ms between flocks
  int StartSpread = 0;                   // ms a bird of a flock may set off late
  int CountMin = 0, CountMax = 0;        // birds a flock
  std::vector<plat::ImageRef> Images;
  std::vector<TMapBird> Birds;  // made once; a finished bird's slot is taken again
  int NextEmission = 0;         // game-clock ms; 0 plans the first

  static constexpr int kMaxBirds = 64;

  // Reads the file (keys "Dim", "TargetDim", "Speed", "Rotation", "Emission", block
  // "Images" of "url" entries under imageDir). A missing file leaves the route empty.
  int Load(const std::string& path, const std::string& imageDir);
  int Update();
  int Draw(float Mx);
  int Clear();
  int LiveCount() const;
};
