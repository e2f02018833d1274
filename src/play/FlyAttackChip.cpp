/*
 * Builds and draws the chip that flies at the monster. AddFlyAttackChip sets a curve with one
 * control point at the top edge on the chip's side of the screen and hands the arrival callback to
 * the base object. OnUpdate then spins the chip as it flies.
 */
#include "play/FlyAttackChip.h"

#include "data/GameClock.h"
#include "data/Img.h"
#include "data/MathUtil.h"
#include "match3/M3ChipData.h"
#include "platform/Platform.h"
#include "platform/Random.h"

TFlyAttackChip::TFlyAttackChip() = default;
TFlyAttackChip::~TFlyAttackChip() = default;

int TFlyAttackChip::OnUpdate() {
  // Four whole turns (1440 degrees), slow at launch and fastest on landing: Per 0 gives 0 and Per
  // 1 gives 1440.
  Rotation = (1 - SinD(90.0f * (1 - Per))) * 1440.0f;
  return 0;
}

int TFlyAttackChip::OnDraw() {
  TImg* img = Chip ? Chip->GetGFX(0) : nullptr;
  if (!img) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  g.SetRotation(Rotation);
  img->draw(x, y);
  g.SetRotation(0);
  return 0;
}

TFlyAttackChip* AddFlyAttackChip(const TM3ChipData* kind, float x, float y, float tx, float ty,
                                 int flightMs, std::function<void()> onArrive) {
  auto f = std::make_unique<TFlyAttackChip>();
  f->Chip = kind;
  // Up toward the top corner of the chip's side of the board, then down onto the monster.
  int dx = plat::Looks().Int(64, 128);
  // The control point is mirrored across 1024 for the right half: dx 100 puts it at x 100, or at x
  // 924.
  float cx = x <= 512 ? static_cast<float>(dx) : static_cast<float>(1024 - dx);
  f->isReversedSin = 1;
  f->StartTime = GameMilliSecs();
  f->SetLifeTime(flightMs);
  f->SetTrack(x, y, tx, ty, x, y, cx, 0);
  f->SetFunc(std::move(onArrive));
  return static_cast<TFlyAttackChip*>(AddFlyObject(std::move(f)));
}
