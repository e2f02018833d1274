#pragma once
// Water falling from a spout: every emission time a few drops start at random points of
// a small ellipse and fall a random distance, drifting sideways, straight down or along a
// curve that bends to one side. The level backgrounds' waterfalls and the city map's
// aqueduct both run on this, each in its own particle pool.

#include <memory>

#include "data/Dim.h"

class TParticlePackage;

class TWaterfall {
 public:
  TWaterfall();
  ~TWaterfall();
  TWaterfall(TWaterfall&&) noexcept;
  TWaterfall& operator=(TWaterfall&&) noexcept;

  TDim Dim;           // ellipse centre x, y; horizontal and vertical radii w, h
  int Particles = 0;  // pool size
  float DistanceMin = 0, DistanceMax = 0;  // how far a drop falls
  float Spread = 0;                        // sideways drift, +-
  int LifeMin = 0, LifeMax = 0;            // ms
  int EmissionTime = 0;                    // ms between emissions; none without one
  int EmissionCount = 0;                   // drops an emission
  int Size = 0;                            // 0 large drops, 1 small
  int Turn = 0;                            // added to every drop's end x
  int Side = 0;                            // 1 the fall bends right, 2 left; else straight down
  std::unique_ptr<TParticlePackage> Package;
  int NextEmission = 0;  // game-clock ms

  // Pool size when the file gives none.
  static constexpr int kDefaultDrops = 300;

  // Makes the pool (Particles, or kDefaultDrops without a size) and plans the first
  // emission for the next update.
  void MakePackage();
  // Whether an emission is due at the game clock's time (with a pool and an emission
  // time); if so the next one is planned EmissionTime ms on.
  bool EmissionDue();
  // Emits the drops when an emission is due.
  int Update();
  int Clear();
};

// A point of the ellipse centred at (e.x, e.y) with radii e.w and e.h: a random angle and a
// random fraction 0..1 of both radii, from the looks stream.
void RandomEllipsePoint(const TDim& e, float& x, float& y);
