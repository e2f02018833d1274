#pragma once
// One sound effect or music track of the sounds list (or a voice line made on the fly).

#include <string>

#include "platform/Audio.h"

class TAppSound {
 public:
  TAppSound() = default;
  virtual ~TAppSound();

  plat::SoundRef snd;
  plat::Channel chn = 0;
  int id = 0;
  std::string url;
  std::string name;
  int SoundTime = 0;
  int LastTime = 0;
  int TimeInterwal = 50;
  float MyNormalVolume = 1.0f;
  float Vol = 0;
  float dVol = 0;
  float volSpeed = 0;
  int isMusic = 0;
  int isLooped = 0;
  int isLoaded = 0;
  int isPaused = 0;

  virtual void Free();
  virtual void Load();
  virtual void PlayAsMusic(float vol, float dvol, float speed);
  virtual void Play(float vol, float dvol = -1, float speed = 0.05f);
  virtual void Hide(float speed);
  virtual void Resume();
  virtual void Stop();
  virtual void Pause();
  virtual void update();
  virtual void Destroy();
  // The gain of its channel: its own volume under the sound volume, silent while sound
  // is switched off.
  float Gain() const;

  // One message box for all missing sound files of a run; tests reset it.
  static void ResetMissingNotice();
};

// A sound that is not in the sounds list (voice lines), loaded at once.
TAppSound* CreateAppSound(const std::string& path, int looped, int music);

// Hands the settings (SoundVolume, MusicVolume, SoundOn, MusicOn) to every channel that
// plays now, so that a change in the options is heard at once rather than on the next
// frame's fade step: effects take their gain, the music its gain or its pause, and music
// still fading out stops when music is switched off.
void ApplySoundSettings();
