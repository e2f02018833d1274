/*
 * Builds every preset from two emitters, EmitRouteParticle and EmitOrbitParticle, through helpers
 * in the anonymous namespace. Curve and Cubic fix the route form and pass one scale pair for both
 * axes. RingBurst and PuffRing lay particles out by angle. Sparkle, ToolSpark and Drop hold
 * colour, alpha and scale patterns that several presets share. Every random value comes from Rand
 * or Rnd, so the count and order of draws in a function decide which values each particle gets.
 * Where a preset changes a particle after emitting it, it first checks that the emitter returned
 * one.
 */
#include "effects/ParticlePresets.h"

#include <algorithm>
#include <cmath>

#include "data/MathUtil.h"
#include "effects/Particles.h"
#include "platform/Random.h"

namespace {

// Points reach the emitters as whole pixels, cut toward zero.
inline int I(float v) { return static_cast<int>(v); }
// Both bounds are passed straight to the looks stream; the odds comment in EmitBombTrail counts
// Rand(1, 10) as ten outcomes.
inline int Rand(int lo, int hi) { return plat::Looks().Int(lo, hi); }
inline float Rnd(float lo, float hi) { return plat::Looks().Float(lo, hi); }

struct Rgb {
  int r = 255, g = 255, b = 255;
};

// Keeps jittered or caller-given components inside 0..255: 250 + 15 becomes 255, and 20 - 50
// becomes 0.
int Clamp255(int v) { return std::clamp(v, 0, 255); }

// (r, g, b) with each component moved by a random -n..n.
Rgb Around(int r, int g, int b, int n) {
  // Members of a braced initializer are evaluated left to right, so r, g and b always take the
  // first, second and third draw.
  return {Clamp255(r + Rand(-n, n)), Clamp255(g + Rand(-n, n)), Clamp255(b + Rand(-n, n))};
}

// Each component stays within 15 of (250, 150, 50) after clamping: red lands in 235..255, green in
// 135..165, blue in 35..65.
Rgb RandomOrange() { return Around(250, 150, 50, 15); }

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kYellow{255, 255, 0};

// A quadratic route, one picture, alpha a1 -> a2, scale s1 -> s2 on both axes.
TParticle* Curve(int n, float x1, float y1, float x2, float y2, float mx, float my, Rgb c1, Rgb c2,
                 float a1, float a2, float s1, float s2, float rot1, float rot2, int blend,
                 int delay, int life, TParticlePackage* pool) {
  // The second control point goes as 0, 0 with route mode 0, and s1 -> s2 is passed twice so both
  // axes scale alike.
  return EmitRouteParticle(0, n, I(x1), I(y1), I(x2), I(y2), I(mx), I(my), 0, 0, c1.r, c1.g, c1.b,
                           c2.r, c2.g, c2.b, a1, a2, s1, s2, s1, s2, rot1, rot2, blend, delay, life,
                           pool, 0);
}

// A cubic route through both control points.
TParticle* Cubic(int n, float x1, float y1, float x2, float y2, float mx1, float my1, float mx2,
                 float my2, Rgb c1, Rgb c2, float a1, float a2, float s1, float s2, float rot1,
                 float rot2, int blend, int delay, int life, TParticlePackage* pool,
                 int alphaSin = 0) {
  // Differs from Curve by route mode 1, the second control point and the alphaSin flag, which only
  // EmitCrossFire sets.
  return EmitRouteParticle(0, n, I(x1), I(y1), I(x2), I(y2), I(mx1), I(my1), I(mx2), I(my2), c1.r,
                           c1.g, c1.b, c2.r, c2.g, c2.b, a1, a2, s1, s2, s1, s2, rot1, rot2, blend,
                           delay, life, pool, 1, nullptr, alphaSin);
}

// Each ray keeps one angle at start and end and the same rotation angle - 90, so it does not turn
// while it flies. Its colour goes from (r, g, b) to its own random orange, and its alpha goes from
// 1 to 0. stretch multiplies only the second scale pair.
void RingBurst(float x, float y, float radius, int delay, int life, int step, int r, int g, int b,
               float stretch, bool staggered, TParticlePackage* pool) {
  if (step <= 0) return;  // no spacing, no rays
  // Integer division: step 180 gives 2 rays at 0 and 180, and step 7 gives 51 rays ending at 350,
  // leaving a wider gap before 360.
  const int rays = 360 / step;
  for (int k = 0; k < rays; ++k) {
    const float angle = static_cast<float>(k * step);
    const Rgb o = RandomOrange();
    // Each ray draws its own extra delay; life 1000 adds up to 333 ms.
    const int d = staggered ? delay + Rand(0, life / 3) : delay;
    EmitOrbitParticle(0, 7, I(x), I(y), 0, radius, 0, radius, angle, angle, angle, angle, r, g, b,
                      o.r, o.g, o.b, 1, 0, 0.5f, 1, 0.25f * stretch, 6 * stretch, angle - 90,
                      angle - 90, kBlendLight, d, life, pool);
  }
}

// One ring of puffs flying out from (x, y), evenly spaced from a random phase.
void PuffRing(float x, float y, float radius, int count, int delay, int jitter, int life, Rgb base,
              float s2, TParticlePackage* pool) {
  // Returns before step divides 360 by count, so a zero or negative count emits nothing.
  if (count <= 0) return;
  const float step = 360.0f / static_cast<float>(count);
  const float phase = static_cast<float>(Rand(0, 360));
  for (int k = 0; k < count; ++k) {
    const float angle = phase + step * static_cast<float>(k);
    // Each puff gets its own reach between half and the full radius, cut to whole pixels: radius
    // 250 gives 125..250.
    const auto reach = static_cast<float>(Rand(I(radius / 2), I(radius)));
    const Rgb c1 = Around(base.r, base.g, base.b, 50);
    const Rgb c2 = Around(base.r, base.g, base.b, 50);
    const auto rot1 = static_cast<float>(Rand(0, 360));
    const auto rot2 = static_cast<float>(Rand(0, 360));
    EmitOrbitParticle(0, Rand(8, 11), I(x), I(y), 0, reach, 0, reach, angle, angle, angle, angle,
                      c1.r, c1.g, c1.b, c2.r, c2.g, c2.b, 1, 0, 0.1f, s2, 0.1f, s2, rot1, rot2,
                      kBlendLight, delay + (jitter > 0 ? Rand(0, jitter) : 0), life, pool);
  }
}

// Two glows rising together: a wide tinted one and a small white core, both fading in,
// holding and fading out.
void Sparkle(float x, float y, float rise, int delay, int life, Rgb tint, TParticlePackage* pool) {
  // Both glows travel straight up by rise, with the control point on the start. The wide glow goes
  // from alpha 0 to 0.5 at scale 2, and the core from 0 to 1 at scale 0.5.
  TParticle* wide = Curve(12, x, y, x, y - rise, x, y, tint, tint, 0, 0.5f, 2, 2, 0, 0, kBlendLight,
                          delay, life, pool);
  if (wide) wide->isAlphaBack = 1;
  TParticle* core = Curve(12, x, y, x, y - rise, x, y, kWhite, kWhite, 0, 1, 0.5f, 0.5f, 0, 0,
                          kBlendLight, delay, life, pool);
  if (core) core->isAlphaBack = 1;
}

// A white puff and a tinted glow thrown from (x, y) toward a random point, accelerating.
void ToolSpark(float x, float y, int spread, int life, int delay, float whiteScale, float glowScale,
               Rgb c1, Rgb c2, TParticlePackage* pool) {
  // The end point lies in a square of side 2 x spread around the start; the puff and the glow
  // share it.
  const auto ex = x + static_cast<float>(Rand(-spread, spread));
  const auto ey = y + static_cast<float>(Rand(-spread, spread));
  Curve(5, x, y, ex, ey, x, y, kWhite, kWhite, 0.25f, 0, 0.5f, whiteScale, 0, 0, kBlendLight, delay,
        life, pool);
  Curve(12, x, y, ex, ey, x, y, c1, c2, 1, 0, 0.5f, glowScale, 0, 0, kBlendLight, delay, life,
        pool);
}

// Cyan to white, alpha 1 to 0. The drop presets choose its path and scale.
void Drop(float x, float y, float x2, float y2, float mx, float my, float s1, float s2, int delay,
          int life, TParticlePackage* pool) {
  Curve(3, x, y, x2, y2, mx, my, kCyan, kWhite, 1, 0, s1, s2, 0, 0, kBlendLight, delay, life, pool);
}

}  // namespace

