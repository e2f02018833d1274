/*
 * Emits a spout's drops into its own particle pool on a game-clock timer. MakePackage builds the
 * pool and arms the timer. Each Update then asks EmissionDue whether a slot has come and, if so,
 * emits EmissionCount drops. Each drop starts at a random point of the Dim ellipse and picks a
 * fall distance, a sideways end offset, a start delay within the emission period and a life. It
 * then goes to one of four emitters, chosen by Side (curved or straight) and Size (large or
 * small). Clear empties the pool and re-arms the timer.
 */
#include "effects/Waterfall.h"

#include <algorithm>

#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "platform/Random.h"

namespace {

// Control points of a fall that bends: offsets from the drop's start, each moved by up to
// kBendJitter at random; mirrored for a fall bending left.
constexpr float kBend1X = 13, kBend1Y = 10, kBend2X = 16, kBend2Y = 18, kBendJitter = 3;

}  // namespace

TWaterfall::TWaterfall() = default;
TWaterfall::~TWaterfall() = default;
TWaterfall::TWaterfall(TWaterfall&&) noexcept = default;
TWaterfall& TWaterfall::operator=(TWaterfall&&) noexcept = default;

void TWaterfall::MakePackage() {
  // A Particles of zero or below falls back to kDefaultDrops, so a file without a pool size still
  // gets one.
  Package = CreateParticlePackage(Particles > 0 ? Particles : kDefaultDrops);
  // Zero makes the next EmissionDue fire at once for any non-negative clock reading.
  NextEmission = 0;
}

bool TWaterfall::EmissionDue() {
  if (!Package || EmissionTime <= 0) return false;
  const int now = GameMilliSecs();
  if (now < NextEmission) return false;
  // Planned from now, not from the missed slot, so after a long frame emissions resume at the
  // usual pace instead of catching up: EmissionTime 100, called at 250 with NextEmission 100,
  // gives the next one at 350.
  NextEmission = now + EmissionTime;
  return true;
}

int TWaterfall::Update() {
  if (!EmissionDue()) return 0;
  plat::Random& rnd = plat::Looks();
  for (int k = 0; k < EmissionCount; ++k) {
    float sx = 0, sy = 0;
    RandomEllipsePoint(Dim, sx, sy);
    const float fall = rnd.Float(DistanceMin, DistanceMax);
    const float ex = sx + rnd.Float(-Spread, Spread) + static_cast<float>(Turn);
    // Spreads the drops of one emission over its period so they do not start together; EmissionDue
    // has already required EmissionTime of at least 1, so the range 0..EmissionTime-1 is never
    // empty.
    const int delay = rnd.Int(0, EmissionTime - 1);
    // A zero or negative life from the file still gives a particle living 1 ms.
    const int life = std::max(1, rnd.Int(LifeMin, LifeMax));
    if (Side == 1 || Side == 2) {
      // Side 2 mirrors the control points: s -1 puts the first one about 13 left of the start
      // (plus or minus 3) instead of right.
      const float s = Side == 1 ? 1.0f : -1.0f;
      const float mx1 = sx + s * kBend1X + rnd.Float(-kBendJitter, kBendJitter);
      const float my1 = sy + kBend1Y + rnd.Float(-kBendJitter, kBendJitter);
      const float mx2 = sx + s * kBend2X + rnd.Float(-kBendJitter, kBendJitter);
      const float my2 = sy + kBend2Y + rnd.Float(-kBendJitter, kBendJitter);
      if (Size == 0) {
        EmitCurvedDropLarge(sx, sy, ex, sy + fall, mx1, my1, mx2, my2, delay, life, Package.get());
      } else {
        EmitCurvedDropSmall(sx, sy, ex, sy + fall, mx1, my1, mx2, my2, delay, life, Package.get());
      }
    } else if (Size == 0) {
      // The straight emitters take the fall distance itself; the curved ones above take the end y,
      // sy + fall.
      EmitFallingDropLarge(sx, sy, ex, fall, delay, life, Package.get());
    } else {
      EmitFallingDropSmall(sx, sy, ex, fall, delay, life, Package.get());
    }
  }
  return 0;
}

void RandomEllipsePoint(const TDim& e, float& x, float& y) {
  plat::Random& rnd = plat::Looks();
  const float angle = rnd.Float(0, 360);
  const float f = rnd.Float01();
  // One fraction scales both radii, so points gather towards the centre rather than spreading
  // evenly over the ellipse's area.
  x = e.x + CosD(angle) * e.w * f;
  y = e.y + SinD(angle) * e.h * f;
}

int TWaterfall::Clear() {
  if (Package) Package->Clear();
  NextEmission = 0;
  return 0;
}
