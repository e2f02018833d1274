/*
 * Opens Ogg Vorbis files through vorbisfile, either to read only their header fields (ProbeVorbis)
 * or to decode every sample into one interleaved 16-bit buffer (DecodeVorbis). Both go through
 * OpenVorbis and Fill, then refuse anything but one or two channels with a positive rate.
 * DecodeVorbis replaces the header's length with one counted from the samples it decoded.
 * ReportBadSound keeps a process-wide set of paths under a mutex, so each path's problem is
 * printed once.
 */
#include "platform/Vorbis.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <mutex>
#include <set>

#include "platform/Files.h"

namespace plat {

namespace {
bool OpenVorbis(const std::string& path, OggVorbis_File* vf, std::string* why) {
  // The path is resolved and checked before decoding, so a missing file reports "not found" rather
  // than a decoder error.
  std::string real = ResolvePath(path);
  if (GetFileKind(real) != FileKind::File) {
    *why = "not found";
    return false;
  }
  if (ov_fopen(real.c_str(), vf) != 0) {
    *why = "not an Ogg Vorbis file";
    return false;
  }
  return true;
}

void Fill(OggVorbis_File* vf, VorbisInfo* info) {
  vorbis_info* vi = ov_info(vf, -1);
  info->channels = vi ? vi->channels : 0;
  info->rate = vi ? static_cast<int>(vi->rate) : 0;
  // A zero or negative total (an error code) leaves the length at 0.
  double t = ov_time_total(vf, -1);
  info->lengthMs = t > 0 ? static_cast<int>(t * 1000.0) : 0;
}
}  // namespace

bool ProbeVorbis(const std::string& path, VorbisInfo* info, std::string* why) {
  OggVorbis_File vf;
  if (!OpenVorbis(path, &vf, why)) return false;
  Fill(&vf, info);
  ov_clear(&vf);
  if (info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    *why = "unsupported channel layout";
    return false;
  }
  return true;
}

bool DecodeVorbis(const std::string& path, VorbisInfo* info, std::vector<int16_t>* pcm,
                  std::string* why) {
  OggVorbis_File vf;
  if (!OpenVorbis(path, &vf, why)) return false;
  Fill(&vf, info);
  if (info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    ov_clear(&vf);
    *why = "unsupported channel layout";
    return false;
  }
  pcm->clear();
  char buf[16384];
  int section = 0;
  for (;;) {
    // The arguments ask for little-endian, 2-byte, signed samples; n counts bytes.
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n == 0) break;
    // OV_HOLE marks a gap in the data, and decoding goes on past it.
    if (n == OV_HOLE) continue;
    if (n < 0) {
      ov_clear(&vf);
      *why = "damaged audio data";
      return false;
    }
    const auto* s = reinterpret_cast<const int16_t*>(buf);
    pcm->insert(pcm->end(), s, s + n / 2);
  }
  ov_clear(&vf);
  if (pcm->empty()) {
    *why = "no audio data";
    return false;
  }
  // Example: 88200 stereo samples at 44100 Hz give 88200 / 2 * 1000 / 44100 = 1000 ms; the 64-bit
  // cast keeps the multiply by 1000 from overflowing on long files.
  info->lengthMs =
      static_cast<int>(static_cast<int64_t>(pcm->size()) / info->channels * 1000 / info->rate);
  return true;
}

void ReportBadSound(const std::string& path, const std::string& why) {
  static std::mutex m;
  static std::set<std::string> reported;
  std::lock_guard<std::mutex> lock(m);
  // insert reports true only the first time a path is seen.
  if (reported.insert(path).second)
    std::fprintf(stderr, "Sound %s: %s\n", path.c_str(), why.c_str());
}

}  // namespace plat