void EmitRingBurst(float x, float y, float radius, int delay, int life, int step, int r, int g,
                   int b, float stretch, TParticlePackage* pool) {
  RingBurst(x, y, radius, delay, life, step, r, g, b, stretch, false, pool);
}

void EmitStaggeredRingBurst(float x, float y, float radius, int delay, int life, int step, int r,
                            int g, int b, float stretch, TParticlePackage* pool) {
  RingBurst(x, y, radius, delay, life, step, r, g, b, stretch, true, pool);
}

void EmitExplosion(float x, float y, float radius, int delay, int life, int count,
                   TParticlePackage* pool) {
  // The rings start 0, 250 and 500 ms after delay; only the first has its puffs jittered, by up to
  // 100 ms. count 180 gives 180, 90 and 60 puffs, while count 1 gives 1, 1 and 0, and PuffRing
  // skips the empty third ring.
  PuffRing(x, y, radius, count, delay, 100, life, {250, 130, 20}, 0.75f, pool);
  PuffRing(x, y, radius, (count + 1) / 2, delay + 250, 0, life, {250, 20, 20}, 0.75f, pool);
  PuffRing(x, y, radius, count / 3, delay + 500, 0, life, {220, 220, 0}, 1.0f, pool);
}

void EmitMonsterDeath(float x, float y, TParticlePackage* pool) {
  // Two explosions, the smaller one 200 ms later, plus a staggered burst whose step of 180 yields
  // just 2 rays.
  EmitExplosion(x, y, 250, 0, 1000, 180, pool);
  EmitStaggeredRingBurst(x, y, 200, 100, 1000, 180, 250, 200, 100, 2, pool);
  EmitExplosion(x, y, 150, 200, 1000, 180, pool);
  // k runs 0..160 inclusive: 161 grey puffs, each started 3 x k ms late, so the last one starts at
  // 480 ms. They end inside an ellipse up to 320 px across and 400 px down or up.
  for (int k = 0; k <= 160; ++k) {
    const int v = Rand(150, 200);
    const auto theta = static_cast<float>(Rand(0, 359));
    const float ex = x + CosD(theta) * static_cast<float>(Rand(0, 320));
    const float ey = y + SinD(theta) * static_cast<float>(Rand(0, 400));
    // A turn of -180, -90, 0, 90 or 180 degrees.
    const auto rot2 = static_cast<float>(90 * Rand(-2, 2));
    // The control point on the end point: the smoke shoots out and slows down.
    Curve(Rand(8, 9), x, y, ex, ey, ex, ey, {v, v, v}, {v, v, v}, 1, 0, 0.5f, 3, 0, rot2,
          kBlendAlpha, 3 * k, 4000, pool);
  }
}

