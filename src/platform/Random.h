#pragma once
// Our own seeded generator. Two streams: Rules() for everything that changes the game
// (refill, shuffles, targets, timings) and Looks() for what only changes the picture.
// The same seed and the same input give the same game.

#include <cstdint>

namespace plat {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Uniform integer in the closed range [lo, hi] (swapped when hi < lo).
  int Int(int lo, int hi);
  // Uniform float in [lo, hi).
  float Float(float lo, float hi);
  // Uniform float in [0, 1).
  float Float01();

 private:
  uint64_t s_[2]{};
};

Random& Rules();
Random& Looks();
// Seeds both streams (the looks stream from a value derived from the seed).
void SeedAll(uint64_t seed);

}  // namespace plat
