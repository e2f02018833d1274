#pragma once
// How the logical canvas sits in the window, and which window the game opens.
//
// The game draws into a 1024 x 768 frame placed on a 1366 x 768 canvas. The window is
// full screen at desktop size, or 1024 x 768 on a desktop narrower than 1366 pixels,
// or 1366 x 768, shrunk to fit the screen's usable area; the canvas is scaled uniformly
// and centred in it, and follows the window when the player resizes it.

#include "platform/Canvas.h"

namespace plat {

// The result of mapping a canvas of width x height onto a window (mode bit 1 =
// letterbox: clip to the canvas with black bars; bit 4 = whole-number scale).
struct VirtualMapping {
  float scale = 1;                           // window pixels per logical unit
  float virtW = 0, virtH = 0;                // the window in logical units
  float offX = 0, offY = 0;                  // where the canvas starts, in logical units
  float vpX = 0, vpY = 0, vpW = 0, vpH = 0;  // the viewport, in logical units
  bool letterbox = false;
};
VirtualMapping ComputeVirtualMapping(int windowW, int windowH, int width, int height, int mode);

struct DisplayMode {
  bool fullScreen = false;
  int width = 0, height = 0;     // window size asked for (desktop size when full)
  int canvasW = 0, canvasH = 0;  // SetVirtualGraphics arguments
  int canvasMode = 0;
  bool wideFrame = false;  // the frame sits kWideFrameX units into a kCanvasW-wide canvas
};
DisplayMode ChooseDisplayMode(bool fullScreenSetting, int desktopW, int desktopH);

// The mode for a window that does not have the size its mode was chosen for (the player
// resized it, or it was shrunk to fit the screen): a canvas mapped without bars shows
// whatever lies past the canvas at any other shape, so such a window shows the wide
// canvas letterboxed, as full screen does. Any other mode is kept.
DisplayMode FitModeToWindow(const DisplayMode& chosen, int windowW, int windowH);

// A rectangle on the desktop, in pixels.
struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
};
// What the window manager draws around a window's client area, in pixels.
struct FrameBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window that would like to be wantW x wantH goes on a screen whose usable area
// (the desktop less its panels) is `usable`: shrunk uniformly, keeping its shape, until
// it fits there with its frame; never enlarged; centred in the area with the title bar
// inside it. At least 1 x 1 however small the area.
ScreenRect FitWindow(int wantW, int wantH, const ScreenRect& usable, const FrameBorders& frame);

// Opens the window (or changes the open one's mode, keeping every loaded image), maps
// the canvas and tells the input how to report the mouse in frame units. Works on the
// current backends, headless ones included. False when no window could be made.
bool OpenGraphics(bool fullScreenSetting, DisplayMode* chosen = nullptr);

// Maps the canvas again when the window's size has changed since it was last mapped
// (the player resized it, or the window system did), and tells the input. True, with
// the mode now shown, when it did.
bool FollowWindowSize(DisplayMode* now = nullptr);
// The mode the window was last mapped in.
const DisplayMode& CurrentDisplayMode();

}  // namespace plat
