#pragma once
// Water pouring from a spout of the aqueduct ("gfx/Map/WaterFall-1.txt", "-2.txt"):
// drops start in a small ellipse and fall along a curve that bends to one side.

#include <memory>
#include <string>

#include "data/Dim.h"

class TParticlePackage;

class TMapWaterFall {
 public:
  TMapWaterFall();
  ~TMapWaterFall();
  TMapWaterFall(TMapWaterFall&&) noexcept;
  TMapWaterFall& operator=(TMapWaterFall&&) noexcept;

  TDim Dim;           // ellipse centre x, y; horizontal and vertical radii w, h
  int Particles = 0;  // pool size
  float DistanceMin = 0, DistanceMax = 0;  // how far a drop falls
  float Spread = 0;                        // sideways drift, +-
  int LifeMin = 0, LifeMax = 0;            // ms
  int EmissionTime = 0;                    // ms between emissions
  int EmissionCount = 0;                   // drops an emission
  int Size = 0;                            // 0 large drops, 1 small
  int Turn = 0;                            // added to every drop's end x
  int Side = 0;                            // 1 the fall bends right, 2 left; else straight down
  std::unique_ptr<TParticlePackage> Package;
  int NextEmission = 0;  // game-clock ms

  // Reads the file and makes the pool. A missing file leaves it without drops.
  int Load(const std::string& path);
  int Update();
  // The pool shifted by the map offset Mx.
  int Draw(float Mx);
  int Clear();
};
