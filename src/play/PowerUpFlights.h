#pragma once
// The flights of the power-ups. Each only shows something the engine keeps the time of:
// a destroyed chip flying into its button (the charge counts when the engine lands it),
// a tool handed back to its button, a shield bomb on its way (the engine drops it on its
// cell), and the book's spell where it was cast. Random looks come from the looks stream.

#include <functional>
#include <memory>

#include "platform/Graphics.h"
#include "play/FlyObject.h"

class TM3ChipData;
class TParticlePackage;
class TPowerUpObj;

// A destroyed chip spinning into the power-up button it charges.
class TFlyCollectChip : public TFlyObject {
 public:
  TFlyCollectChip();
  ~TFlyCollectChip() override;

  const TM3ChipData* Chip = nullptr;  // the kind shown
  TPowerUpObj* Target = nullptr;      // the button it flies to
  float Alpha = 1;
  float Rotation = 0;

  int OnUpdate() override;
  int OnDraw() override;
};

// From (x, y) to the target's glow centre in flightMs.
TFlyCollectChip* AddFlyCollectChip(const TM3ChipData* kind, float x, float y, TPowerUpObj* target,
                                   int flightMs);

// A tool the player handed back flying from the pointer to its button; the button is
// ready again when it lands.
class TFlyModeReverser : public TFlyObject {
 public:
  TFlyModeReverser();
  ~TFlyModeReverser() override;

  int PwrId = 0;       // the button it returns to
  plat::ImageRef img;  // the tool's pointer picture
  float Alpha = 1;

  int OnUpdate() override;
  int OnDraw() override;
  int OnDestroy() override;

  // Run on arrival with PwrId (the level screen makes the button ready).
  static std::function<void(int)> OnArrive;
};

TFlyModeReverser* AddFlyModeReverser(int pwrId, const plat::ImageRef& img, float fromX, float fromY,
                                     const TPowerUpObj& button);

// A shield bomb arcing from its button to a chip, trailing flames.
class TFlyBomb : public TFlyObject {
 public:
  TFlyBomb();
  ~TFlyBomb() override;

  int PartTime = 0;  // game-clock ms of the next flame puff
  float Alpha = 0;
  TParticlePackage* Trail = nullptr;  // where the flames go (the screen's second pool)

  int OnUpdate() override;
  int OnDraw() override;

  static constexpr int kTrailMs = 50;
};

// Leaves (fromX, fromY) delayMs from now and reaches (toX, toY) flightMs later.
TFlyBomb* AddFlyBomb(float fromX, float fromY, float toX, float toY, int delayMs, int flightMs,
                     TParticlePackage* trail);

// The book's spell: the book spins and swells where it was cast while green rays stream
// out of it, then fades.
class TFlyTool6Effect : public TFlyObject {
 public:
  TFlyTool6Effect();
  ~TFlyTool6Effect() override;

  plat::ImageRef myimg;  // the book picture, centre-handled
  float Rot1 = 0;        // the angle the rays leave along
  float Rot2 = 0;        // the book's rotation
  float s = 1;           // the book's scale
  float a = 1;           // alpha of the book and of its rays
  int parttime = 0;      // game-clock ms of the next rays

  int OnUpdate() override;
  int OnDraw() override;

  static constexpr int kLifeMs = 2000;
  static constexpr int kRaysMs = 50;
  static constexpr int kRaysPerBurst = 8;
  // The rays' own pool, made once and emptied whenever a spell starts.
  static TParticlePackage& Rays();
};

TFlyTool6Effect* AddFlyTool6Effect(float x, float y, const plat::ImageRef& book);
