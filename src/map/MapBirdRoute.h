#pragma once
// Flocks of birds crossing the map ("gfx/Map/Birds-1.txt", "-2.txt"): every so often a
// few birds set off from one area toward another, fading in at the start and out at
// the end. The flight is the shared bird-route rule; the map adds its pictures and draws
// the birds shifted by its offset.

#include <string>
#include <vector>

#include "effects/BirdRoute.h"
#include "platform/Graphics.h"

// One bird of a flock (positions are panorama coordinates).
using TMapBird = TBackgroundBird;

class TMapBirdRoute : public TBirdRoute {
 public:
  std::vector<plat::ImageRef> Images;

  // Reads the file (keys "Dim", "TargetDim", "Speed", "Rotation", "Emission", block
  // "Images" of "url" entries under imageDir). A missing file leaves the route empty.
  int Load(const std::string& path, const std::string& imageDir);
  int Update();
  int Draw(float Mx);
};
