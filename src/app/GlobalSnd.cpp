/*
 * Reads sound entries from a block file into SoundList, plays effects by id, and keeps live
 * effects in ActiveSounds for their per-frame update. Music uses two slots: starting a track moves
 * the current one into the Last slot, where it fades out and is stopped, while the new one fades
 * in from silence. SoundOn gates the effects; MusicOn decides whether the music channel plays or
 * is paused.
 */
#include "app/GlobalSnd.h"

#include <algorithm>
#include <cstdio>

#include "app/DeltaTime.h"
#include "app/Markers.h"
#include "app/Settings.h"
#include "app/Tunables.h"
#include "data/BlockFile.h"
#include "data/DataPaths.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"

std::vector<std::unique_ptr<TAppSound>> GlobalSnd::SoundList;
std::vector<TAppSound*> GlobalSnd::ActiveSounds;
TAppSound* GlobalSnd::CurrMusic = nullptr;
plat::Channel GlobalSnd::MusicChannel = 0;
float GlobalSnd::MusicFade = 0;
TAppSound* GlobalSnd::LastMusic = nullptr;
plat::Channel GlobalSnd::LastMusicChannel = 0;
float GlobalSnd::LastMusicFade = 0;
int GlobalSnd::LevelMusicCounter = 1;

void GlobalSnd::Setup() {
  if (MarkerNoSound) return;
  SetupFromFile(BaseDir + "sfx/Sounds.txt");
}

void GlobalSnd::SetupFromFile(const std::string& path) {
  if (!plat::FileExists(path)) return;
  TBlockFileRef file = ReadBlockFile(path);
  if (!file) return;
  for (const TBlockFileRef& b : AllBlocks(file)) {
    if (!EqualsNoCase(b->name, "Sound")) continue;
    auto s = std::make_unique<TAppSound>();
    s->id = TruncToInt(BlockFloat(b, "id"));
    s->url = BlockString(b, "Url");
    s->name = BlockString(b, "Name");
    float v = BlockFloat(b, "Volume");
    // A Volume of 0 counts as full volume 1.
    s->MyNormalVolume = v == 0 ? 1.0f : v;
    s->isMusic = TruncToInt(BlockFloat(b, "isMusic"));
    s->isLooped = TruncToInt(BlockFloat(b, "isLooped"));
    SoundList.push_back(std::move(s));
  }
}

// Loads one not yet loaded effect per call and returns 0; returns 1 once none is left or sound is
// off. Music entries are skipped here.
int GlobalSnd::LoadSingleSound() {
  if (MarkerNoSound) return 1;
  for (auto& s : SoundList) {
    if (!s->isMusic && !s->isLoaded) {
      s->Load();
      return 0;
    }
  }
  return 1;
}

void GlobalSnd::Update() {
  if (CurrMusic) UpdateCurrMusic();
  if (LastMusic) UpdateLastMusic();
  // An update can take the sound out of the list it is walking.
  std::vector<TAppSound*> walk = ActiveSounds;
  for (TAppSound* s : walk) {
    // A sound taken out by an earlier update in this walk is skipped.
    if (std::find(ActiveSounds.begin(), ActiveSounds.end(), s) != ActiveSounds.end()) s->update();
  }
}

void GlobalSnd::UpdateCurrMusic() {
  MusicFade = StepToward(MusicFade, 1.0f, FadeInSpeed * Delta);
  if (!CurrMusic || !MusicChannel) return;
  auto& a = plat::Snd();
  // While music is switched off the channel is paused, and it resumes once music is on again; the
  // volume is the fade times the track's Vol times MusicVolume.
  if (a.Playing(MusicChannel)) {
    if (MusicOn) {
      a.SetVolume(MusicChannel, MusicFade * CurrMusic->Vol * MusicVolume);
    } else {
      a.Pause(MusicChannel);
    }
  } else if (MusicOn) {
    a.Resume(MusicChannel);
  }
}

void GlobalSnd::UpdateLastMusic() {
  LastMusicFade = StepToward(LastMusicFade, 0.0f, FadeOutSpeed * Delta);
  if (!LastMusic || !LastMusicChannel) return;
  auto& a = plat::Snd();
  if (!a.Playing(LastMusicChannel)) return;
  // Once the fade reaches 0 the old track is stopped and the slot emptied; a channel that is not
  // playing is left as it is.
  if (LastMusicFade != 0) {
    a.SetVolume(LastMusicChannel, LastMusicFade * LastMusic->Vol * MusicVolume);
  } else {
    a.Stop(LastMusicChannel);
    ClearLastMusic();
  }
}

