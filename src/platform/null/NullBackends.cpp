#include "platform/null/NullBackends.h"

#include <cstdio>

namespace plat {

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
  auto s = std::make_shared<Sound>();
  s->path = path;
  s->loop = loop;
  return s;
}

SoundRef NullAudio::OpenMusic(const std::string& path, bool loop) {
  auto s = LoadSound(path, loop);
  s->streamed = true;
  return s;
}

Channel NullAudio::Play(const SoundRef& sound, float, bool paused) {
  if (!sound) return 0;
  Channel ch = next_++;
  channels_[ch].paused = paused;
  return ch;
}

void NullAudio::Pause(Channel ch) {
  auto it = channels_.find(ch);
  if (it != channels_.end()) it->second.paused = true;
}

void NullAudio::Resume(Channel ch) {
  auto it = channels_.find(ch);
  if (it != channels_.end()) it->second.paused = false;
}

void NullAudio::Stop(Channel ch) { channels_.erase(ch); }

// Silent sounds end at once unless they loop; a paused channel is not playing.
bool NullAudio::Playing(Channel ch) const {
  auto it = channels_.find(ch);
  return it != channels_.end() && !it->second.paused;
}

bool NullAudio::Paused(Channel ch) const {
  auto it = channels_.find(ch);
  return it != channels_.end() && it->second.paused;
}

}  // namespace plat
