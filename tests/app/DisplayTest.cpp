// The three display cases: the window opened, the canvas mapping, and the pointer as
// the widgets see it; a window the player resizes; the full screen keys.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/Control.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "app/System.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "scene/Mouse.h"

namespace {
// A window whose desktop size the test sets; 1366x768 unless changed.
class DesktopWindow : public plat::NullWindow {
 public:
  int dw = 1366, dh = 768;
  int DesktopWidth() const override { return dw; }
  int DesktopHeight() const override { return dh; }
};

// Reports a pointer given in window pixels through the mapping it was told.
class PixelInput : public plat::ScriptedInput {
 public:
  // Window pixel p maps to frame units as p / scale - offset, using the last mapping that the
  // graphics passed in; with the defaults the pointer reads as given.
  float px = 0, py = 0, scale = 1, offX = 0, offY = 0;
  float MouseX() const override { return px / scale - offX; }
  float MouseY() const override { return py / scale - offY; }
  void SetMouseMapping(float s, float ox, float oy) override {
    scale = s;
    offX = ox;
    offY = oy;
  }
};

// One way of opening the display and what it must give: the window size, WideFrame, the canvas
// scale, and the letterbox bar height in window pixels.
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

// The canvas is 1366x768 with the 1024-wide frame centred in it, 171 canvas units from its left
// edge; each case is checked through the mapping both ways.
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
  // Offset Y is in canvas units, and times the scale it gives the bar in window pixels; for the
  // 1600x1200 full screen that is (1200 - 768 * 1.1713) / 2, about 150.
  EXPECT_NEAR(gfx.CanvasOffsetY() * gfx.VirtualScale(), c.barPixels, 0.5);
  // The frame origin for drawing sits where the frame's left edge is on the canvas.
  float ox, oy;
  gfx.GetOrigin(ox, oy);
  // For example, at scale 1920/1366 the frame is about 1439.3 pixels wide, so its left edge sits
  // (1920 - 1439.3) / 2, about 240 pixels, in.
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

// Both full screen cases fill the desktop. Windowed, a 1280x1024 desktop gets a 1024x768 window
// scaled by 1024/1366, with (768 - 768 * 1024 / 1366) / 2, about 96, bar rows; a 1920x1080 desktop
// gets the 1366x768 canvas at scale 1 with WideFrame 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayTest,
    ::testing::Values(
        DisplayCase{"FullScreenWide", true, 1920, 1080, 1920, 1080, 1, 1920.0f / 1366, 0},
        DisplayCase{"FullScreenFourThree", true, 1600, 1200, 1600, 1200, 1, 1600.0f / 1366,
                    (1200 - 768 * 1600.0f / 1366) / 2},
        DisplayCase{"SmallDesktopWindow", false, 1280, 1024, 1024, 768, 1, 1024.0f / 1366, 96},
        DisplayCase{"WideDesktopWindow", false, 1920, 1080, 1366, 768, 0, 1, 0}),
    [](const auto& test) { return std::string(test.param.label); });

namespace {
// A frame point, such as a button's centre, in the pixels of a window showing the wide
// canvas letterboxed.
struct Pixel {
  float x, y;
};
// Scale s fits 1366x768 into the window, the canvas is centred, and frame x lies 171 canvas units
// right of the canvas edge. For example, 800x600 gives s about 0.5857 and bars of (600 - 449.8) /
// 2, about 75 rows, so frame (0, 0) lands at about (100.2, 75.1).
Pixel OnScreen(int winW, int winH, float fx, float fy) {
  const float s = std::min(winW / 1366.0f, winH / 768.0f);
  return {(winW - 1366 * s) / 2 + (fx + 171) * s, (winH - 768 * s) / 2 + fy * s};
}
}  // namespace

TEST(WindowResizeTest, TheCanvasStaysLetterboxedAndClicksStillHit) {
  DesktopWindow window;
  window.dw = 1920, window.dh = 1080;
  plat::NullGraphics gfx;
  gfx.window = &window;
  PixelInput input;
  plat::Install(&window, &gfx, &input, nullptr, nullptr);
  OpenGraphicsMode(false);
  ASSERT_EQ(window.Width(), 1366);
  EXPECT_FALSE(FollowWindowSize()) << "nothing to do while the size stays";

  struct Size {
    int w, h;
  };
  // Narrow (bars above and below), wide (bars at the sides), and back to the first.
  for (Size size : {Size{800, 600}, Size{1600, 600}, Size{1366, 768}}) {
    // FollowWindowSize must notice each resize before the scale and origin are read.
    window.Resize(size.w, size.h);
    ASSERT_TRUE(FollowWindowSize()) << size.w << "x" << size.h;
    const float s = std::min(size.w / 1366.0f, size.h / 768.0f);
    EXPECT_NEAR(gfx.VirtualScale(), s, 1e-4);
    EXPECT_FLOAT_EQ(gfx.vpW, 1366) << "drawing is clipped to the canvas";
    EXPECT_FLOAT_EQ(gfx.vpH, 768);
    // The frame is drawn where the pointer finds it.
    float ox, oy;
    gfx.GetOrigin(ox, oy);
    Pixel corner = OnScreen(size.w, size.h, 0, 0);
    EXPECT_NEAR(ox * s, corner.x, 0.5);
    EXPECT_NEAR(oy * s, corner.y, 0.5);
    // Two frame points, near the top-left and the bottom-right, must come back through the pointer
    // mapping as the same frame units.
    for (Pixel button : {Pixel{100, 200}, Pixel{900, 700}}) {
      Pixel p = OnScreen(size.w, size.h, button.x, button.y);
      input.px = p.x, input.py = p.y;
      Mouse.update();
      EXPECT_NEAR(Mouse.x, button.x, 0.5) << size.w << "x" << size.h;
      EXPECT_NEAR(Mouse.y, button.y, 0.5) << size.w << "x" << size.h;
    }
  }
  plat::Uninstall();
  WideFrame = 0;
}

