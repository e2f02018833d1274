#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "platform/sdl/SdlInput.h"

namespace {

TEST(VirtualMappingTest, TheThreeDisplayCases) {
  struct Case {
    const char* name;
    int winW, winH, w, h, mode;
    float scale, offX, offY;
    float vpX, vpY, vpW, vpH;
  };
  const Case cases[] = {
      // Wide desktop, windowed: the frame canvas centred with no bars.
      {"wide window", 1366, 768, 1024, 768, 2, 1.0f, 171, 0, 0, 0, 1366, 768},
      // Small desktop: the wide canvas at 0.75 with bars above and below.
      {"1024 window", 1024, 768, 1366, 768, 3, 1024.0f / 1366, -0.0f, 128.25f, 0, 128.25f, 1366,
       768},
      // Full screen on a 1920 x 1200 desktop: scaled to the width, bars above and below.
      {"full 16:10", 1920, 1200, 1366, 768, 3, 1920.0f / 1366, 0, 42.9f, 0, 42.9f, 1366, 768},
      // Full screen on a 4:3 desktop.
      {"full 4:3", 1024, 768, 1366, 768, 3, 1024.0f / 1366, 0, 128.25f, 0, 128.25f, 1366, 768},
      // Whole-number scaling floors the scale and the offsets.
      {"integer", 2000, 800, 1024, 768, 6, 1.0f, 488, 16, 0, 0, 2000, 800},
  };
  for (const Case& c : cases) {
    plat::VirtualMapping m = plat::ComputeVirtualMapping(c.winW, c.winH, c.w, c.h, c.mode);
    EXPECT_NEAR(m.scale, c.scale, 1e-4) << c.name;
    EXPECT_NEAR(m.offX, c.offX, 0.05) << c.name;
    EXPECT_NEAR(m.offY, c.offY, 0.05) << c.name;
    EXPECT_NEAR(m.vpX, c.vpX, 0.05) << c.name;
    EXPECT_NEAR(m.vpY, c.vpY, 0.05) << c.name;
    EXPECT_NEAR(m.vpW, c.vpW, 0.05) << c.name;
    EXPECT_NEAR(m.vpH, c.vpH, 0.05) << c.name;
  }
  // The 1024 window: the canvas is 576 pixels high with 96-pixel bars.
  plat::VirtualMapping m = plat::ComputeVirtualMapping(1024, 768, 1366, 768, 3);
  EXPECT_NEAR(768 * m.scale, 576, 0.5);
  EXPECT_NEAR(m.offY * m.scale, 96, 0.5);
}

TEST(DisplayModeTest, ChosenFromSettingAndDesktop) {
  struct Case {
    bool full;
    int deskW, deskH;
    bool wantFull;
    int w, h, cw, ch, mode;
    bool wide;
  };
  const Case cases[] = {
      {true, 1920, 1080, true, 1920, 1080, 1366, 768, 3, true},
      {false, 1280, 1024, false, 1024, 768, 1366, 768, 3, true},
      {false, 1366, 768, false, 1366, 768, 1024, 768, 2, false},
      {false, 2560, 1440, false, 1366, 768, 1024, 768, 2, false},
  };
  for (const Case& c : cases) {
    plat::DisplayMode d = plat::ChooseDisplayMode(c.full, c.deskW, c.deskH);
    EXPECT_EQ(d.fullScreen, c.wantFull);
    EXPECT_EQ(d.width, c.w);
    EXPECT_EQ(d.height, c.h);
    EXPECT_EQ(d.canvasW, c.cw);
    EXPECT_EQ(d.canvasH, c.ch);
    EXPECT_EQ(d.canvasMode, c.mode);
    EXPECT_EQ(d.wideFrame, c.wide);
  }
}

// The window never opens larger than the screen's usable area: shrunk keeping its
// shape, title bar and frame inside the area, and never enlarged.
TEST(WindowFitTest, FitsTheUsableAreaWithItsFrame) {
  struct Case {
    const char* name;
    int wantW, wantH;
    plat::ScreenRect usable;
    plat::FrameBorders frame;
    int w, h;  // the size expected
  };
  const Case cases[] = {
      // The small desktop's 1024 x 768 window on a 1280 x 720 screen.
      {"1280x720", 1024, 768, {0, 0, 1280, 720}, {32, 0, 0, 0}, 917, 688},
      {"1280x720 with a top panel", 1024, 768, {0, 27, 1280, 693}, {24, 1, 1, 1}, 890, 668},
      {"wide screen: kept as asked", 1366, 768, {0, 0, 1920, 1050}, {30, 2, 2, 2}, 1366, 768},
      {"exact fit without a frame", 1366, 768, {0, 0, 1366, 768}, {}, 1366, 768},
      {"a frame more: shrunk", 1366, 768, {0, 0, 1366, 768}, {10, 0, 0, 0}, 1348, 758},
      {"second screen to the right", 1366, 768, {1920, 0, 1280, 1024}, {20, 0, 0, 0}, 1280, 719},
      {"no room at all", 1366, 768, {0, 0, 0, 0}, {20, 0, 0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    plat::ScreenRect r = plat::FitWindow(c.wantW, c.wantH, c.usable, c.frame);
    EXPECT_EQ(r.w, c.w) << c.name;
    EXPECT_EQ(r.h, c.h) << c.name;
    if (c.usable.w <= 0) continue;
    // Shape kept to within the pixel lost to rounding.
    EXPECT_NEAR(static_cast<double>(r.w) / r.h, static_cast<double>(c.wantW) / c.wantH, 0.003)
        << c.name;
    // Frame, title bar included, on the usable area, and the window centred in it.
    const plat::ScreenRect& u = c.usable;
    EXPECT_GE(r.y - c.frame.top, u.y) << c.name;
    EXPECT_GE(r.x - c.frame.left, u.x) << c.name;
    EXPECT_LE(r.y + r.h + c.frame.bottom, u.y + u.h) << c.name;
    EXPECT_LE(r.x + r.w + c.frame.right, u.x + u.w) << c.name;
    EXPECT_LE(std::abs((r.x - c.frame.left - u.x) - (u.x + u.w - r.x - r.w - c.frame.right)), 1)
        << c.name;
  }
}

// A window of another size than its mode was chosen for shows the wide canvas
// letterboxed; a letterboxed mode stays as it is.
TEST(DisplayModeTest, AResizedWindowShowsTheCanvasLetterboxed) {
  plat::DisplayMode wide = plat::ChooseDisplayMode(false, 1920, 1080);
  ASSERT_EQ(wide.canvasMode, 2);
  plat::DisplayMode same = plat::FitModeToWindow(wide, 1366, 768);
  EXPECT_EQ(same.canvasMode, 2);
  EXPECT_FALSE(same.wideFrame);
  for (auto [w, h] : {std::pair{800, 600}, std::pair{1300, 731}, std::pair{1366, 700}}) {
    plat::DisplayMode d = plat::FitModeToWindow(wide, w, h);
    EXPECT_EQ(d.canvasW, 1366) << w << "x" << h;
    EXPECT_EQ(d.canvasH, 768);
    EXPECT_EQ(d.canvasMode, 3);
    EXPECT_TRUE(d.wideFrame);
    EXPECT_FALSE(d.fullScreen);
  }
  plat::DisplayMode full = plat::ChooseDisplayMode(true, 1920, 1080);
  plat::DisplayMode fullNow = plat::FitModeToWindow(full, 1280, 720);
  EXPECT_TRUE(fullNow.fullScreen);
  EXPECT_EQ(fullNow.canvasMode, 3);
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// The mouse reaches the game in frame units whichever way the canvas is shown.
TEST(MouseMappingTest, WindowPixelsBecomeFrameUnits) {
  struct Case {
    const char* name;
    int winW, winH;
    bool wide;  // canvas 1366 x 768 mode 3 with the frame 171 in; else 1024 x 768 mode 2
    int px, py;
    float fx, fy;
  };
  const Case cases[] = {
      {"wide window origin", 1366, 768, false, 171, 0, 0, 0},
      {"wide window centre", 1366, 768, false, 683, 384, 512, 384},
      {"1024 window centre", 1024, 768, true, 512, 384, 512, 384},
      {"1024 window top bar", 1024, 768, true, 0, 96, -171, 0},
      {"full 1920x1080 centre", 1920, 1080, true, 960, 540, 512, 384},
  };
  for (const Case& c : cases) {
    plat::VirtualMapping m = c.wide ? plat::ComputeVirtualMapping(c.winW, c.winH, 1366, 768, 3)
                                    : plat::ComputeVirtualMapping(c.winW, c.winH, 1024, 768, 2);
    plat::SdlInput in;
    in.SetMouseMapping(m.scale, m.offX + (c.wide ? plat::kWideFrameX : 0), m.offY);
    in.Handle(Motion(c.px, c.py));
    EXPECT_NEAR(in.MouseX(), c.fx, 0.7) << c.name;
    EXPECT_NEAR(in.MouseY(), c.fy, 0.7) << c.name;
  }
}

TEST(SdlInputTest, HitsCountUntilReadAndFlushForgetsThem) {
  plat::SdlInput in;
  SDL_Event down{}, up{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_RIGHT;
  up.type = SDL_MOUSEBUTTONUP;
  up.button.button = SDL_BUTTON_RIGHT;
  in.Handle(down);
  in.Handle(up);
  in.Handle(down);
  EXPECT_TRUE(in.MouseDown(plat::MouseRight));
  EXPECT_FALSE(in.MouseDown(plat::MouseMiddle));
  EXPECT_EQ(in.MouseHit(plat::MouseRight), 2);
  EXPECT_EQ(in.MouseHit(plat::MouseRight), 0);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F4;
  in.Handle(key);
  key.key.repeat = 1;  // auto-repeat is not a new hit
  in.Handle(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xCE\xB1");
  in.Handle(text);
  EXPECT_TRUE(in.KeyDown(plat::KeyF4));
  in.Flush();
  EXPECT_EQ(in.KeyHit(plat::KeyF4), 0);
  EXPECT_EQ(in.TakeTextInput(), "");
  EXPECT_TRUE(in.KeyDown(plat::KeyF4));  // held keys stay held

  key.key.repeat = 0;
  in.Handle(key);
  in.Handle(text);
  EXPECT_EQ(in.KeyHit(plat::KeyF4), 1);
  EXPECT_EQ(in.TakeTextInput(), "\xCE\xB1");
  EXPECT_EQ(in.KeyHit(-5), 0);  // out of range asks are harmless
  EXPECT_FALSE(in.KeyDown(100000));
}

// Alt+Enter is told from Enter by the modifiers of the press itself, even when both
// keys went down and up within one frame.
TEST(SdlInputTest, AltChordsAreToldFromThePlainKey) {
  auto key = [](Uint32 type, SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
  };
  plat::SdlInput in;
  in.Handle(key(SDL_KEYDOWN, SDLK_LALT, KMOD_NONE));
  in.Handle(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
  in.Handle(key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT));
  in.Handle(key(SDL_KEYUP, SDLK_LALT, KMOD_NONE));
  in.Handle(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(in.KeyDown(plat::KeyLAlt));
  EXPECT_EQ(in.KeyHitWithAlt(plat::KeyReturn), 1);
  EXPECT_EQ(in.KeyHitWithAlt(plat::KeyReturn), 0);
  EXPECT_EQ(in.KeyHit(plat::KeyReturn), 1) << "the plain Enter stays for the screen";

  // Read plainly first, the chord is gone with the hits.
  in.Handle(key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_EQ(in.KeyHit(plat::KeyReturn), 1);
  EXPECT_EQ(in.KeyHitWithAlt(plat::KeyReturn), 0);
  in.Handle(key(SDL_KEYDOWN, SDLK_F11, KMOD_LALT));
  in.Flush();
  EXPECT_EQ(in.KeyHitWithAlt(plat::KeyF11), 0);
}

TEST(SdlInputTest, KeyMap) {
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_a), 'A');
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_7), '7');
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_F12), plat::KeyF12);
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_LALT), plat::KeyLAlt);
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_KP_PLUS), plat::KeyPlus);
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_KP_ENTER), plat::KeyReturn);
  EXPECT_EQ(plat::SdlInput::MapKey(SDLK_CAPSLOCK), 0);
}

TEST(OpenGraphicsTest, HeadlessWindowGetsTheMapping) {
  plat::Shutdown();
  plat::DisplayMode d;
  ASSERT_TRUE(plat::OpenGraphics(false, &d));  // the headless desktop is 1366 wide
  EXPECT_FALSE(d.wideFrame);
  EXPECT_EQ(plat::Win().Width(), 1366);
  EXPECT_FLOAT_EQ(plat::Gfx().CanvasOffsetX(), 171);
  float ox, oy;
  plat::Gfx().GetOrigin(ox, oy);
  EXPECT_FLOAT_EQ(ox, 171);
  plat::Shutdown();
}

}  // namespace
