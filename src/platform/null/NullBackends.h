#pragma once
// Headless backends: a window that never shows, a drawing layer that keeps the state
// and picture sizes but draws nothing, scripted input and silent audio.

#include <deque>
#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace plat {

class NullWindow : public Window {
 public:
  bool Open(bool fullScreen, int width, int height) override;
  bool IsOpen() const override { return open_; }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  int DesktopWidth() const override { return kCanvasW; }
  int DesktopHeight() const override { return kCanvasH; }
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetIcon(const std::string&) override {}
  void PollEvents() override {}
  void WaitEvents(int) override {}
  bool Suspended() const override { return suspended; }
  bool TakeCloseRequest() override {
    bool r = closeRequested;
    closeRequested = false;
    return r;
  }
  void MessageBox(const std::string& title, const std::string& text) override;

  // Scripted state for tests.
  // The player (or the window system) gives the window another size.
  void Resize(int width, int height) { w_ = width, h_ = height; }
  bool suspended = false;
  bool closeRequested = false;
  int messageBoxes = 0;
  std::string lastMessage;

 private:
  bool open_ = false;
  int w_ = kCanvasW, h_ = kCanvasH;
  std::string title_;
};

class ScriptedInput : public Input {
 public:
  float MouseX() const override { return x; }
  float MouseY() const override { return y; }
  int MouseZ() const override { return z; }
  int MouseHit(int button) override;
  bool MouseDown(int button) const override;
  int KeyHit(int key) override;
  bool KeyDown(int key) const override;
  std::string TakeTextInput() override;
  void Flush() override;

  // Script: move, press, release, type.
  void Move(float nx, float ny) { x = nx, y = ny; }
  void Press(int button);
  void Release(int button);
  void PressKey(int key);
  void ReleaseKey(int key);
  void Type(const std::string& utf8) { text_ += utf8; }

  float x = 0, y = 0;
  int z = 0;

 private:
  std::map<int, int> mouseHits_, keyHits_;
  std::map<int, bool> mouseDown_, keyDown_;
  std::string text_;
};

// Silent audio. Files are still checked (a bad one gives its message and null) and
// sounds last as long as they would play, by the platform clock, so code that waits
// for a sound to end behaves as with a device.
class NullAudio : public Audio {
 public:
  bool HasDevice() const override { return false; }
  SoundRef LoadSound(const std::string& path, bool loop) override;
  SoundRef OpenMusic(const std::string& path, bool loop) override;
  Channel Play(const SoundRef& sound, float volume, bool paused) override;
  void SetVolume(Channel, float) override {}
  void Pause(Channel ch) override;
  void Resume(Channel ch) override;
  void Stop(Channel ch) override;
  bool Playing(Channel ch) const override;
  bool Paused(Channel ch) const override;
  void Update() override {}
  int ChannelLimit() const override { return 32; }

  // The clock sounds are timed by; without one a sound that does not loop ends at once.
  const Clock* clock = nullptr;

 private:
  struct Chan {
    bool paused = false;
    bool loop = false;
    int64_t lengthMs = 0;
    int64_t playedMs = 0;   // before the last start or resume
    int64_t startedAt = 0;  // clock time of the last start or resume
  };
  int64_t Now() const;
  bool Ended(const Chan& c) const;
  void Prune();
  std::map<Channel, Chan> channels_;
  Channel next_ = 1;
};

}  // namespace plat
