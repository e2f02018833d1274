#pragma once
// The game's window: opening it in a display mode, presentation, title, icon,
// the suspended and close-request flags, and message boxes.

#include <string>

namespace plat {

class Window {
 public:
  virtual ~Window() = default;

  // Opens the window, or changes the mode of the open one keeping every loaded image
  // usable. fullScreen uses the desktop size. False when no window could be made.
  virtual bool Open(bool fullScreen, int width, int height) = 0;
  virtual bool IsOpen() const = 0;
  virtual int Width() const = 0;  // window size in pixels
  virtual int Height() const = 0;
  virtual int DesktopWidth() const = 0;
  virtual int DesktopHeight() const = 0;

  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetIcon(const std::string& pngPath) = 0;

  // Reads the window system's queue; Graphics::Flip does it too.
  virtual void PollEvents() = 0;
  // Blocks until a window event arrives or the timeout passes (the pause loop uses it
  // instead of spinning).
  virtual void WaitEvents(int timeoutMs) = 0;
  // Minimised or without focus.
  virtual bool Suspended() const = 0;
  // Reads and clears the close request.
  virtual bool TakeCloseRequest() = 0;

  // Vertical sync and the 60 Hz cap; on by default. Benchmarks turn it off.
  virtual void SetVSync(bool /*on*/) {}

  // A message box; also printed to standard error. Headless it is only printed.
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;
};

}  // namespace plat