void EmitGatherBurst(float x, float y, int r, int g, int b, TParticlePackage* pool) {
  // 72 rays, at 0, 5, ..., 355 degrees. Compared with RingBurst, alpha runs from 0 up to 1 and
  // both scales shrink, 1 to 0.5 and 6 to 0.25. Each ray has its own random start in 0..666 ms.
  for (int angle = 0; angle < 360; angle += 5) {
    const Rgb o = RandomOrange();
    const auto a = static_cast<float>(angle);
    EmitOrbitParticle(0, 7, I(x), I(y), 1, 0, 1, 0, a, a, a, a, r, g, b, o.r, o.g, o.b, 0, 1, 1,
                      0.5f, 6, 0.25f, a - 90, a - 90, kBlendLight, Rand(0, 666), 2000, pool);
  }
}

void EmitStarBurst(float x, float y, TParticlePackage* pool) {
  // All values are drawn once per star before the blend loop, so the two copies share their path,
  // turn, delay and life. That makes 200 particles for 100 stars.
  for (int k = 0; k < 100; ++k) {
    const auto dx = static_cast<float>(Rand(-256, 256));
    const auto dy = static_cast<float>(Rand(450, 600));
    const auto rot2 = static_cast<float>(Rand(-360, 360));
    const int delay = Rand(0, 150);
    const int life = 1000 + Rand(0, 2500);
    // The same star twice: the alpha one gives it body, the light one its shine.
    for (int blend : {kBlendAlpha, kBlendLight}) {
      // With y pointing down, the control point sits half way across and dy / 4 above the start,
      // so each star arcs up before falling 450..600 px.
      Curve(13, x, y, x + dx, y + dy, x + dx / 2, y - dy / 4, kWhite, kWhite, 1, 0, 1, 1.5f, 0,
            rot2, blend, delay, life, pool);
    }
  }
}