namespace {
// Refuses full screen, as a window system may.
class StubbornWindow : public DesktopWindow {
 public:
  // Full screen fails without opening anything; a windowed open goes through to the base window.
  bool Open(bool fullScreen, int width, int height) override {
    return !fullScreen && DesktopWindow::Open(false, width, height);
  }
};

class FullScreenKeyTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary user directory, so the settings file that the keys save
  // starts absent and is removed afterwards; the old UserDir is kept for TearDown.
  void SetUp() override {
    window = MakeWindow();
    window->dw = 1920, window->dh = 1080;
    gfx.window = window.get();
    plat::Install(window.get(), &gfx, &input, nullptr, &clock);
    Control::Reset();
    std::string t = (std::filesystem::temp_directory_path() / "avalorn-keys-XXXXXX").string();
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    dir = t;
    oldUserDir = UserDir;
    ASSERT_TRUE(SetupUserDir(dir + "/user"));
    Settings::SetDefaults();
    FullScreen = 0;
    OpenGraphicsMode(false);
    ExitRequested = 0;
  }
  void TearDown() override {
    plat::Uninstall();
    UserDir = oldUserDir;
    Settings::SetDefaults();
    WideFrame = 0;
    ExitRequested = 0;
    std::filesystem::remove_all(dir);
  }
  virtual std::unique_ptr<DesktopWindow> MakeWindow() { return std::make_unique<DesktopWindow>(); }
  // Holds the keys down for one turn of the system step, then lets them go.
  void Hit(const std::vector<int>& keys) {
    for (int k : keys) input.PressKey(k);
    UpdateSystem();
    for (int k : keys) input.ReleaseKey(k);
  }
  // The whole settings file as text; empty when it does not exist.
  std::string SavedSettings() {
    std::ifstream f(Settings::Path());
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::unique_ptr<DesktopWindow> window;
  plat::NullGraphics gfx;
  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string dir, oldUserDir;
};

struct KeyCase {
  const char* label;
  std::vector<int> keys;
};

class FullScreenKeys : public FullScreenKeyTest, public ::testing::WithParamInterface<KeyCase> {};
}  // namespace

// Each key pressed once goes full screen on the 1920 desktop and saves FullScreen = 1; the same
// keys again return to the 1366 window and save 0, with no request to quit.
TEST_P(FullScreenKeys, SwitchBothWaysAndAreKept) {
  Hit(GetParam().keys);
  EXPECT_TRUE(plat::CurrentDisplayMode().fullScreen);
  EXPECT_EQ(window->Width(), 1920);
  EXPECT_EQ(FullScreen, 1);
  EXPECT_EQ(WideFrame, 1);
  EXPECT_NE(SavedSettings().find("FullScreen = 1\n"), std::string::npos) << SavedSettings();

  Hit(GetParam().keys);
  EXPECT_FALSE(plat::CurrentDisplayMode().fullScreen);
  EXPECT_EQ(window->Width(), 1366);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_NE(SavedSettings().find("FullScreen = 0\n"), std::string::npos) << SavedSettings();
  EXPECT_EQ(ExitRequested, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FullScreenKeys,
    ::testing::Values(KeyCase{"F11", {plat::KeyF11}},
                      KeyCase{"LeftAltEnter", {plat::KeyLAlt, plat::KeyReturn}},
                      KeyCase{"RightAltEnter", {plat::KeyRAlt, plat::KeyReturn}}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(FullScreenKeyTest, PlainEnterIsLeftToTheScreen) {
  Hit({plat::KeyReturn});
  EXPECT_FALSE(plat::CurrentDisplayMode().fullScreen);
  // KeyHit still reports the Enter press after UpdateSystem, so the system step did not take it.
  EXPECT_EQ(input.KeyHit(plat::KeyReturn), 1) << "the pop-up's OK still gets it";
  EXPECT_FALSE(std::filesystem::exists(Settings::Path()));
}

// Started with --windowed over a full screen setting: the key goes by what is shown.
TEST_F(FullScreenKeyTest, SwitchesFromTheModeShownNotTheSetting) {
  // The setting says full screen while the window shown is not, so F11 switches the shown mode to
  // full screen, and FullScreen stays 1.
  FullScreen = 1;
  Hit({plat::KeyF11});
  EXPECT_TRUE(plat::CurrentDisplayMode().fullScreen);
  EXPECT_EQ(FullScreen, 1);
}

namespace {
class RefusedFullScreen : public FullScreenKeyTest {
  std::unique_ptr<DesktopWindow> MakeWindow() override {
    return std::make_unique<StubbornWindow>();
  }
};
}  // namespace

// With a window that refuses full screen, F11 leaves the 1366 window as it was, with FullScreen at
// 0, no request to quit and no message box.
TEST_F(RefusedFullScreen, KeepsTheWindowAndTheGameGoesOn) {
  Hit({plat::KeyF11});
  EXPECT_FALSE(plat::CurrentDisplayMode().fullScreen);
  EXPECT_EQ(window->Width(), 1366);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(ExitRequested, 0);
  EXPECT_EQ(window->messageBoxes, 0);
}
