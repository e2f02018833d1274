/*
 * Turns a chip into a ghost that spirals into a target point while it shrinks and fades.
 * CreateChipFantom reads the start point relative to the target as an angle and a distance, takes
 * the chip's kind, removes the chip from the board and hands the ghost to the engine's fantomList.
 * Each Update advances per by speed times the frame delta. The ghost turns one full circle over
 * the flight while its distance shrinks linearly to zero. Draw scales and fades by the same per
 * and adds a glow that peaks halfway.
 */
#include "match3/M3ChipFantom.h"

#include <cmath>

#include "data/MathUtil.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "platform/Platform.h"

TM3ChipFantom* CreateChipFantom(TM3Game* game, TM3Chip* chip, float x, float y, float tx, float ty,
                                float speed) {
  auto f = std::make_unique<TM3ChipFantom>();
  f->x = x;
  f->y = y;
  f->cx = tx;
  f->cy = ty;
  f->speed = speed;
  // atan2 of the start minus the target, so Update at per 0 puts the ghost back on its start.
  // Example: start (100, 0), target (0, 0) gives Angle 0 and Dist 100; at per 0.25 the angle is 90
  // degrees and the radius 75, so the ghost is at (0, 75).
  f->Angle = RadToDeg(std::atan2(y - ty, x - tx));
  f->Dist = std::hypot(x - tx, y - ty);
  // The kind is read before DestroyNow, so the ghost keeps the chip's picture after the chip is
  // gone.
  f->c = chip->cd;
  chip->DestroyNow();
  TM3ChipFantom* raw = f.get();
  game->fantomList.push_back(std::move(f));
  return raw;
}

int TM3ChipFantom::Update(float delta) {
  // dead is set only on the call after per reached 1, so the frame at per 1 is still drawn, at
  // scale 0 and alpha 0.
  if (per >= 1) {
    dead = true;
    return 1;
  }
  per += speed * delta;
  if (per > 1) per = 1;
  const float a = DegToRad(Angle + 360.0f * per);
  x = cx + std::cos(a) * Dist * (1 - per);
  y = cy + std::sin(a) * Dist * (1 - per);
  return 0;
}

int TM3ChipFantom::Draw(TM3Game* game) {
  if (!c || dead) return 0;
  plat::Graphics& g = plat::Gfx();
  g.SetAlpha(1 - per);
  g.SetScale(1 - per, 1 - per);
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  const_cast<TM3ChipData*>(c)->Draw(std::trunc(x), std::trunc(y), 0);
  if (game && game->ChipLight) {
    // The glow rises with per up to 0.5 at the midpoint, then falls. For example, per 0.75 gives
    // (1 - 0.5) * 0.5 = 0.25, and per 1 gives 0.
    g.SetAlpha(per <= 0.5f ? per : (1 - (per - 0.5f) / 0.5f) * 0.5f);
    g.SetBlend(plat::Blend::Light);
    g.SetScale(1, 1);
    game->ChipLight->draw(x, y);
    g.SetBlend(plat::Blend::Alpha);
  }
  g.SetAlpha(1);
  g.SetScale(1, 1);
  return 0;
}
