#pragma once
// The sound manager: the sounds list, effects on their own channels, and the music
// channel with its cross-fade. Updated once a frame by the system step.

#include <memory>
#include <string>
#include <vector>

#include "app/AppSound.h"

// Ids of the sounds and tracks the game plays (the sounds list defines them).
enum SoundId : int {
  SND_OBSTACLE_LIGHT = 1,
  SND_OBSTACLE_HEAVY = 2,
  SND_CHIP_LAND = 3,     // with 21 and 22
  SND_CHIP_DESTROY = 4,  // with 23 and 24, at 0.3
  SND_POWERUP_CHIP = 6,
  SND_MONSTER_HIT = 8,
  SND_CLICK = 9,
  SND_BOMB = 10,
  SND_LIGHTNING = 11,
  SND_CROSS = 12,
  SND_HAMMER = 13,
  SND_CRYSTAL = 14,
  SND_COLLECT = 16,
  SND_MONSTER_ATTACK = 17,
  SND_SHIELD = 18,
  SND_FLY_TILE_END = 19,
  SND_GO = 20,
  SND_CHIP_LAND_2 = 21,
  SND_CHIP_LAND_3 = 22,
  SND_CHIP_DESTROY_2 = 23,
  SND_CHIP_DESTROY_3 = 24,
  SND_MONSTER_DEFEATED = 27,
  SND_OBSTACLE_CRACK = 28,
  SND_SWAP_MATCH = 29,
  SND_BUILDING_BOUGHT = 30,
  SND_LOST_NO_MOVES = 31,
  SND_LEVEL_WON = 32,
  SND_LOST_ON_TIME = 33,
  SND_COIN = 34,
  MUS_WIN = 103,
  MUS_LOSE = 104,
  MUS_MONSTER = 105,
  MUS_STORY = 106,
  MUS_MAP = 107,
  MUS_MENU = 108,
  MUS_LEVEL_FIRST = 301,
  MUS_LEVEL_LAST = 305,
};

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
