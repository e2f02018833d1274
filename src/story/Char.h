#pragma once
// One portrait of a character on screen: it breathes through its idle animation, blinks
// now and then, and moves its lips while its voice plays.

#include <memory>

#include "story/VoiceEnvelope.h"

class TCharacter;

class TChar {
 public:
  virtual ~TChar() = default;

  TCharacter* Character = nullptr;
  int LipsFrame = 0;   // 0 closed, 1 "LIPSA", 2 "LIPSE", 3 "LIPSU"
  int LipsTime = 0;    // ms: the next mouth change
  int EyesTime = 0;    // ms: the next blink or opening
  int EyesSwitch = 0;  // 1 while the eyes are closed
  int isTalking = 0;
  int TalkingTime = 0;  // ms: when the lips stop
  float Anim = 0;       // phase 0..1 of the breath
  int Mirrored = 0;     // drawn turned round, so that it looks toward the other speaker
  // The loudness of the voice being spoken, when known: the mouth then follows it
  // instead of cycling through its shapes.
  TVoiceEnvelopeRef Envelope;
  int TalkStart = 0;  // ms: when the voice began

  virtual void OnDraw() {}
  virtual void Draw(float x, float y, int side, float scale, float alpha);
  virtual void UpdateLips();
  virtual void UpdateEyes();
  virtual void Update();
  virtual void Reset();
  virtual void StopLips();
  virtual void StartLips(int ms);
  // As StartLips, with the voice's loudness for the mouth to follow (null: cycle).
  void StartLips(int ms, TVoiceEnvelopeRef envelope);
};

// A new portrait of the character with this id; its Character is null when no character
// has the id (the portrait then draws nothing).
std::unique_ptr<TChar> CreateChar(int id);
