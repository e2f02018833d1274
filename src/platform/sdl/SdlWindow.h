#pragma once
// The SDL window with its OpenGL 2.1 context. The context is made once, with a hidden
// window, and kept through every change of mode, so loaded textures stay valid. The
// player may resize the window; Width and Height follow.

#include <SDL.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/Display.h"
#include "platform/Window.h"

namespace plat {

class SdlInput;

class SdlWindow final : public Window {
 public:
  ~SdlWindow() override;
  // Starts SDL video and makes the hidden window and its context.
  bool Create(std::string* error);

  bool Open(bool fullScreen, int width, int height) override;
  bool IsOpen() const override { return shown_; }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  int DesktopWidth() const override;
  int DesktopHeight() const override;
  void SetTitle(const std::string& title) override;
  void SetIcon(const std::string& pngPath) override;
  void PollEvents() override;
  void WaitEvents(int timeoutMs) override;
  bool Suspended() const override { return minimised_ || (hadFocus_ && !focus_); }
  bool TakeCloseRequest() override;
  void SetVSync(bool on) override;
  void MessageBox(const std::string& title, const std::string& text) override;

  // Presents the back buffer, held to 60 Hz.
  void Swap();
  bool VSync() const { return vsync_; }
  SDL_Window* Handle() const { return win_; }

  SdlInput* input = nullptr;

 private:
  void Dispatch(const SDL_Event& e);
  // The usable area of the window's screen (the desktop less its panels).
  ScreenRect UsableArea(const FrameBorders& frame) const;
  // Sizes and places the window to fit the usable area, wantW_ x wantH_ at most, with
  // room for the given frame.
  void Place(const FrameBorders& frame);
  // Reads the window manager's frame once it has one, and places the window again
  // where it and its frame do not fit the usable area.
  void NoteFrame();
  // The screen the window is on.
  int ScreenIndex() const;

  static constexpr uint64_t kFrameWaitMs = 1000;

  SDL_Window* win_ = nullptr;
  SDL_GLContext ctx_ = nullptr;
  bool shown_ = false;
  int w_ = kFrameW, h_ = kFrameH;
  bool minimised_ = false, focus_ = false, hadFocus_ = false;
  bool closeRequested_ = false;
  int wantW_ = kFrameW, wantH_ = kFrameH;  // the windowed size asked for
  FrameBorders frame_;                     // the window manager's frame, once known
  bool frameKnown_ = false;
  uint64_t placeUntil_ = 0;  // SDL ticks until which a late frame is looked for, or 0
  bool vsync_ = true;
  uint64_t lastSwapTicks_ = 0;  // in SDL performance counter units
};

}  // namespace plat
