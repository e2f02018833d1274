#pragma once
// How the logical canvas sits in the window, and which window the game opens.
//
// The game draws into a 1024 x 768 frame placed on a 1366 x 768 canvas. The window is
// full screen at desktop size, or 1024 x 768 on a desktop narrower than 1366 pixels,
// or 1366 x 768; the canvas is scaled uniformly and centred in it.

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

// Opens the window (or changes the open one's mode, keeping every loaded image), maps
// the canvas and tells the input how to report the mouse in frame units. Works on the
// current backends, headless ones included. False when no window could be made.
bool OpenGraphics(bool fullScreenSetting, DisplayMode* chosen = nullptr);

}  // namespace plat
