/*
 * Channels are numbered from 1 in start order and never reused, and a stopped channel stays in the
 * map, so tests can still read a finished sound. Play returns 0 for a null sound or once Live
 * counts limit channels not stopped. Pause and Resume leave stopped channels alone, and Playing
 * and Paused are both false for an unknown or stopped channel.
 */
#pragma once
// An audio backend for tests: channels that play until stopped (or until told they
// ended), with their volumes kept so tests can read them.

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

class FakeAudio : public plat::Audio {
 public:
  struct Chan {
    plat::SoundRef sound;
    float volume = 0;
    bool paused = false;
    bool stopped = false;
  };
  std::map<plat::Channel, Chan> channels;
  std::vector<std::string> loaded;
  int limit = 64;
  plat::Channel next = 1;

  bool HasDevice() const override { return true; }
  plat::SoundRef LoadSound(const std::string& path, bool loop) override {
    loaded.push_back(path);
    // Every sound claims a length of 1000 ms and no file is opened; the path is only recorded in
    // loaded.
    auto s = std::make_shared<plat::Sound>();
    s->path = path;
    s->loop = loop;
    s->lengthMs = 1000;
    return s;
  }
  plat::SoundRef OpenMusic(const std::string& path, bool loop) override {
    // Music is a loaded sound marked as streamed, so it also appears in loaded.
    auto s = LoadSound(path, loop);
    s->streamed = true;
    return s;
  }
  plat::Channel Play(const plat::SoundRef& sound, float volume, bool paused) override {
    if (!sound || Live() >= limit) return 0;
    plat::Channel c = next++;
    channels[c] = Chan{sound, volume, paused, false};
    return c;
  }
  void SetVolume(plat::Channel ch, float v) override {
    if (channels.count(ch)) channels[ch].volume = v;
  }
  void Pause(plat::Channel ch) override {
    if (channels.count(ch) && !channels[ch].stopped) channels[ch].paused = true;
  }
  void Resume(plat::Channel ch) override {
    if (channels.count(ch) && !channels[ch].stopped) channels[ch].paused = false;
  }
  void Stop(plat::Channel ch) override {
    if (channels.count(ch)) channels[ch].stopped = true;
  }
  bool Playing(plat::Channel ch) const override {
    auto it = channels.find(ch);
    return it != channels.end() && !it->second.stopped && !it->second.paused;
  }
  bool Paused(plat::Channel ch) const override {
    auto it = channels.find(ch);
    return it != channels.end() && !it->second.stopped && it->second.paused;
  }
  void Update() override {}
  int ChannelLimit() const override { return limit; }

  int Live() const {
    int n = 0;
    for (auto& [c, ch] : channels) n += ch.stopped ? 0 : 1;
    return n;
  }
  // Channels started for a sound file, in order.
  std::vector<plat::Channel> For(const std::string& pathEnd) const {
    std::vector<plat::Channel> r;
    for (auto& [c, ch] : channels) {
      // Matching is by the end of the path, so a bare file name finds the sound under any
      // directory; stopped channels are included, in ascending channel order, which is start
      // order.
      const std::string& p = ch.sound->path;
      if (p.size() >= pathEnd.size() &&
          p.compare(p.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
        r.push_back(c);
    }
    return r;
  }
};
