/*
 * Emits hearth flames, and smoke as well for the standard fire. When an emission is due, Update
 * calls EmitOne EmissionCount times, each call with its own random delay. EmitOne picks a start
 * point inside the ellipse centred at Dim.x, Dim.y with radii Dim.w and Dim.h. It then sends the
 * flame a random "EmissionDistance" in a random direction from the "EmissionDir" range. The
 * clamped Type chooses the flame size, and whether the flame is tinted or is followed by smoke.
 */
#include "effects/BackgroundFirePlace.h"

#include <algorithm>

#include "data/MathUtil.h"
#include "effects/ParticlePresets.h"
#include "platform/Random.h"

namespace {

constexpr int kFlameLife = 1000;                           // ms, standard fire
constexpr int kSmallLifeMin = 1000, kSmallLifeMax = 1500;  // ms, small and tiny fires
constexpr int kSmokeLife = 1500;                           // ms
// Flame size by type: standard, small, tiny.
constexpr float kFlameSize[3] = {1.0f, 0.6f, 0.35f};

}  // namespace

int TBackgroundFirePlace::LoadData(const TBlockFileRef& block, const std::string&) {
  ReadEmitter(block, true);
  Type = BlockInt(block, "Type");
  // With SinD, a file angle of 0 becomes -90, giving a step of (0, -1), which points straight up.
  DirFrom = BlockFloat(block, "EmissionDir", 0) - 90;
  DirTo = BlockFloat(block, "EmissionDir", 1) - 90;
  DistanceMin = BlockFloat(block, "EmissionDistance", 0);
  DistanceMax = BlockFloat(block, "EmissionDistance", 1);
  return 0;
}

int TBackgroundFirePlace::Update() {
  if (!EmissionDue()) return 0;
  for (int k = 0; k < EmissionCount; ++k) EmitOne(RandomDelay());
  return 0;
}

void TBackgroundFirePlace::EmitOne(int delay) {
  plat::Random& rnd = plat::Looks();
  const float theta = rnd.Float(0, 360);
  const float rw = rnd.Float(0, Dim.w), rh = rnd.Float(0, Dim.h);
  // For example, theta 90 with rh 10 puts the start 10 pixels below the centre.
  const float sx = Dim.x + rw * CosD(theta), sy = Dim.y + rh * SinD(theta);
  const float dir = rnd.Float(DirFrom, DirTo);
  const float dist = rnd.Float(DistanceMin, DistanceMax);
  const float ex = sx + CosD(dir) * dist, ey = sy + SinD(dir) * dist;
  // Out-of-range types fall to the nearest kind, so -1 makes a standard fire and 5 makes a tiny
  // one.
  const int type = std::clamp(Type, 0, 2);
  if (type != 0) {
    // Small and tiny flames get a warm tint: red 200..255, green 180..225 and no blue.
    const int r = rnd.Int(200, 255), g = rnd.Int(180, 225);
    EmitHearthFlame(sx, sy, ex, ey, r, g, 0, kFlameSize[type], delay,
                    rnd.Int(kSmallLifeMin, kSmallLifeMax), Package.get());
    return;
  }
  EmitHearthFlame(sx, sy, ex, ey, 255, 255, 255, kFlameSize[0], delay, kFlameLife, Package.get());
  // The smoke rises from nearer the rim and carries further than any flame.
  const float f = rnd.Float(0.75f, 1.0f);
  // Because f scales the same radii and angle, the puff starts 75..100% of the way from the centre
  // to the flame's start.
  const float px = Dim.x + f * rw * CosD(theta), py = Dim.y + f * rh * SinD(theta);
  const float far = std::max(DistanceMin, DistanceMax);
  const float sdir = rnd.Float(DirFrom, DirTo);
  // With "EmissionDistance" 20,40, for example, the smoke flies 40..60 pixels.
  const float sdist = rnd.Float(far, 1.5f * far);
  EmitSmokePuff(px, py, px + CosD(sdir) * sdist, py + SinD(sdir) * sdist, delay, kSmokeLife,
                Package.get());
}