TAppSound* GlobalSnd::Find(int id) {
  for (auto& s : SoundList) {
    // With duplicate ids the first listed sound wins.
    if (s->id == id) return s.get();
  }
  return nullptr;
}

void GlobalSnd::PlaySoundById(int id, float vol) {
  // Effects are dropped while sound is off; PlayMusicById has no such check.
  if (!SoundOn) return;
  if (TAppSound* s = Find(id)) s->Play(vol, -1, 0.05f);
}

void GlobalSnd::PlayMusicById(int id) {
  if (TAppSound* s = Find(id)) s->Play(1.0f, -1, 0.05f);
}

void GlobalSnd::PlayRandomSound(std::initializer_list<int> ids, float vol) {
  if (ids.size() == 0) return;
  int i = plat::Looks().Int(0, static_cast<int>(ids.size()) - 1);
  PlaySoundById(*(ids.begin() + i), vol);
}

int GlobalSnd::NextLevelMusicId() {
  // In turn: counter 1 gives 301, and after counter 5 (id 305) it goes back to 1.
  if (!isMusicContinued) return plat::Looks().Int(MUS_LEVEL_FIRST, MUS_LEVEL_LAST);
  int id = 300 + LevelMusicCounter;
  LevelMusicCounter = LevelMusicCounter >= 5 ? 1 : LevelMusicCounter + 1;
  return id;
}

void GlobalSnd::PlayLevelMusic() { PlayMusicById(NextLevelMusicId()); }

void GlobalSnd::AddSound(TAppSound* s) {
  if (!SoundOn) return;
  // Each sound is listed once, and none is listed while sound is off.
  if (std::find(ActiveSounds.begin(), ActiveSounds.end(), s) == ActiveSounds.end()) {
    ActiveSounds.push_back(s);
  }
}

void GlobalSnd::RemoveSound(TAppSound* s) {
  ActiveSounds.erase(std::remove(ActiveSounds.begin(), ActiveSounds.end(), s), ActiveSounds.end());
}

void GlobalSnd::PlayMusic(TAppSound* s) {
  if (CurrMusic) HideCurrMusic();
  CurrMusic = s;
  // Cued paused: it only starts when music is on.
  MusicChannel = s->snd ? plat::Snd().Play(s->snd, 0.0f, true) : 0;
  MusicFade = 0;
  float vol = s->Vol * MusicVolume * MusicFade;
  LogLine("THE VOLUME: %g", vol);
  if (MusicChannel) {
    plat::Snd().SetVolume(MusicChannel, vol);
    if (MusicOn) plat::Snd().Resume(MusicChannel);
  }
}

void GlobalSnd::HideCurrMusic() {
  // A track still fading out is stopped at once, so at most one track fades out while the next
  // fades in.
  if (LastMusic) {
    if (LastMusicChannel) plat::Snd().Stop(LastMusicChannel);
    LastMusicChannel = 0;
    LastMusic = nullptr;
  }
  plat::Win().PollEvents();
  LastMusic = CurrMusic;
  LastMusicChannel = MusicChannel;
  LastMusicFade = MusicFade;
  CurrMusic = nullptr;
  MusicChannel = 0;
}

void GlobalSnd::ClearLastMusic() {
  LastMusicChannel = 0;
  LastMusicFade = 0;
  LastMusic = nullptr;
}

void GlobalSnd::Click() { PlaySoundById(SND_CLICK, 1.0f); }

void GlobalSnd::PauseAllSounds() {
  auto& a = plat::Snd();
  if (MusicChannel && a.Playing(MusicChannel)) a.Pause(MusicChannel);
  if (LastMusicChannel && a.Playing(LastMusicChannel)) a.Pause(LastMusicChannel);
  std::vector<TAppSound*> walk = ActiveSounds;
  for (TAppSound* s : walk) s->Pause();
}

void GlobalSnd::ResumeAllSounds() {
  auto& a = plat::Snd();
  // Music resumes only when music is on; the fading-out track resumes regardless.
  if (MusicChannel && MusicOn) a.Resume(MusicChannel);
  if (LastMusicChannel) a.Resume(LastMusicChannel);
  std::vector<TAppSound*> walk = ActiveSounds;
  for (TAppSound* s : walk) s->Resume();
}

void GlobalSnd::Reset() {
  auto& a = plat::Snd();
  if (MusicChannel) a.Stop(MusicChannel);
  if (LastMusicChannel) a.Stop(LastMusicChannel);
  CurrMusic = nullptr;
  MusicChannel = 0;
  MusicFade = 0;
  ClearLastMusic();
  ActiveSounds.clear();
  SoundList.clear();
  LevelMusicCounter = 1;
  TAppSound::ResetMissingNotice();
}
