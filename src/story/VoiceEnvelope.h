#pragma once
// How loud a voice line is over its length, in short steps: the portrait's mouth follows
// it, shut in the pauses between words and wide on the loud syllables.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TVoiceEnvelope {
  int stepMs = 50;
  std::vector<float> level;  // 0..1 per step, 1 at the loudest step of the line

  // The level at ms into the line; 0 outside it.
  float At(int ms) const;
};
using TVoiceEnvelopeRef = std::shared_ptr<const TVoiceEnvelope>;

// The RMS of each step of interleaved 16-bit samples, scaled so that the loudest step
// is 1. Null for no samples or a bad format.
TVoiceEnvelopeRef MakeVoiceEnvelope(const std::vector<int16_t>& pcm, int channels, int rate,
                                    int stepMs = 50);
// Decodes an Ogg Vorbis voice file and makes its envelope; null when it cannot be read.
TVoiceEnvelopeRef LoadVoiceEnvelope(const std::string& path);
