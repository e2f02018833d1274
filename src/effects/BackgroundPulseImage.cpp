/*
 * Shows a picture whose alpha follows a pulsar. Load makes the pulsar at the "Pulse" speed, and
 * Update steps it once a frame. Draw sets the alpha to base plus pulsar times amount, multiplied
 * by BackgroundAlpha.
 */
#include "effects/BackgroundPulseImage.h"

#include "platform/Platform.h"

int TBackgroundPulseImage::LoadData(const TBlockFileRef& block, const std::string&) {
  PulseBase = BlockFloat(block, "Pulse", 0);
  PulseAmount = BlockFloat(block, "Pulse", 1);
  PulseSpeed = BlockFloat(block, "Pulse", 2);
  return 0;
}

int TBackgroundPulseImage::Load() {
  Img = Url.empty() ? nullptr : LoadPicture(Url, -1);
  Pulsar = CreatePulsar(PulseSpeed, -1);  // from a random end
  return 0;
}

int TBackgroundPulseImage::Free() {
  Img.reset();
  return 0;
}

int TBackgroundPulseImage::Update() {
  Pulsar.Update();
  return 0;
}

int TBackgroundPulseImage::Draw() {
  if (!Img) return 0;
  // For example, base 0.3, amount 0.7 and the pulsar at 0.5 give 0.65 with the background's alpha
  // at 1.
  SetDrawState(PulseAlpha() * BackgroundAlpha);
  plat::Gfx().DrawImage(*Img, Dim.x, Dim.y);
  return 0;
}
