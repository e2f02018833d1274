#pragma once
// The audio layer: Ogg Vorbis samples and streamed music on channels. With no audio
// device every call succeeds and plays nothing.

#include <memory>
#include <string>

namespace plat {

class Sound {
 public:
  virtual ~Sound() = default;
  std::string path;
  bool loop = false;
  bool streamed = false;  // music is decoded while it plays, never whole
  int lengthMs = 0;
};
using SoundRef = std::shared_ptr<Sound>;

// A channel handle; 0 is "no channel".
using Channel = int;

class Audio {
 public:
  virtual ~Audio() = default;

  virtual bool HasDevice() const = 0;
  // A whole sample decoded into memory. Null with a message on standard error when
  // the file is missing or damaged.
  virtual SoundRef LoadSound(const std::string& path, bool loop = false) = 0;
  // Music: decoded in pieces while it plays.
  virtual SoundRef OpenMusic(const std::string& path, bool loop = true) = 0;

  // Starts the sound on a fresh channel (paused when `paused`). Returns 0 when the
  // channel limit is reached or the sound is null.
  virtual Channel Play(const SoundRef& sound, float volume = 1.0f, bool paused = false) = 0;
  virtual void SetVolume(Channel ch, float volume) = 0;
  virtual void Pause(Channel ch) = 0;
  // Acts only on a paused channel: a finished one stays finished.
  virtual void Resume(Channel ch) = 0;
  virtual void Stop(Channel ch) = 0;
  virtual bool Playing(Channel ch) const = 0;
  virtual bool Paused(Channel ch) const = 0;
  // Feeds streamed music; called once a frame.
  virtual void Update() = 0;
  virtual int ChannelLimit() const = 0;
};

}  // namespace plat
