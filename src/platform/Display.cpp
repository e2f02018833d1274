#include "platform/Display.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"

namespace plat {

VirtualMapping ComputeVirtualMapping(int windowW, int windowH, int width, int height, int mode) {
  VirtualMapping m;
  if (width <= 0 || height <= 0 || windowW <= 0 || windowH <= 0) return m;
  float s = std::min(static_cast<float>(windowW) / static_cast<float>(width),
                     static_cast<float>(windowH) / static_cast<float>(height));
  if (mode & 4) s = std::max(std::floor(s), 1.0f);
  m.scale = s;
  m.virtW = static_cast<float>(windowW) / s;
  m.virtH = static_cast<float>(windowH) / s;
  m.offX = (m.virtW - static_cast<float>(width)) * 0.5f;
  m.offY = (m.virtH - static_cast<float>(height)) * 0.5f;
  if (mode & 4) m.offX = std::floor(m.offX), m.offY = std::floor(m.offY);
  m.letterbox = (mode & 1) != 0;
  if (m.letterbox) {
    m.vpX = m.offX, m.vpY = m.offY;
    m.vpW = static_cast<float>(width), m.vpH = static_cast<float>(height);
  } else {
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

bool OpenGraphics(bool fullScreenSetting, DisplayMode* chosen) {
  DisplayMode d = ChooseDisplayMode(fullScreenSetting, Win().DesktopWidth(), Win().DesktopHeight());
  if (!Win().Open(d.fullScreen, d.width, d.height)) return false;
  Gfx().SetVirtualGraphics(d.canvasW, d.canvasH, d.canvasMode);
  In().SetMouseMapping(Gfx().VirtualScale(),
                       Gfx().CanvasOffsetX() + (d.wideFrame ? kWideFrameX : 0.0f),
                       Gfx().CanvasOffsetY());
  if (chosen) *chosen = d;
  return true;
}

}  // namespace plat
