/*
 * Draws the swap hint as two arrows, one at each chip, pointing along the swap, with a pulsing
 * offset. Set records both positions, the angle and an end time 3000 ms ahead. Draw calls Update
 * on every frame, so the alpha fades in, holds, and fades out once the time passes or the player
 * presses. Draw returns 1 when the fade-out has finished.
 */
#include "match3/SwapHint.h"

#include <cmath>

#include "data/Approach.h"
#include "data/MathUtil.h"
#include "match3/M3Game.h"
#include "platform/Platform.h"

namespace {
// A pulsar: 0 -> 1 -> 0, advanced each time it is read.
float Pulse(float& p, float& dir, float delta) {
  // At a Delta of 1, the value goes from 0 to 1 in 40 reads.
  p += 0.025f * dir * delta;
  if (p >= 1) {
    p = 1;
    dir = -1;
  } else if (p <= 0) {
    p = 0;
    dir = 1;
  }
  // The sine over 0..90 degrees eases the motion near the ends of the pulse.
  return SinD(90.0f * p);
}
}  // namespace

int TSwapHint::Set(TM3Game* game, TM3Chip* a, TM3Chip* b) {
  if (!a || !b) return 0;
  Chip1 = a->Ref();
  Chip2 = b->Ref();
  a->CountDrawPosition();
  b->CountDrawPosition();
  x1 = static_cast<int>(a->actDrawX);
  y1 = static_cast<int>(a->actDrawY);
  x2 = static_cast<int>(b->actDrawX);
  y2 = static_cast<int>(b->actDrawY);
  rot1 = static_cast<int>(
      RadToDeg(std::atan2(static_cast<float>(y2 - y1), static_cast<float>(x2 - x1))));
  rot2 = rot1 + 180;
  Time = game->GameMs + 3000;
  Alpha = 0;
  dAlpha = 1;
  return 0;
}

int TSwapHint::Update(TM3Game* game, bool leftHit) {
  // A press ends the display time, so the hint fades out.
  if (leftHit) Time = 0;
  Alpha = StepToward(Alpha, dAlpha, 0.05f * game->Delta);
  if (game->GameMs > Time) dAlpha = 0;
  // A pair that is neither in the same row nor in the same column is hidden at once.
  if (x1 != x2 && y1 != y2) Alpha = dAlpha = 0;
  return (Alpha == 0 && dAlpha == 0) ? 1 : 0;
}

int TSwapHint::Draw(TM3Game* game, const TImgRef& arrow, bool leftHit) {
  const int done = Update(game, leftHit);
  if (!arrow) return done;
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetAlpha(Alpha);
  const float d = game->Delta;
  const float c1 = CosD(static_cast<float>(rot1));
  const float s1r = SinD(static_cast<float>(rot1));
  const float c2 = CosD(static_cast<float>(rot2));
  const float s2r = SinD(static_cast<float>(rot2));
  const float ax = Pulse(p1, p1Dir, d), ay = Pulse(p1, p1Dir, d);
  const float bx = Pulse(p2, p2Dir, d), by = Pulse(p2, p2Dir, d);
  // For a vertical pair, the arrows are shifted 16 pixels sideways in opposite directions;
  // otherwise they are shifted 16 pixels vertically.
  const bool vertical = (x1 == x2);
  g.SetRotation(static_cast<float>(rot1));
  if (vertical) {
    arrow->draw(x1 + 16 + c1 * ax * 16, y1 + s1r * ay * 16);
  } else {
    arrow->draw(x1 + c1 * ax * 16, y1 + 16 + s1r * ay * 16);
  }
  g.SetRotation(static_cast<float>(rot2));
  if (vertical) {
    arrow->draw(x2 - 16 + c2 * bx * 16, y2 + s2r * by * 16);
  } else {
    arrow->draw(x2 + c2 * bx * 16, y2 - 16 + s2r * by * 16);
  }
  g.SetRotation(0);
  g.SetAlpha(1);
  return done;
}
