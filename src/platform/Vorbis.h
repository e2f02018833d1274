#pragma once
// Ogg Vorbis files: a quick look at a file (does it decode, how long is it) and whole
// decoding to 16-bit PCM. Both audio backends use them.

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct VorbisInfo {
  int channels = 0;
  int rate = 0;
  int lengthMs = 0;
};

// Opens the file to read its header. False with a reason when missing or damaged.
bool ProbeVorbis(const std::string& path, VorbisInfo* info, std::string* why);
// Decodes the whole file to interleaved 16-bit samples.
bool DecodeVorbis(const std::string& path, VorbisInfo* info, std::vector<int16_t>* pcm,
                  std::string* why);

// Prints the one message about a sound file that cannot be used (once per path).
void ReportBadSound(const std::string& path, const std::string& why);

}  // namespace plat
