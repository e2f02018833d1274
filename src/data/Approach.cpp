#include "data/Approach.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The frame timer of the application writes it every frame; it lives here so that
// everything that animates by it can be used (and tested) without the application.
float Delta = 1.0f;

float FrameDelta() { return Delta; }

void SetFrameDelta(float delta) { Delta = delta; }

float StepForTime(float ms, float fps) {
  if (!(ms > 0) || !(fps > 0)) return std::numeric_limits<float>::infinity();
  double step = 1.0 / (static_cast<double>(fps) * ms / 1000.0);
  return static_cast<float>(step);
}

float ApproachValue(float value, float target, float step, float factor) {
  if (std::isnan(target)) return std::isnan(value) ? 0.0f : value;
  if (std::isnan(value)) return target;
  float f = factor < 0 ? FrameDelta() : factor;
  if (std::isnan(f)) f = 0;
  if (!std::isfinite(step)) return target;
  double d = static_cast<double>(step) * f;
  if (!std::isfinite(d)) return target;
  // A value left within rounding of its target counts as there: sixty steps of 1/60
  // must arrive on the sixtieth frame, not the sixty-first.
  const double snap = 1e-6 * std::max(1.0, std::fabs(static_cast<double>(target)));
  if (value < target) {
    double v = value + d;
    return v > target - snap ? target : static_cast<float>(v);
  }
  if (value > target) {
    double v = value - d;
    return v < target + snap ? target : static_cast<float>(v);
  }
  return value;
}

float StepToward(float value, float target, float step) {
  if (value < target) return std::min(value + step, target);
  if (value > target) return std::max(value - step, target);
  return value;
}
