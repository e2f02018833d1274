#include "platform/sdl/SdlWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/Canvas.h"
#include "platform/ImageDecode.h"
#include "platform/sdl/DriverMark.h"
#include "platform/sdl/SdlInput.h"

namespace plat {

SdlWindow::~SdlWindow() {
  if (ctx_) SDL_GL_DeleteContext(ctx_);
  if (win_) SDL_DestroyWindow(win_);
  // SDL video is left running: quitting it unloads the GL driver, after which leak
  // reports from the driver's own start-up allocations can no longer be told apart
  // from ours. A later Init finds it already up.
}

bool SdlWindow::Create(std::string* error) {
  MarkDriverLoaded();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  win_ = SDL_CreateWindow("Avalorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w_, h_,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!win_) {
    *error = std::string("cannot create a window: ") + SDL_GetError();
    return false;
  }
  ctx_ = SDL_GL_CreateContext(win_);
  if (!ctx_) {
    *error = std::string("no OpenGL 2.1 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(win_, ctx_);
  SetVSync(true);
  SDL_StartTextInput();
  return true;
}

bool SdlWindow::Open(bool fullScreen, int width, int height) {
  if (!win_) return false;
  if (fullScreen) {
    w_ = DesktopWidth();
    h_ = DesktopHeight();
    if (SDL_SetWindowFullscreen(win_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
  } else {
    SDL_SetWindowFullscreen(win_, 0);
    w_ = width;
    h_ = height;
    SDL_SetWindowSize(win_, width, height);
    SDL_SetWindowPosition(win_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(win_);
  shown_ = true;
  PollEvents();
  return true;
}

int SdlWindow::DesktopWidth() const {
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(0, &m) != 0) return kCanvasW;
  return m.w;
}

int SdlWindow::DesktopHeight() const {
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(0, &m) != 0) return kCanvasH;
  return m.h;
}

void SdlWindow::SetTitle(const std::string& title) {
  if (win_) SDL_SetWindowTitle(win_, title.c_str());
}

void SdlWindow::SetIcon(const std::string& pngPath) {
  if (!win_) return;
  Pixels px;
  if (!LoadPixels(pngPath, false, &px)) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.width, px.height, 32,
                                                      px.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(win_, s);
  SDL_FreeSurface(s);
}

void SdlWindow::Dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focus_ = true;
          hadFocus_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focus_ = false;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  if (input) input->Handle(e);
}

void SdlWindow::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Dispatch(e);
}

void SdlWindow::WaitEvents(int timeoutMs) {
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeoutMs > 0 ? timeoutMs : 1)) {
    Dispatch(e);
    PollEvents();
  }
}

bool SdlWindow::TakeCloseRequest() {
  bool r = closeRequested_;
  closeRequested_ = false;
  return r;
}

void SdlWindow::SetVSync(bool on) {
  vsync_ = on;
  if (ctx_) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlWindow::Swap() {
  SDL_GL_SwapWindow(win_);
  if (!vsync_) return;
  // Where the swap does not wait for the display (no sync, or a virtual display), a
  // sleep holds the game to 60 frames a second.
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t frame = freq / 60;
  uint64_t now = SDL_GetPerformanceCounter();
  uint64_t next = lastSwapTicks_ + frame;
  if (lastSwapTicks_ != 0 && now < next) {
    std::this_thread::sleep_for(std::chrono::microseconds((next - now) * 1000000 / freq));
    now = SDL_GetPerformanceCounter();
  }
  // After a long frame start afresh rather than racing to catch up.
  lastSwapTicks_ = (lastSwapTicks_ != 0 && now < next + frame) ? next : now;
}

namespace {
// A box on a virtual display has nobody to close it and would hang the run.
bool NobodyToClick() {
  const char* no = std::getenv("AVALORN_NO_MESSAGE_BOX");
  if (no && *no && std::strcmp(no, "0") != 0) return true;
  const char* ci = std::getenv("CI");
  if (ci && *ci) return true;
  const char* xauth = std::getenv("XAUTHORITY");
  return xauth && std::strstr(xauth, "xvfb-run") != nullptr;
}
}  // namespace

void SdlWindow::MessageBox(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (NobodyToClick()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(),
                           shown_ ? win_ : nullptr);
}

}  // namespace plat
