#pragma once
// Angles. The game keeps them in degrees, as its data files write rotations and its eases
// read as fractions of a quarter turn; the C library works in radians. Every conversion
// goes through here, so that a flight, an ease and a rotation share one pi and land on
// the same floats wherever they are computed.

#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float DegToRad(float deg) { return deg * kPi / 180.0f; }
constexpr float RadToDeg(float rad) { return rad * 180.0f / kPi; }

// Sine and cosine of an angle in degrees, in float. Kept out of line: a call with a
// constant angle then runs the same library sine as every other call instead of being
// folded at compile time, which could differ in the last bit.
float SinD(float deg);
float CosD(float deg);
