#pragma once
// Clouds crossing a rectangular area: every so often a few clouds enter at one edge,
// drift across fading in and out, and leave at the other. The level backgrounds' cloud
// areas and the city map's sky both run on this; each draws the clouds its own way.

#include <vector>

#include "data/Dim.h"

// One cloud on its way across the area.
class TCloudObj {
 public:
  int n = 0;        // index into its owner's pictures
  float x = 0;      // x of its middle
  float y = 0;      // y of its middle
  float speed = 0;  // pixels a frame; negative goes left
  float alpha = 0;  // its own opacity, times the edge fade
  float fade = 0;   // edge fade 0..1, from where it is in the area
  int alive = 0;
};

class TCloudArea {
 public:
  TDim Dim;  // the area
  float SpeedMin = 0, SpeedMax = 0;
  float AlphaMin = 0, AlphaMax = 0;
  int EmissionMin = 0, EmissionMax = 0;  // ms between two emissions
  int EmissionCount = 0;                 // clouds an emission
  std::vector<TCloudObj> Clouds;         // made once; a dead cloud's slot is taken again
  int NextEmission = 0;                  // game-clock ms; 0 plans the first

  static constexpr int kMaxClouds = 32;
  // Pixels over which a cloud fades in after its entry edge and out before its exit edge.
  static constexpr float kEdgeFade = 128;

  // Makes the slots empty and plans the first emission anew.
  void Reset();
  // One frame: a due emission (each cloud takes one of imageCount pictures; none without
  // pictures), then every cloud moves, fades by where it is and is removed once it left.
  int Update(int imageCount);
  int Clear();
  int LiveCount() const;
};
