/*
 * Animates one on-screen portrait of a shared character. Update advances the lip and blink timers
 * from the game clock, and Draw pushes the eye and mouth state into the character's vectors,
 * advances the breathing phase and draws. StartLips opens a talk window of a given length, in
 * which the mouth either cycles through its shapes or follows a loudness envelope.
 */
#include "story/Char.h"

#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/AppVectorObj.h"
#include "story/Character.h"

namespace {
constexpr int kLipsStepMs = 250;      // a mouth shape of the plain cycle
constexpr int kEnvelopeStepMs = 100;  // how often a mouth following a voice changes
constexpr int kBlinkMs = 250;         // eyes closed
constexpr int kFirstBlinkMs = 3000;

// The mouth for a loudness: shut in the pauses, round when soft, wide when loud.
int MouthForLevel(float level) {
  // Example: 0.3 gives shape 3 and 0.8 gives shape 1.
  if (level < 0.12f) return 0;
  if (level < 0.4f) return 3;
  if (level < 0.7f) return 2;
  return 1;
}
}  // namespace

void TChar::Draw(float x, float y, int side, float scale, float alpha) {
  if (!Character) return;
  Character->EnsureLoaded();
  auto& g = plat::Gfx();
  float s = scale * Character->MyScale;
  // A negative x scale mirrors the portrait.
  g.SetScale(Mirrored ? -s : s, s);
  g.SetRotation(0);
  g.SetAlpha(alpha);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  if (EyesSwitch == 1) {
    Character->EyesDown();
  } else {
    Character->EyesUp();
  }
  Character->ShowLips(LipsFrame);
  // One breath goes 0 -> 1 -> 0 over the phase.
  if (Character->Obj) Character->Obj->SetCurrAnimInd(0, SinD(180.0f * Anim));
  Anim += 0.001f * Delta;
  if (Anim > 1) Anim = 0;
  OnDraw();
  Character->Draw(x, y, side);
  Character->UpdateEDIT(side);
  g.SetScale(1, 1);
}

void TChar::UpdateLips() {
  int now = GameMilliSecs();
  if (!isTalking) {
    // Outside a talk, the mouth shuts once the current shape's time has run out.
    if (now >= LipsTime) LipsFrame = 0;
    return;
  }
  if (now >= TalkingTime) {
    StopLips();
    return;
  }
  if (now < LipsTime) return;
  if (Envelope) {
    LipsTime = now + kEnvelopeStepMs;
    // The envelope is read at the time elapsed since the talk began.
    LipsFrame = MouthForLevel(Envelope->At(now - TalkStart));
  } else {
    LipsTime = now + kLipsStepMs;
    // Without an envelope, the shapes run 1, 2, 3, 0 and so on, one every 250 ms.
    LipsFrame = (LipsFrame + 1) % 4;
  }
}

void TChar::UpdateEyes() {
  int now = GameMilliSecs();
  if (now < EyesTime) return;
  EyesSwitch = 1 - EyesSwitch;
  // The eyes toggle: a closing lasts kBlinkMs, and an opening lasts 2500 ms plus Looks().Int(500,
  // 1000).
  EyesTime = EyesSwitch ? now + kBlinkMs : now + 2500 + plat::Looks().Int(500, 1000);
}

void TChar::Update() {
  UpdateLips();
  UpdateEyes();
}

void TChar::Reset() {
  EyesSwitch = 0;
  EyesTime = GameMilliSecs() + kFirstBlinkMs;
  LipsFrame = 0;
  isTalking = 0;
}

void TChar::StopLips() {
  isTalking = 0;
  LipsFrame = 0;
  Envelope.reset();
}

void TChar::StartLips(int ms) { StartLips(ms, nullptr); }

void TChar::StartLips(int ms, TVoiceEnvelopeRef envelope) {
  int now = GameMilliSecs();
  TalkStart = now;
  LipsTime = now;  // the mouth opens with the first sound
  TalkingTime = now + ms;
  isTalking = 1;
  Envelope = std::move(envelope);
}

std::unique_ptr<TChar> CreateChar(int id) {
  auto c = std::make_unique<TChar>();
  c->Character = FindCharacter(id);
  return c;
}
