/*
 * Drops a destroyed chip's picture off the board under gravity. Each update adds 0.2 per frame
 * unit to the fall speed, capped at 18, and moves the picture by ax sideways. Once the picture
 * passes the bottom of the frame by a chip's height while moving down, Repulse bounces it up at
 * half speed and starts it spinning. A bounce slower than 4 also sets the fade target to 0. The
 * drop dies when that fade completes.
 */
#include "match3/M3Drop.h"

#include "data/Approach.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Random.h"

int TM3Drop::update() {
  if (dead) return 1;
  if (!obj) {
    dead = true;
    return 1;
  }
  const float d = myM3Game->Delta;
  // Read before the step, so reaching dAlpha ends the drop only when it was fading down; a fade up
  // never kills it.
  const bool fadingOut = Alpha > dAlpha;
  Alpha = StepToward(Alpha, dAlpha, 0.05f * d);
  if (fadingOut && Alpha == dAlpha) {
    dead = true;
    return 1;
  }
  x += ax * d;
  y += speed * d;
  speed += 0.2f * d;
  if (isRotating) rot += RotSpeed * d;
  if (speed > 18) speed = 18;
  // The bottom of the frame plus a chip's height.
  if (speed > 0 && y > plat::kFrameH + 64) Repulse();
  return 0;
}

int TM3Drop::Repulse() {
  isRotating = 1;
  RotSpeed = plat::Looks().Float(1, 2) * (plat::Looks().Int(0, 1) ? 1.0f : -1.0f);
  // Checked before the reversal. An impact at speed 3 bounces at -1.5 and starts fading out, while
  // one at 18 bounces at -9 and stays visible.
  if (speed < 4) dAlpha = 0;
  speed = -speed * 0.5f;
  return 0;
}

int TM3Drop::draw() {
  if (!obj || dead) return 0;
  plat::Graphics& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetRotation(rot);
  g.SetAlpha(Alpha);
  // Draw stores the current alpha and restores it before drawing the picture, so the SetAlpha
  // above is what the picture uses.
  const_cast<TM3ChipData*>(obj)->Draw(x, y, 0);
  g.SetRotation(0);
  g.SetAlpha(1);
  return 0;
}
