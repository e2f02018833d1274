#pragma once
// One speech of a dialog: its words wrapped for the cloud, its voice, and its side.

#include <memory>
#include <string>

#include "data/FormatedText.h"
#include "platform/Graphics.h"
#include "story/VoiceEnvelope.h"

class TAppSound;

class TTalk {
 public:
  TTalk();
  virtual ~TTalk();

  std::unique_ptr<TAppSound> Sound;  // the voice, or none
  std::string SoundUrl;
  TFormatedText Text;
  int Side = 0;                // 0 left, 1 right
  TVoiceEnvelopeRef Envelope;  // the voice's loudness, for the lips

  // The cloud at (x, y) and the words in it, with alpha a x b.
  virtual void Draw(float x, float y, float a, float b);
  // Loads the voice when its file exists; a missing voice leaves the speech silent.
  virtual void LoadMySound();
  // Starts the voice (after stopping any other) and the lips of this side's portrait.
  virtual void Play();
  // Stops the voice playing now and every portrait's lips.
  static void StopPlay();

  // "gfx/gui/dialogs/cloud.png", loaded on first use.
  static plat::ImageRef& Cloud();

 private:
  static TTalk* playing_;  // the talk whose voice plays now
};
