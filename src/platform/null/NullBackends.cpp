/*
 * Implements the headless window, scripted input and silent audio. ScriptedInput keeps per-button
 * and per-key hit counts and down flags in maps. A press counts a hit only on an up-to-down
 * change, and MouseHit or KeyHit returns the count and resets it, so a scripted press is read
 * once. NullAudio checks files with ProbeVorbis and times channels by the optional clock. Each
 * channel is kept as time already played plus the clock time of its last start, so pausing and
 * resuming keep the total.
 */
#include "platform/null/NullBackends.h"

#include <cstdio>
#include <iterator>

#include "platform/Vorbis.h"

namespace plat {

// The full-screen flag is ignored; the size is stored as asked and opening always succeeds.
bool NullWindow::Open(bool, int width, int height) {
  open_ = true;
  w_ = width;
  h_ = height;
  return true;
}

void NullWindow::MessageBox(const std::string& title, const std::string& text) {
  ++messageBoxes;
  lastMessage = text;
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

int ScriptedInput::MouseHit(int button) {
  // operator[] makes a zero entry for a button never pressed, so it reads 0.
  int n = mouseHits_[button];
  mouseHits_[button] = 0;
  return n;
}

bool ScriptedInput::MouseDown(int button) const {
  auto it = mouseDown_.find(button);
  return it != mouseDown_.end() && it->second;
}

int ScriptedInput::KeyHit(int key) {
  int n = keyHits_[key];
  keyHits_[key] = 0;
  return n;
}

bool ScriptedInput::KeyDown(int key) const {
  auto it = keyDown_.find(key);
  return it != keyDown_.end() && it->second;
}

std::string ScriptedInput::TakeTextInput() {
  std::string t;
  t.swap(text_);
  return t;
}

void ScriptedInput::Flush() {
  mouseHits_.clear();
  keyHits_.clear();
  text_.clear();
}

void ScriptedInput::Press(int button) {
  // A second Press without a Release adds no hit: Press, Press gives MouseHit 1.
  if (!MouseDown(button)) ++mouseHits_[button];
  mouseDown_[button] = true;
}

void ScriptedInput::Release(int button) { mouseDown_[button] = false; }

void ScriptedInput::PressKey(int key) {
  if (!KeyDown(key)) ++keyHits_[key];
  keyDown_[key] = true;
}

void ScriptedInput::ReleaseKey(int key) { keyDown_[key] = false; }

SoundRef NullAudio::LoadSound(const std::string& path, bool loop) {
  VorbisInfo info;
  std::string why;
  if (!ProbeVorbis(path, &info, &why)) {
    ReportBadSound(path, why);
    return nullptr;
  }
  auto s = std::make_shared<Sound>();
  s->path = path;
  s->loop = loop;
  s->lengthMs = info.lengthMs;
  return s;
}

SoundRef NullAudio::OpenMusic(const std::string& path, bool loop) {
  auto s = LoadSound(path, loop);
  // Music is only marked streamed; it is checked and timed exactly as a sound is.
  if (s) s->streamed = true;
  return s;
}

int64_t NullAudio::Now() const { return clock ? clock->Millisecs() : 0; }

bool NullAudio::Ended(const Chan& c) const {
  if (c.loop || c.paused) return false;
  // Looping or paused channels never end. Example: length 1000 ms, 300 ms played before a pause,
  // resumed at clock 5000; at 5700, 300 + 700 = 1000, so it has ended.
  return c.playedMs + (Now() - c.startedAt) >= c.lengthMs;
}

// Finished channels are forgotten, so the limit counts only live ones.
void NullAudio::Prune() {
  for (auto it = channels_.begin(); it != channels_.end();) {
    it = Ended(it->second) ? channels_.erase(it) : std::next(it);
  }
}

Channel NullAudio::Play(const SoundRef& sound, float, bool paused) {
  if (!sound) return 0;
  Prune();
  if (static_cast<int>(channels_.size()) >= ChannelLimit()) return 0;
  // Channel numbers only rise and are not reused; 0 is returned for a null sound or a full table.
  Channel ch = next_++;
  Chan& c = channels_[ch];
  c.paused = paused;
  c.loop = sound->loop;
  c.lengthMs = sound->lengthMs;
  c.startedAt = Now();
  return ch;
}

void NullAudio::Pause(Channel ch) {
  auto it = channels_.find(ch);
  if (it == channels_.end() || it->second.paused || Ended(it->second)) return;
  // Time played so far is banked before pausing, so Resume can restart the count from its own
  // clock time.
  it->second.playedMs += Now() - it->second.startedAt;
  it->second.paused = true;
}

void NullAudio::Resume(Channel ch) {
  auto it = channels_.find(ch);
  if (it == channels_.end() || !it->second.paused) return;
  it->second.paused = false;
  it->second.startedAt = Now();
}

// Stopping an unknown channel does nothing.
void NullAudio::Stop(Channel ch) { channels_.erase(ch); }

bool NullAudio::Playing(Channel ch) const {
  auto it = channels_.find(ch);
  return it != channels_.end() && !it->second.paused && !Ended(it->second);
}

bool NullAudio::Paused(Channel ch) const {
  auto it = channels_.find(ch);
  return it != channels_.end() && it->second.paused;
}

}  // namespace plat
