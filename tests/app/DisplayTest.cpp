// The three display cases: the window opened, the canvas mapping, and the pointer as
// the widgets see it.

#include <gtest/gtest.h>

#include "app/System.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "scene/Mouse.h"

namespace {
class DesktopWindow : public plat::NullWindow {
 public:
  int dw = 1366, dh = 768;
  int DesktopWidth() const override { return dw; }
  int DesktopHeight() const override { return dh; }
};

// Reports a pointer given in window pixels through the mapping it was told.
class PixelInput : public plat::ScriptedInput {
 public:
  float px = 0, py = 0, scale = 1, offX = 0, offY = 0;
  float MouseX() const override { return px / scale - offX; }
  float MouseY() const override { return py / scale - offY; }
  void SetMouseMapping(float s, float ox, float oy) override {
    scale = s;
    offX = ox;
    offY = oy;
  }
};

struct DisplayCase {
  const char* label;
  bool fullScreen;
  int desktopW, desktopH;
  int windowW, windowH;
  int wideFrame;
  float scale;
  float barPixels;  // black rows above the canvas
};

class DisplayTest : public ::testing::TestWithParam<DisplayCase> {};
}  // namespace

TEST_P(DisplayTest, CanvasAndPointerMapToTheFrame) {
  const DisplayCase& c = GetParam();
  DesktopWindow window;
  window.dw = c.desktopW;
  window.dh = c.desktopH;
  plat::NullGraphics gfx;
  gfx.window = &window;
  PixelInput input;
  plat::Install(&window, &gfx, &input, nullptr, nullptr);

  OpenGraphicsMode(c.fullScreen);
  EXPECT_EQ(window.Width(), c.windowW);
  EXPECT_EQ(window.Height(), c.windowH);
  EXPECT_EQ(WideFrame, c.wideFrame);
  EXPECT_NEAR(gfx.VirtualScale(), c.scale, 1e-3);
  EXPECT_NEAR(gfx.CanvasOffsetY() * gfx.VirtualScale(), c.barPixels, 0.5);
  // The frame origin for drawing sits where the frame's left edge is on the canvas.
  float ox, oy;
  gfx.GetOrigin(ox, oy);
  EXPECT_NEAR(ox * gfx.VirtualScale(), (window.Width() - 1024 * gfx.VirtualScale()) / 2, 0.5);

  // The window's centre is the frame's centre; the canvas's top-left is (-171, 0).
  input.px = c.windowW / 2.0f;
  input.py = c.windowH / 2.0f;
  Mouse.update();
  EXPECT_NEAR(Mouse.x, 512, 0.5);
  EXPECT_NEAR(Mouse.y, 384, 0.5);
  input.px = (c.windowW - 1366 * c.scale) / 2;
  input.py = c.barPixels;
  Mouse.update();
  EXPECT_NEAR(Mouse.x, -171, 0.5);
  EXPECT_NEAR(Mouse.y, 0, 0.5);
  plat::Uninstall();
  WideFrame = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayTest,
    ::testing::Values(
        DisplayCase{"FullScreenWide", true, 1920, 1080, 1920, 1080, 1, 1920.0f / 1366, 0},
        DisplayCase{"FullScreenFourThree", true, 1600, 1200, 1600, 1200, 1, 1600.0f / 1366,
                    (1200 - 768 * 1600.0f / 1366) / 2},
        DisplayCase{"SmallDesktopWindow", false, 1280, 1024, 1024, 768, 1, 1024.0f / 1366, 96},
        DisplayCase{"WideDesktopWindow", false, 1920, 1080, 1366, 768, 0, 1, 0}),
    [](const auto& test) { return std::string(test.param.label); });
