/*
 * Voice loudness envelopes: LoadVoiceEnvelope decodes an Ogg Vorbis file to 16-bit samples, and
 * MakeVoiceEnvelope reduces them to one normalised RMS level per step. At looks up the level for a
 * time in the line.
 */
#include "story/VoiceEnvelope.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Files.h"
#include "platform/Vorbis.h"

float TVoiceEnvelope::At(int ms) const {
  if (ms < 0 || stepMs <= 0) return 0;
  // With stepMs 50, ms 120 reads step 2; any time past the last step gives 0.
  size_t i = static_cast<size_t>(ms / stepMs);
  return i < level.size() ? level[i] : 0.0f;
}

TVoiceEnvelopeRef MakeVoiceEnvelope(const std::vector<int16_t>& pcm, int channels, int rate,
                                    int stepMs) {
  if (pcm.empty() || channels <= 0 || rate <= 0 || stepMs <= 0) return nullptr;
  auto env = std::make_shared<TVoiceEnvelope>();
  env->stepMs = stepMs;
  // Leftover samples that do not fill a whole frame are ignored.
  size_t frames = pcm.size() / static_cast<size_t>(channels);
  // At 44100 Hz and 50 ms, a step holds 2205 frames. The max keeps a step at one frame or more, so
  // the loop always advances.
  size_t perStep = std::max<size_t>(1, static_cast<size_t>(rate) * stepMs / 1000);
  float loudest = 0;
  for (size_t start = 0; start < frames; start += perStep) {
    // The last step may be shorter, and its mean is taken over its own sample count.
    size_t end = std::min(frames, start + perStep);
    double sum = 0;
    for (size_t f = start; f < end; ++f) {
      for (int c = 0; c < channels; ++c) {
        double s = pcm[f * channels + c] / 32768.0;
        sum += s * s;
      }
    }
    float rms = static_cast<float>(std::sqrt(sum / static_cast<double>((end - start) * channels)));
    env->level.push_back(rms);
    loudest = std::max(loudest, rms);
  }
  // An all-silent line stays at 0 instead of being divided by 0.
  if (loudest > 0) {
    for (float& l : env->level) l /= loudest;
  }
  return env;
}

TVoiceEnvelopeRef LoadVoiceEnvelope(const std::string& path) {
  plat::VorbisInfo info;
  std::vector<int16_t> pcm;
  std::string why;
  if (!plat::DecodeVorbis(plat::ResolvePath(path), &info, &pcm, &why)) return nullptr;
  return MakeVoiceEnvelope(pcm, info.channels, info.rate);
}