void EmitRisingSparkle(float x, float y, TParticlePackage* pool) {
  const auto rise = static_cast<float>(Rand(256, 512));
  // The sparkle waits 1..6 s before it appears, so repeated calls spread out over time.
  const int delay = 1000 + Rand(0, 5000);
  Sparkle(x, y, rise, delay, Rand(2500, 3500), kYellow, pool);
}

void EmitAppearSparkle(float x, float y, TParticlePackage* pool) {
  Sparkle(x, y, 24, Rand(0, 1000), 3000, kYellow, pool);
}

void EmitVanishSparkle(float x, float y, TParticlePackage* pool) {
  // Same as EmitAppearSparkle but rising 32 px and tinted red.
  Sparkle(x, y, 32, Rand(0, 1000), 3000, {255, 0, 0}, pool);
}

void EmitChipSpark(float x, float y, int spread, int life, int delay, TParticlePackage* pool) {
  const auto f = static_cast<float>(Rand(-spread, spread));
  const int sign = Rand(0, 1) ? 1 : -1;
  // The end is spread sideways twice. With spread 20, f is -20..20 and the signed push is 10..20
  // either way, so the total offset is -40..40.
  const float ex = x + f + static_cast<float>(sign * Rand(spread / 2, spread));
  const float ey = y + static_cast<float>(Rand(32, 48));
  const float mx = x + 0.33f * (ex - x);
  // The control point is a third of the way across and 16..24 px above the start, so the spark
  // arcs up before dropping 32..48 px.
  const float my = y - static_cast<float>(Rand(16, 24));
  Curve(5, x, y, ex, ey, mx, my, kWhite, kWhite, 0.25f, 0, 0.5f, 1, 0, 0, kBlendLight, delay, life,
        pool);
  const Rgb c1{Rand(230, 255), Rand(230, 255), Rand(0, 50)};
  Curve(12, x, y, ex, ey, mx, my, c1, kYellow, 1, 0, 0.5f, 2, 0, 0, kBlendLight, delay, life, pool);
}

void EmitHammerSpark(float x, float y, int spread, int life, int delay, TParticlePackage* pool) {
  // Red of 230..255 turning yellow, with scales 1 and 2.
  ToolSpark(x, y, spread, life, delay, 1, 2, {Rand(230, 255), 0, 0}, kYellow, pool);
}

void EmitPotionSpark(float x, float y, int spread, int life, int delay, TParticlePackage* pool) {
  const Rgb c1{0, Rand(200, 255), 0};
  const Rgb c2{Rand(200, 255), Rand(200, 255), 0};
  ToolSpark(x, y, spread, life, delay, 1, 2, c1, c2, pool);
}

void EmitBookSpark(float x, float y, int spread, int life, int delay, TParticlePackage* pool) {
  const Rgb c1{Rand(225, 255), 0, Rand(225, 255)};
  const Rgb c2{0, Rand(225, 255), Rand(225, 255)};
  // Larger than the hammer and potion sparks: the white puff grows to 2 and the glow to 3.
  ToolSpark(x, y, spread, life, delay, 2, 3, c1, c2, pool);
}

void EmitCrossFire(float x, float y, float direction, float distance, int life, int count,
                   int maxDelay, TParticlePackage* pool) {
  const float dirX = CosD(direction), dirY = SinD(direction);
  for (int k = 0; k < count; ++k) {
    const auto phi = static_cast<float>(Rand(0, 360));
    const auto q = static_cast<float>(Rand(-24, 24));
    // q may be negative, so the start lands anywhere within 24 px of (x, y).
    const float sx = x + CosD(phi) * q, sy = y + SinD(phi) * q;
    const float reach = distance * Rnd(0.85f, 1.0f);
    const float ex = sx + dirX * reach, ey = sy + dirY * reach;
    // Control points pushed to opposite sides of the way make the flame snake.
    const auto push = static_cast<float>(Rand(20, 30) * (Rand(0, 1) ? 1 : -1));
    // (-dirY, dirX) is the unit vector perpendicular to the heading, so push moves the control
    // points sideways from the flame's line.
    const float px = -dirY * push, py = dirX * push;
    const float m1x = sx + (ex - sx) * 0.3f + px, m1y = sy + (ey - sy) * 0.3f + py;
    const float m2x = sx + (ex - sx) * 0.66f - px, m2y = sy + (ey - sy) * 0.66f - py;
    const int t = Rand(200, 250);
    // Deep red or orange at brightness t, both heading to yellow (t, t, 0).
    const Rgb c1 = Rand(0, 1) ? Rgb{t, 0, 0} : Rgb{t, t / 2, 0};
    const auto rot2 = static_cast<float>(Rand(-360, 360));
    Cubic(9, sx, sy, ex, ey, m1x, m1y, m2x, m2y, c1, {t, t, 0}, 1, 0, 0.3f, 1.7f, 0, rot2,
          kBlendLight, Rand(0, maxDelay), life, pool, 1);
  }
}

