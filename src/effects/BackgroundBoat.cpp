/*
 * Drives a picture that rocks and bobs. Load sets the turning handle and starts two separate
 * swings at random points, heading for random ends. Update steps each swing toward its end and
 * turns it back on arrival. Draw turns the two swing values through a sine into a rotation and a
 * lift. The swing state lives in the object's own fields, so the boat moves only while Update runs
 * each frame.
 */
#include "effects/BackgroundBoat.h"

#include "data/Approach.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

// A swing starts at a random point 0..1 heading for a random end.
void StartSwing(float& value, float& target) {
  plat::Random& rnd = plat::Looks();
  value = rnd.Float01();
  target = rnd.Int(0, 1) ? 1.0f : -1.0f;
}

void StepSwing(float& value, float& target, float speed) {
  value = ApproachValue(value, target, speed);
  // Once the value has reached its end, the end flips sign, so the next steps carry the swing back
  // toward the other end.
  if (value == target) target = -target;
}

}  // namespace

int TBackgroundBoat::LoadData(const TBlockFileRef& block, const std::string&) {
  HandleX = static_cast<float>(BlockInt(block, "Handle", 0));
  HandleY = static_cast<float>(BlockInt(block, "Handle", 1));
  AngleAmp = BlockFloat(block, "Angle", 0);
  AngleSpeed = BlockFloat(block, "Angle", 1);
  JumpAmp = BlockFloat(block, "Jump", 0);
  JumpSpeed = BlockFloat(block, "Jump", 1);
  return 0;
}

int TBackgroundBoat::Load() {
  Img = Url.empty() ? nullptr : LoadPicture(Url, kBackgroundSpriteFlags);
  // The handle is set before any drawing, so the rotation in Draw turns the picture about that
  // point.
  if (Img) plat::Gfx().SetImageHandle(*Img, HandleX, HandleY);
  StartSwing(AngleValue, AngleTarget);
  StartSwing(JumpValue, JumpTarget);
  return 0;
}

int TBackgroundBoat::Free() {
  Img.reset();
  return 0;
}

int TBackgroundBoat::Update() {
  StepSwing(AngleValue, AngleTarget, AngleSpeed);
  StepSwing(JumpValue, JumpTarget, JumpSpeed);
  return 0;
}

// At a value of 1 the full amplitude applies, while at 0.5 only sin 45° ≈ 0.71 of it does, so the
// angle changes least per step near the ends.
float TBackgroundBoat::Rotation() const { return SinD(90 * AngleValue) * AngleAmp; }
float TBackgroundBoat::Lift() const { return SinD(90 * JumpValue) * JumpAmp; }

int TBackgroundBoat::Draw() {
  if (!Img) return 0;
  plat::Graphics& g = plat::Gfx();
  SetDrawState(BackgroundAlpha);
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetRotation(Rotation());
  // Subtracting the lift draws the boat higher while the jump swing is positive.
  g.DrawImage(*Img, Dim.x, Dim.y - Lift());
  return 0;
}
