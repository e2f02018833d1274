/*
 * Implements xoroshiro128+ seeded through SplitMix, with two process-wide generators, Rules and
 * Looks, that SeedAll seeds from one value. Int and the float helpers all draw from NextU32's
 * upper 32 bits.
 */
#include "platform/Random.h"

namespace plat {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  s_[0] = SplitMix(x);
  s_[1] = SplitMix(x);
  // An all-zero state would yield zero forever, so it is forced to be non-zero.
  if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

// xoroshiro128+; the upper bits are the good ones.
uint32_t Random::NextU32() {
  const uint64_t s0 = s_[0];
  uint64_t s1 = s_[1];
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  s_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
  s_[1] = Rotl(s1, 37);
  return static_cast<uint32_t>(result >> 32);
}

int Random::Int(int lo, int hi) {
  if (hi < lo) {
    int t = lo;
    lo = hi;
    hi = t;
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Rejection keeps the range unbiased.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t v;
  do {
    v = NextU32();
  } while (span <= (uint64_t{1} << 32) && v >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(v % span));
}

// The top 24 bits are divided by 2^24, so the largest value is just under 1.
float Random::Float01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Float(float lo, float hi) { return lo + (hi - lo) * Float01(); }

Random& Rules() {
  static Random r(1);
  return r;
}

Random& Looks() {
  static Random r(2);
  return r;
}

void SeedAll(uint64_t seed) {
  Rules().Seed(seed);
  Looks().Seed(seed ^ 0x5DEECE66Dull);
}

}  // namespace plat
