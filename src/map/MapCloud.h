#pragma once
// Clouds crossing an area of the map's sky ("Gfx/Map/Clouds.txt"): every so often a few
// clouds enter at one edge of the area, drift across it fading in and out, and leave at
// the other.

#include <string>
#include <vector>

#include "data/Dim.h"
#include "platform/Graphics.h"

// One cloud on its way across the area.
class TCloudObj2 {
 public:
  int n = 0;        // index into the area's Images
  float x = 0;      // panorama x of its middle
  float y = 0;      // panorama y of its middle
  float speed = 0;  // pixels a frame; negative goes left
  float alpha = 0;  // its own opacity, times the edge fade
  float fade = 0;   // edge fade 0..1, from where it is in the area
  int alive = 0;
};

class TMapCloud {
 public:
  TDim Dim;  // the area, panorama coordinates
  float SpeedMin = 0, SpeedMax = 0;
  float AlphaMin = 0, AlphaMax = 0;
  int EmissionMin = 0, EmissionMax = 0;  // ms between two emissions
  int EmissionCount = 0;                 // clouds an emission
  std::vector<plat::ImageRef> Images;
  std::vector<TCloudObj2> Clouds;  // made once; a dead cloud's slot is taken again
  int NextEmission = 0;            // game-clock ms; 0 plans the first

  static constexpr int kMaxClouds = 32;
  // Pixels over which a cloud fades in after its entry edge and out before its exit edge.
  static constexpr float kEdgeFade = 128;

  // Reads the file (keys "Dim", "Speed", "Alpha", "Emission", block "Images" of "url"
  // entries, pictures under imageDir). A missing file leaves the area empty.
  int Load(const std::string& path, const std::string& imageDir);
  int Update();
  // Every cloud, shifted by the map offset Mx.
  int Draw2(float Mx);
  int Clear();
  int LiveCount() const;
};