void EmitBombTrail(float x, float y, float size, int delay, int life, TParticlePackage* pool) {
  // The puff starts within 20% of size from (x, y) on each axis and stays there, because start,
  // end and control coincide.
  const float px = x + Rnd(-0.2f, 0.2f) * size;
  const float py = y + Rnd(-0.2f, 0.2f) * size;
  const auto orange = [] { return Rgb{Rand(200, 250), Rand(130, 170), Rand(35, 60)}; };
  const auto yellow = [] { return Rgb{Rand(200, 250), Rand(200, 250), 0}; };
  const int roll = Rand(1, 10);  // red 5 in 10, orange 3 in 10, yellow 2 in 10
  const Rgb c1 = roll <= 5 ? Rgb{Rand(180, 220), 0, 0} : roll <= 8 ? orange() : yellow();
  const int last = Rand(0, 2);
  const Rgb c2 = last == 0 ? orange() : last == 1 ? yellow() : Rgb{Rand(150, 250), 0, 0};
  const float s2 = Rnd(0.5f, 1.0f) * size;
  const auto rot1 = static_cast<float>(Rand(-90, 90));
  // The end turn is 270..450 against a start of -90..90, so each puff spins 180 to 540 degrees.
  const auto rot2 = static_cast<float>(Rand(-90, 90) + 360);
  Curve(Rand(9, 10), px, py, px, py, px, py, c1, c2, 1, 0, 0.5f, s2, rot1, rot2, kBlendLight, delay,
        life, pool);
}

void EmitWaterSparkle(float x, float y, int delay, int life, TParticlePackage* pool) {
  // Nudges x by up to a pixel so drops at one spot do not stack; the drop itself never moves.
  const float px = x + static_cast<float>(Rand(-1, 1));
  Drop(px, y, px, y, px, y, 0.25f, 0.35f, delay, life, pool);
}

void EmitFallingDropSmall(float x, float y, float endX, float fall, int delay, int life,
                          TParticlePackage* pool) {
  const float px = x + static_cast<float>(Rand(-1, 1));
  // The control point sits on the start, so the drop curves from x over to endX while it falls.
  Drop(px, y, endX, y + fall, px, y, 0.25f, 0.35f, delay, life, pool);
}

void EmitFallingDropLarge(float x, float y, float endX, float fall, int delay, int life,
                          TParticlePackage* pool) {
  const float px = x + static_cast<float>(Rand(-1, 1));
  Drop(px, y, endX, y + fall, px, y, 0.5f, 1, delay, life, pool);
}

void EmitCurvedDropSmall(float x, float y, float x2, float y2, float mx1, float my1, float mx2,
                         float my2, int delay, int life, TParticlePackage* pool) {
  Cubic(3, x + static_cast<float>(Rand(-1, 1)), y, x2, y2, mx1, my1, mx2, my2, kCyan, kWhite, 1, 0,
        0.25f, 0.35f, 0, 0, kBlendLight, delay, life, pool);
}

void EmitCurvedDropLarge(float x, float y, float x2, float y2, float mx1, float my1, float mx2,
                         float my2, int delay, int life, TParticlePackage* pool) {
  Cubic(3, x + static_cast<float>(Rand(-1, 1)), y, x2, y2, mx1, my1, mx2, my2, kCyan, kWhite, 1, 0,
        0.5f, 1, 0, 0, kBlendLight, delay, life, pool);
}

void EmitFountainDrop(float x, float y, float height, float reach, int delay, int life,
                      TParticlePackage* pool) {
  const float px = x + static_cast<float>(Rand(-1, 1));
  const auto theta = static_cast<float>(Rand(0, 360));
  // cos(theta) scales the horizontal offset, so the landing point is anywhere from reach + 5 left
  // to reach + 5 right, on the start's height.
  const float ex = x + (reach + static_cast<float>(Rand(-5, 5))) * CosD(theta);
  const float my = y - height + static_cast<float>(Rand(-5, 5));
  // The control point halfway across and height (plus or minus 5) above the start throws the drop
  // up in an arc and back down.
  Drop(px, y, ex, y, (px + ex) / 2, my, 0.25f, 0.35f, delay, life, pool);
}

