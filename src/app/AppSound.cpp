/*
 * Plays one sound through the platform audio, loading it lazily on the first use. Play fades
 * nothing in itself: it sets a start volume, a target and a speed, and registers the sound in
 * GlobalSnd's active list. The per-frame update then steps the volume and drops the sound once its
 * channel ends or it has faded to silence. Music is handed to GlobalSnd::PlayMusic, and the
 * destructor clears every GlobalSnd reference to the sound so that none is left pointing at freed
 * memory.
 */
#include "app/AppSound.h"

#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Settings.h"
#include "data/DataPaths.h"
#include "data/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {
// Shared by all sounds, so a run shows at most one message box for missing files.
bool missingNoticeShown = false;
}  // namespace

void TAppSound::ResetMissingNotice() { missingNoticeShown = false; }

// It also drops the sound as current or fading-out music, stopping those channels.
TAppSound::~TAppSound() {
  // A voice line may be released while it still plays: never leave it in the lists.
  GlobalSnd::RemoveSound(this);
  if (GlobalSnd::CurrMusic == this) {
    GlobalSnd::CurrMusic = nullptr;
    if (GlobalSnd::MusicChannel) plat::Snd().Stop(GlobalSnd::MusicChannel);
    GlobalSnd::MusicChannel = 0;
  }
  if (GlobalSnd::LastMusic == this) {
    if (GlobalSnd::LastMusicChannel) plat::Snd().Stop(GlobalSnd::LastMusicChannel);
    GlobalSnd::ClearLastMusic();
  }
  if (chn) plat::Snd().Stop(chn);
}

// Clearing isLoaded lets the next Load read the file again.
void TAppSound::Free() {
  snd.reset();
  if (chn) {
    if (plat::Snd().Playing(chn) || plat::Snd().Paused(chn)) plat::Snd().Stop(chn);
    chn = 0;
  }
  isLoaded = 0;
}

void TAppSound::Load() {
  if (isLoaded) return;
  // This is set before the checks, so a missing file is reported once per sound; snd stays empty
  // and Play returns early.
  isLoaded = 1;
  std::string path = ExpandPath(url);
  if (!plat::FileExists(path)) {
    // The game goes on without this one sound: it plays nothing.
    LogLine("No Sound file: '%s", path.c_str());
    if (!missingNoticeShown) {
      missingNoticeShown = true;
      plat::Win().MessageBox("Avalorn", "No Sound file: '" + path);
    }
    return;
  }
  path = plat::ResolvePath(path);
  snd = isMusic ? plat::Snd().OpenMusic(path, isLooped != 0)
                : plat::Snd().LoadSound(path, isLooped != 0);
  if (snd) SoundTime = snd->lengthMs;
}

void TAppSound::PlayAsMusic(float, float, float) {
  Load();
  LogLine("Play music - %d", id);
  GlobalSnd::PlayMusic(this);
}

// A dvol of -1 means the target equals the start volume, so there is no fade; a start and target
// of 0 play nothing.
void TAppSound::Play(float vol, float dvol, float speed) {
  if (dvol == -1) dvol = vol;
  Vol = vol;
  dVol = dvol;
  volSpeed = speed;
  if (vol == 0 && dvol == 0) return;
  if (isMusic) {
    PlayAsMusic(vol, dvol, speed);
    return;
  }
  if (SoundVolume == 0 || SoundOn == 0) return;
  // Throttle: with the default 50 ms, a play at 1000 ms blocks further plays until 1050 ms.
  if (TimeInterwal != 0) {
    int now = GameMilliSecs();
    if (now < LastTime) return;
    LastTime = now + TimeInterwal;
  }
  Load();
  if (!snd) return;
  // chn keeps only the newest channel of this sound.
  plat::Channel c = plat::Snd().Play(snd, Gain(), false);
  if (!c) return;
  chn = c;
  GlobalSnd::AddSound(this);
}

void TAppSound::Hide(float speed) {
  dVol = 0;
  volSpeed = speed;
}

void TAppSound::Resume() {
  if (isPaused && chn) {
    plat::Snd().Resume(chn);
    isPaused = 0;
  }
}

void TAppSound::Stop() {
  isPaused = 0;
  if (chn && plat::Snd().Playing(chn)) plat::Snd().Stop(chn);
}

void TAppSound::Pause() {
  if (!isPaused && chn && plat::Snd().Playing(chn)) {
    isPaused = 1;
    plat::Snd().Pause(chn);
  }
}

// Called each frame for an active sound; it ends the sound once the channel has neither playing
// nor paused state.
void TAppSound::update() {
  if (!chn) {
    Destroy();
    return;
  }
  if (!plat::Snd().Playing(chn) && !plat::Snd().Paused(chn)) {
    Destroy();
    return;
  }
  // A plain step: the sound stops on the frame it reaches 0.
  Vol = StepToward(Vol, dVol, volSpeed * Delta);
  plat::Snd().SetVolume(chn, Gain());
  if (Vol == 0 && dVol == 0) {
    plat::Snd().Stop(chn);
    Destroy();
  }
}

// For example, Vol 0.5 × SoundVolume 0.8 × MyNormalVolume 1 gives 0.4.
float TAppSound::Gain() const { return SoundOn ? Vol * SoundVolume * MyNormalVolume : 0.0f; }

// This forgets the channel without stopping it.
void TAppSound::Destroy() {
  chn = 0;
  GlobalSnd::RemoveSound(this);
}

// The caller owns the returned sound.
TAppSound* CreateAppSound(const std::string& path, int looped, int music) {
  auto* s = new TAppSound();
  s->url = path;
  s->isLooped = looped;
  s->isMusic = music;
  s->Load();
  return s;
}

void ApplySoundSettings() {
  auto& a = plat::Snd();
  for (TAppSound* s : GlobalSnd::ActiveSounds) {
    if (s->chn) a.SetVolume(s->chn, s->Gain());
  }
  if (GlobalSnd::CurrMusic && GlobalSnd::MusicChannel) {
    plat::Channel ch = GlobalSnd::MusicChannel;
    if (MusicOn) {
      // Music gain uses the fade and MusicVolume, not SoundVolume or MyNormalVolume.
      a.SetVolume(ch, GlobalSnd::MusicFade * GlobalSnd::CurrMusic->Vol * MusicVolume);
      if (a.Paused(ch)) a.Resume(ch);
    } else if (a.Playing(ch)) {
      a.Pause(ch);
    }
  }
  if (GlobalSnd::LastMusic && GlobalSnd::LastMusicChannel) {
    if (MusicOn) {
      a.SetVolume(GlobalSnd::LastMusicChannel,
                  GlobalSnd::LastMusicFade * GlobalSnd::LastMusic->Vol * MusicVolume);
    } else {
      a.Stop(GlobalSnd::LastMusicChannel);
      GlobalSnd::ClearLastMusic();
    }
  }
}
