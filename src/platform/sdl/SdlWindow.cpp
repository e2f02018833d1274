#include "platform/sdl/SdlWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/Canvas.h"
#include "platform/Display.h"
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
                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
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
    // Desktop full screen: the window covers the screen, the video mode stays.
    if (SDL_SetWindowFullscreen(win_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    w_ = DesktopWidth();
    h_ = DesktopHeight();
    placeUntil_ = 0;
  } else {
    SDL_SetWindowFullscreen(win_, 0);
    wantW_ = width, wantH_ = height;
    // The window manager tells its frame (title bar, borders) only once the window is
    // on screen. Until then the window is placed as if it had none, which is right
    // without a window manager; when the frame comes, the window is placed again if
    // the frame does not fit. Waiting for it here would hold up the first frame.
    Place(frameKnown_ ? frame_ : FrameBorders{});
    placeUntil_ = frameKnown_ ? 0 : SDL_GetTicks64() + kFrameWaitMs;
  }
  SDL_ShowWindow(win_);
  shown_ = true;
  PollEvents();
  return true;
}

void SdlWindow::NoteFrame() {
  FrameBorders b;
  if (SDL_GetWindowBordersSize(win_, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;  // not yet
  frame_ = b;
  frameKnown_ = true;
  placeUntil_ = 0;
  int x = 0, y = 0;
  SDL_GetWindowPosition(win_, &x, &y);
  const ScreenRect u = UsableArea(b);
  const bool fits = x - b.left >= u.x && y - b.top >= u.y && x + w_ + b.right <= u.x + u.w &&
                    y + h_ + b.bottom <= u.y + u.h;
  if (!fits) Place(b);
}

namespace {
// Drivers that draw into memory: no one looks at such a screen, so nothing needs to fit.
bool NoRealScreen() {
  const char* d = SDL_GetCurrentVideoDriver();
  return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}
}  // namespace

ScreenRect SdlWindow::UsableArea(const FrameBorders& frame) const {
  SDL_Rect r;
  const int screen = ScreenIndex();
  if (!NoRealScreen() &&
      (SDL_GetDisplayUsableBounds(screen, &r) == 0 || SDL_GetDisplayBounds(screen, &r) == 0)) {
    return {r.x, r.y, r.w, r.h};
  }
  return {0, 0, wantW_ + frame.left + frame.right, wantH_ + frame.top + frame.bottom};
}

void SdlWindow::Place(const FrameBorders& frame) {
  ScreenRect at = FitWindow(wantW_, wantH_, UsableArea(frame), frame);
  SDL_SetWindowSize(win_, at.w, at.h);
  SDL_SetWindowPosition(win_, at.x, at.y);
  SDL_GetWindowSize(win_, &w_, &h_);
}

int SdlWindow::ScreenIndex() const {
  int i = win_ ? SDL_GetWindowDisplayIndex(win_) : -1;
  return i >= 0 ? i : 0;
}

int SdlWindow::DesktopWidth() const {
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(ScreenIndex(), &m) != 0) return kCanvasW;
  return m.w;
}

int SdlWindow::DesktopHeight() const {
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(ScreenIndex(), &m) != 0) return kCanvasH;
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The player or the window manager resized it; the canvas follows.
          w_ = e.window.data1;
          h_ = e.window.data2;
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
  if (placeUntil_ != 0) {
    if (SDL_GetTicks64() > placeUntil_) {
      placeUntil_ = 0;
    } else {
      NoteFrame();
    }
  }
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
