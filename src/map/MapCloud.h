#pragma once
// Clouds crossing an area of the map's sky ("Gfx/Map/Clouds.txt"): every so often a few
// clouds enter at one edge of the area, drift across it fading in and out, and leave at
// the other. The crossing is the shared cloud-area rule; the map adds its pictures and
// draws the clouds shifted by its offset.

#include <string>
#include <vector>

#include "effects/CloudArea.h"
#include "platform/Graphics.h"

// One cloud on its way across the area (positions are panorama coordinates).
using TCloudObj2 = TCloudObj;

class TMapCloud : public TCloudArea {
 public:
  std::vector<plat::ImageRef> Images;

  // Reads the file (keys "Dim", "Speed", "Alpha", "Emission", block "Images" of "url"
  // entries, pictures under imageDir). A missing file leaves the area empty.
  int Load(const std::string& path, const std::string& imageDir);
  int Update();
  // Every cloud, shifted by the map offset Mx.
  int Draw2(float Mx);
};
