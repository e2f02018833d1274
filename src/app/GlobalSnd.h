#pragma once
// The sound manager: the sounds list, effects on their own channels, and the music
// channel with its cross-fade. Updated once a frame by the system step.

#include <memory>
#include <string>
#include <vector>

#include "app/AppSound.h"
#include "data/SoundIds.h"

class GlobalSnd {
 public:
  static std::vector<std::unique_ptr<TAppSound>> SoundList;
  static std::vector<TAppSound*> ActiveSounds;
  static TAppSound* CurrMusic;
  static plat::Channel MusicChannel;
  static float MusicFade;
  static TAppSound* LastMusic;
  static plat::Channel LastMusicChannel;
  static float LastMusicFade;
  static constexpr float FadeInSpeed = 0.05f;
  static constexpr float FadeOutSpeed = 0.05f;

  // Reads the sounds list (unless sound is switched off by its marker file).
  static void Setup();
  static void SetupFromFile(const std::string& path);
  static int LoadSingleSound();
  static void Update();
  static void UpdateCurrMusic();
  static void UpdateLastMusic();
  static void PlaySoundById(int id, float vol = 1.0f);
  static void PlayMusicById(int id);
  static void AddSound(TAppSound* s);
  static void RemoveSound(TAppSound* s);
  static void PlayMusic(TAppSound* s);
  static void HideCurrMusic();
  static void ClearLastMusic();
  static void Click();
  static void PauseAllSounds();
  static void ResumeAllSounds();

  static TAppSound* Find(int id);
  // Plays one of ids at random (the looks stream: it changes nothing in the game).
  static void PlayRandomSound(std::initializer_list<int> ids, float vol = 1.0f);
  // Id of the music for the next level without a monster: in turn 301..305 when the
  // tunable isMusicContinued is set, else one at random.
  static int NextLevelMusicId();
  static void PlayLevelMusic();
  static int LevelMusicCounter;

  // Forgets everything (tests; the game never does).
  static void Reset();
};
