/*
 * Speeches of a dialog: each one loads its voice and that voice's loudness envelope, draws its
 * words in a shared cloud picture, and plays its voice while driving the lips of its side's
 * portrait. Only one voice plays at a time. playing_ points to the talk now speaking, Play stops
 * it first, and a talk that is destroyed or reloads its voice clears the pointer.
 */
#include "story/Talk.h"

#include "app/AppSound.h"
#include "app/TextStyles.h"
#include "app/Tunables.h"
#include "data/DataPaths.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "story/DialogStage.h"

TTalk* TTalk::playing_ = nullptr;

TTalk::TTalk() = default;

TTalk::~TTalk() {
  if (playing_ == this) playing_ = nullptr;
  if (Sound) Sound->Stop();
}

plat::ImageRef& TTalk::Cloud() {
  static plat::ImageRef cloud;
  static bool tried = false;
  if (!tried) {
    tried = true;
    // The cloud is placed by its middle: the positions file gives the cloud's centre.
    cloud = plat::Gfx().LoadImage(plat::ResolvePath(BaseDir + "gfx/gui/dialogs/cloud.png"),
                                  plat::ImgFiltered);
    if (cloud) plat::Gfx().MidHandleImage(*cloud);
  }
  return cloud;
}

void TTalk::Draw(float x, float y, float a, float b) {
  auto& g = plat::Gfx();
  g.SetAlpha(a * b);
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  if (const plat::ImageRef& cloud = Cloud()) g.DrawImage(*cloud, x, y);
  // The words are raised by half their height to sit around y, then shifted by DialogTextMoveX and
  // DialogTextMoveY.
  Text.DrawWithTextClass(x + DialogTextMoveX, y + DialogTextMoveY - Text.Height / 2, TxtBlack18, 1);
}

void TTalk::LoadMySound() {
  if (Sound) Sound->Stop();
  if (playing_ == this) playing_ = nullptr;
  Sound.reset();
  // An empty or missing file leaves Sound null, so Play does nothing.
  if (SoundUrl.empty() || plat::GetFileKind(SoundUrl) != plat::FileKind::File) return;
  Sound.reset(CreateAppSound(SoundUrl, 0, 0));
  // The voice's loudness does not change: worked out the first time the dialog plays.
  if (!Envelope) Envelope = LoadVoiceEnvelope(SoundUrl);
}

void TTalk::Play() {
  StopPlay();
  if (!Sound) return;
  playing_ = this;
  Sound->Play(1.0f, -1.0f, 0.05f);
  // The stage gets the side, the sound's SoundTime and the envelope, so the portrait's lips can
  // follow the voice.
  if (TDialogStage* stage = DialogStage()) stage->Char_StartTalk(Side, Sound->SoundTime, Envelope);
}

void TTalk::StopPlay() {
  if (TDialogStage* stage = DialogStage()) {
    stage->Char_StopTalk(0);
    stage->Char_StopTalk(1);
  }
  // Only the voice in playing_ is stopped, but both portraits are told to stop talking.
  if (playing_ && playing_->Sound) playing_->Sound->Stop();
  playing_ = nullptr;
}
