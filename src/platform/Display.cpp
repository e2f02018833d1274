/*
 * Chooses a window mode, opens the window, and maps the logical canvas onto it. OpenGraphics runs
 * ChooseDisplayMode, opens the window, passes the window's actual size through FitModeToWindow,
 * then MapCanvas. MapCanvas records the mode and window size in file-level state. FollowWindowSize
 * compares the window against that state and remaps only when the size has changed.
 * ComputeVirtualMapping and FitWindow are pure arithmetic that touch no state.
 */
#include "platform/Display.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"

namespace plat {

VirtualMapping ComputeVirtualMapping(int windowW, int windowH, int width, int height, int mode) {
  VirtualMapping m;
  // Any zero or negative size returns the default mapping (scale 1, all offsets 0) rather than
  // dividing by zero.
  if (width <= 0 || height <= 0 || windowW <= 0 || windowH <= 0) return m;
  float s = std::min(static_cast<float>(windowW) / static_cast<float>(width),
                     static_cast<float>(windowH) / static_cast<float>(height));
  // The whole-number scale is floored but kept at least 1, so a window smaller than the canvas
  // draws at scale 1 and the canvas runs past its edges.
  if (mode & 4) s = std::max(std::floor(s), 1.0f);
  m.scale = s;
  m.virtW = static_cast<float>(windowW) / s;
  m.virtH = static_cast<float>(windowH) / s;
  // Worked example, a 1366 x 768 window with a 1024 x 768 canvas: s = min(1.334, 1) = 1, so offX =
  // (1366 - 1024) / 2 = 171, which is kWideFrameX.
  m.offX = (m.virtW - static_cast<float>(width)) * 0.5f;
  m.offY = (m.virtH - static_cast<float>(height)) * 0.5f;
  if (mode & 4) m.offX = std::floor(m.offX), m.offY = std::floor(m.offY);
  m.letterbox = (mode & 1) != 0;
  if (m.letterbox) {
    m.vpX = m.offX, m.vpY = m.offY;
    m.vpW = static_cast<float>(width), m.vpH = static_cast<float>(height);
  } else {
    // Without bars the viewport is the whole window, rounded up to whole units, and vpX, vpY stay
    // 0.
    m.vpW = std::ceil(m.virtW), m.vpH = std::ceil(m.virtH);
  }
  return m;
}

DisplayMode ChooseDisplayMode(bool fullScreenSetting, int desktopW, int desktopH) {
  DisplayMode d;
  if (fullScreenSetting) {
    d.fullScreen = true;
    d.width = desktopW, d.height = desktopH;
    d.canvasW = kCanvasW, d.canvasH = kCanvasH, d.canvasMode = 3;
    d.wideFrame = true;
  } else if (desktopW < kCanvasW) {
    d.width = kFrameW, d.height = kFrameH;
    d.canvasW = kCanvasW, d.canvasH = kCanvasH, d.canvasMode = 3;
    d.wideFrame = true;
  } else {
    d.width = kCanvasW, d.height = kCanvasH;
    d.canvasW = kFrameW, d.canvasH = kFrameH, d.canvasMode = 2;
    d.wideFrame = false;
  }
  return d;
}

DisplayMode FitModeToWindow(const DisplayMode& chosen, int windowW, int windowH) {
  // A letterboxed mode already fits any window shape. Once FollowWindowSize has switched to it,
  // later size changes keep it.
  if (chosen.canvasMode & 1) return chosen;
  if (windowW == chosen.width && windowH == chosen.height) return chosen;
  DisplayMode d = chosen;
  d.canvasW = kCanvasW, d.canvasH = kCanvasH, d.canvasMode = 3;
  d.wideFrame = true;
  return d;
}

ScreenRect FitWindow(int wantW, int wantH, const ScreenRect& usable, const FrameBorders& frame) {
  const int roomW = usable.w - frame.left - frame.right;
  const int roomH = usable.h - frame.top - frame.bottom;
  ScreenRect r;
  r.w = std::max(wantW, 1), r.h = std::max(wantH, 1);
  // Example: wanting 1366 x 768 with 1200 units of room across gives s = 1200/1366 and a height of
  // floor(768 * 0.8785) = 674.
  if (r.w > roomW || r.h > roomH) {
    // Whole pixels, rounded down, so that the shrunk window still fits.
    const double s = std::min(static_cast<double>(roomW) / r.w, static_cast<double>(roomH) / r.h);
    r.w = std::max(static_cast<int>(std::floor(r.w * s)), 1);
    r.h = std::max(static_cast<int>(std::floor(r.h * s)), 1);
  }
  // When the frame is larger than the usable area, room is negative and the window is placed at
  // the frame's inner edge rather than before it.
  r.x = usable.x + frame.left + std::max((roomW - r.w) / 2, 0);
  r.y = usable.y + frame.top + std::max((roomH - r.h) / 2, 0);
  return r;
}

namespace {
DisplayMode g_shown;               // the mode last mapped
int g_mappedW = 0, g_mappedH = 0;  // the window size it was mapped for

// SetVirtualGraphics must come first, because the scale and offsets handed to the input are read
// back from the mapping it makes. The wide frame's extra kWideFrameX is added so the mouse reports
// frame units.
void MapCanvas(const DisplayMode& d) {
  Gfx().SetVirtualGraphics(d.canvasW, d.canvasH, d.canvasMode);
  In().SetMouseMapping(Gfx().VirtualScale(),
                       Gfx().CanvasOffsetX() + (d.wideFrame ? kWideFrameX : 0.0f),
                       Gfx().CanvasOffsetY());
  g_shown = d;
  g_mappedW = Win().Width(), g_mappedH = Win().Height();
}
}  // namespace

bool OpenGraphics(bool fullScreenSetting, DisplayMode* chosen) {
  DisplayMode d = ChooseDisplayMode(fullScreenSetting, Win().DesktopWidth(), Win().DesktopHeight());
  if (!Win().Open(d.fullScreen, d.width, d.height)) return false;
  // The window system may give a different size than asked, for instance shrunk to fit. The mode
  // is fitted to the real size before mapping.
  d = FitModeToWindow(d, Win().Width(), Win().Height());
  MapCanvas(d);
  if (chosen) *chosen = d;
  return true;
}

bool FollowWindowSize(DisplayMode* now) {
  if (!Win().IsOpen()) return false;
  // The comparison is against the size recorded when the canvas was last mapped, not the size the
  // mode asked for.
  if (Win().Width() == g_mappedW && Win().Height() == g_mappedH) return false;
  MapCanvas(FitModeToWindow(g_shown, Win().Width(), Win().Height()));
  if (now) *now = g_shown;
  return true;
}

const DisplayMode& CurrentDisplayMode() { return g_shown; }

}  // namespace plat
