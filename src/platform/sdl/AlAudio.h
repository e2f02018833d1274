#pragma once
// OpenAL Soft output: samples decoded whole into buffers, music streamed through a few
// queued buffers refilled once a frame, a fixed pool of sources as channels.

#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace plat {

class AlAudio final : public Audio {
 public:
  ~AlAudio() override;
  // False when there is no device; the caller then uses the silent backend.
  bool Open(std::string* why);

  bool HasDevice() const override { return device_ != nullptr; }
  SoundRef LoadSound(const std::string& path, bool loop) override;
  SoundRef OpenMusic(const std::string& path, bool loop) override;
  Channel Play(const SoundRef& sound, float volume, bool paused) override;
  void SetVolume(Channel ch, float volume) override;
  void Pause(Channel ch) override;
  void Resume(Channel ch) override;
  void Stop(Channel ch) override;
  bool Playing(Channel ch) const override;
  bool Paused(Channel ch) const override;
  void Update() override;
  int ChannelLimit() const override { return static_cast<int>(slots_.size()); }

 private:
  static constexpr int kStreamBuffers = 4;
  struct Stream {
    OggVorbis_File vf{};
    bool open = false;
    bool ended = false;  // the decoder gave its last piece (never, when looping)
    ALuint buffers[kStreamBuffers] = {};
    ALenum format = AL_FORMAT_STEREO16;
    int rate = 44100;
    ~Stream();
  };
  struct Slot {
    ALuint source = 0;
    Channel channel = 0;  // 0: free
    SoundRef sound;
    std::unique_ptr<Stream> stream;
    bool paused = false;
  };
  Slot* Find(Channel ch);
  const Slot* Find(Channel ch) const;
  bool Finished(const Slot& s) const;
  void Release(Slot& s);
  bool FillStream(Slot& s, ALuint buffer);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::vector<Slot> slots_;
  Channel next_ = 1;
};

}  // namespace plat