void EmitFlame(float x, float y, int life, float size, TParticlePackage* pool) {
  // s is -32..32 times size. The two control points get opposite offsets, one level with the base
  // and one 16 x size up, so the flame bends both ways while rising 64 x size.
  const float s = Rnd(-32, 32) * size;
  const float side = Rand(0, 1) ? 1.0f : -1.0f;
  const Rgb c1{Rand(200, 255), 0, 0};
  const Rgb c2{Rand(200, 255), Rand(100, 150), 0};
  const auto rot2 = static_cast<float>(Rand(-360, 360));
  Cubic(9, x, y, x, y - 64 * size, x + side * s, y, x - side * s, y - 16 * size, c1, c2, 0.5f, 0,
        size, 1.5f * size, 0, rot2, kBlendLight, 0, life, pool);
}

void EmitFlowDrop(float x, float y, float x2, float y2, int size, int brightness, float alpha,
                  int delay, int life, TParticlePackage* pool) {
  // Start and end scale of the large, small and tiny drop.
  constexpr float kScale[3][2] = {{0.5f, 1}, {0.25f, 0.35f}, {0.15f, 0.2f}};
  // Out-of-range sizes take the nearest row (size 5 draws the tiny drop), and brightness is
  // clamped the same way.
  const int s = std::clamp(size, 0, 2);
  const int v = Clamp255(brightness);
  const Rgb c{v, v, v};
  // The control point at the midpoint keeps the route straight.
  Curve(3, x, y, x2, y2, (x + x2) / 2, (y + y2) / 2, c, c, alpha, 0, kScale[s][0], kScale[s][1], 0,
        0, kBlendLight, delay, life, pool);
}

void EmitHearthFlame(float x, float y, float x2, float y2, int r, int g, int b, float size,
                     int delay, int life, TParticlePackage* pool) {
  const Rgb c1{Clamp255(r), Clamp255(g), Clamp255(b)};
  // For example, (255, 200, 100) fades to (255, 100, 0).
  const Rgb c2{c1.r, c1.g / 2, 0};  // cooling toward red as it rises
  // A control point pushed to one side makes the flame sway.
  const float sway = Rnd(-12, 12) * size;
  const auto rot2 = static_cast<float>(Rand(-180, 180));
  Curve(Rand(9, 10), x, y, x2, y2, (x + x2) / 2 + sway, (y + y2) / 2, c1, c2, 1, 0, 0.6f * size,
        1.2f * size, 0, rot2, kBlendLight, delay, life, pool);
}

void EmitSmokePuff(float x, float y, float x2, float y2, int delay, int life,
                   TParticlePackage* pool) {
  constexpr Rgb kSoot{0, 0, 0};
  const auto rot1 = static_cast<float>(Rand(0, 360));
  // Picture 8 or 11 with even odds. It fades in to 0.35, drawn with alpha blending so it darkens
  // the scene. It grows from 0.5 to 1.5 and turns up to 90 degrees either way from a random start.
  TParticle* p = Curve(Rand(0, 1) ? 8 : 11, x, y, x2, y2, x, (y + y2) / 2, kSoot, kSoot, 0, 0.35f,
                       0.5f, 1.5f, rot1, rot1 + Rnd(-90, 90), kBlendAlpha, delay, life, pool);
  if (p) p->isAlphaBack = 1;
}

void EmitGlint(float x, float y, int r, int g, int b, int delay, int life, TParticlePackage* pool) {
  const Rgb c{Clamp255(r), Clamp255(g), Clamp255(b)};
  // Stays in place, growing from 0.3 to full scale while turning a quarter turn.
  TParticle* p =
      Curve(14, x, y, x, y, x, y, c, c, 0, 1, 0.3f, 1, 0, 90, kBlendLight, delay, life, pool);
  if (p) p->isAlphaBack = 1;
}

void EmitTwinkleStar(float x, float y, int delay, int life, TParticlePackage* pool) {
  // Stays in place, fading in to 1 and growing from 0.2 to 0.5; isAlphaBack is set only when the
  // emitter returned a particle.
  TParticle* p = Curve(13, x, y, x, y, x, y, kWhite, kWhite, 0, 1, 0.2f, 0.5f, 0, 0, kBlendLight,
                       delay, life, pool);
  if (p) p->isAlphaBack = 1;
}
