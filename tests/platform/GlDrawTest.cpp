// Draws known pictures through the OpenGL backend on a real (virtual) display, reads
// the frame back through a screenshot and checks the pixels. Skipped where no display
// can be opened; ./test runs it under Xvfb.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Display.h"
#include "platform/ImageDecode.h"
#include "platform/Platform.h"

namespace {

struct Rgb {
  int r, g, b;
};

std::vector<uint8_t> Solid(int w, int h, Rgb c, int a) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<uint8_t>(c.r);
    px[i + 1] = static_cast<uint8_t>(c.g);
    px[i + 2] = static_cast<uint8_t>(c.b);
    px[i + 3] = static_cast<uint8_t>(a);
  }
  return px;
}

class GlDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("AVALORN_NO_MESSAGE_BOX", "1", 1);
    plat::PlatformOptions po;
    po.noAudio = true;
    std::string error;
    if (!plat::Init(po, &error)) GTEST_SKIP() << "no display: " << error;
    plat::Win().SetVSync(false);
    shot_ = "/tmp/avalorn-gltest-" + std::to_string(::getpid()) + ".png";
  }
  void TearDown() override {
    plat::Shutdown();
    std::filesystem::remove(shot_);
  }

  // Opens a window of w x h and maps the canvas as the game does for it.
  void Open(int w, int h, int cw, int ch, int mode) {
    ASSERT_TRUE(plat::Win().Open(false, w, h));
    plat::Gfx().SetVirtualGraphics(cw, ch, mode);
  }
  void ResetState() {
    plat::Graphics& g = plat::Gfx();
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    g.SetBlend(plat::Blend::Alpha);
    g.SetScale(1, 1);
    g.SetRotation(0);
  }
  // The picture in the window now (before presenting).
  plat::Pixels Grab() {
    plat::Pixels px;
    EXPECT_TRUE(plat::Gfx().Screenshot(shot_));
    EXPECT_TRUE(plat::LoadPixels(shot_, false, &px));
    return px;
  }
  static Rgb At(const plat::Pixels& px, int x, int y) {
    const uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
    return {p[0], p[1], p[2]};
  }
  static void ExpectNear(const plat::Pixels& px, int x, int y, Rgb want, const char* what) {
    Rgb got = At(px, x, y);
    EXPECT_NEAR(got.r, want.r, 3) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 3) << what << " at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 3) << what << " at " << x << "," << y;
  }
  std::string shot_;
};

TEST_F(GlDrawTest, BlendModesMixAsTheyShould) {
  Open(1366, 768, 1024, 768, 2);
  plat::Graphics& g = plat::Gfx();
  g.SetClsColor(0, 0, 100);
  g.Cls();
  ResetState();
  // Frame coordinates: the origin sits at the canvas offset (171, 0).
  auto halfRed = Solid(40, 40, {255, 0, 0}, 128);
  auto img = g.CreateImage(40, 40, halfRed.data(), plat::ImgNone);
  // A picture opaque on its right half only, for the mask test.
  auto maskPx = Solid(40, 40, {0, 255, 0}, 255);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 20; ++x) maskPx[(y * 40 + x) * 4 + 3] = 0;
  auto mask = g.CreateImage(40, 40, maskPx.data(), plat::ImgNone);
  auto yellow = Solid(40, 40, {100, 100, 0}, 255);
  auto light = g.CreateImage(40, 40, yellow.data(), plat::ImgNone);
  auto tint = Solid(40, 40, {128, 255, 64}, 255);
  auto shade = g.CreateImage(40, 40, tint.data(), plat::ImgNone);
  auto white = Solid(40, 40, {255, 255, 255}, 255);
  auto whiteImg = g.CreateImage(40, 40, white.data(), plat::ImgNone);

  g.SetBlend(plat::Blend::Solid);
  g.DrawImage(*img, 0, 0, 0);
  g.SetBlend(plat::Blend::Alpha);
  g.DrawImage(*img, 100, 0, 0);
  g.SetBlend(plat::Blend::Mask);
  g.DrawImage(*mask, 200, 0, 0);
  g.SetBlend(plat::Blend::Light);
  g.DrawImage(*light, 300, 0, 0);
  g.SetBlend(plat::Blend::Solid);
  g.SetColor(200, 200, 200);
  g.DrawRect(400, 0, 40, 40);
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Shade);
  g.DrawImage(*shade, 400, 0, 0);
  // Colour and alpha modulate the picture.
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 0, 0);
  g.SetAlpha(0.5f);
  g.DrawImage(*whiteImg, 500, 0, 0);

  // Lines on whole coordinates light whole pixels.
  g.SetColor(255, 255, 0);
  g.SetAlpha(1);
  g.DrawLine(0, 100, 200, 100);
  g.DrawLine(300, 80, 300, 200);
  plat::Pixels px = Grab();
  ASSERT_EQ(px.width, 1366);
  const int ox = 171;
  ExpectNear(px, ox + 100, 100, {255, 255, 0}, "horizontal line");
  ExpectNear(px, ox + 100, 101, {0, 0, 100}, "one pixel thick");
  ExpectNear(px, ox + 300, 150, {255, 255, 0}, "vertical line");
  ExpectNear(px, ox + 301, 150, {0, 0, 100}, "one pixel wide");
  ExpectNear(px, ox + 20, 20, {255, 0, 0}, "solid ignores alpha");
  ExpectNear(px, ox + 120, 20, {128, 0, 50}, "alpha");
  ExpectNear(px, ox + 210, 20, {0, 0, 100}, "mask drops the clear half");
  ExpectNear(px, ox + 230, 20, {0, 255, 0}, "mask keeps the opaque half");
  ExpectNear(px, ox + 320, 20, {100, 100, 100}, "light adds");
  ExpectNear(px, ox + 420, 20, {100, 200, 50}, "shade multiplies");
  ExpectNear(px, ox + 520, 20, {128, 0, 50}, "colour and alpha");
  ExpectNear(px, ox + 20, 60, {0, 0, 100}, "clear colour below");
  ExpectNear(px, 100, 20, {0, 0, 100}, "left of the frame");
}

TEST_F(GlDrawTest, RotationAndScaleTurnAboutTheHandle) {
  Open(1366, 768, 1024, 768, 2);
  plat::Graphics& g = plat::Gfx();
  g.SetClsColor(0, 0, 0);
  g.Cls();
  ResetState();
  auto redPx = Solid(40, 20, {255, 0, 0}, 255);
  auto red = g.CreateImage(40, 20, redPx.data(), plat::ImgNone);
  auto bluePx = Solid(40, 20, {0, 0, 255}, 255);
  auto blue = g.CreateImage(40, 20, bluePx.data(), plat::ImgNone);

  // Centred: 40 x 20 scaled to 80 x 20, turned a quarter: 20 wide, 80 high about (300, 300).
  g.MidHandleImage(*red);
  g.SetScale(2, 1);
  g.SetRotation(90);
  g.DrawImage(*red, 300, 300, 0);
  // Handle at the top-left corner: a quarter turn swings the picture down and to the
  // left of the point.
  g.SetScale(1, 1);
  g.SetImageHandle(*blue, 0, 0);
  g.DrawImage(*blue, 600, 300, 0);
  g.SetRotation(0);

  plat::Pixels px = Grab();
  const int ox = 171;
  ExpectNear(px, ox + 300, 300, {255, 0, 0}, "centre");
  ExpectNear(px, ox + 300, 300 + 35, {255, 0, 0}, "scaled length now runs down");
  ExpectNear(px, ox + 300, 300 - 35, {255, 0, 0}, "and up");
  ExpectNear(px, ox + 300 + 15, 300, {0, 0, 0}, "narrow across");
  ExpectNear(px, ox + 300, 300 + 45, {0, 0, 0}, "ends at 40");
  ExpectNear(px, ox + 590, 320, {0, 0, 255}, "swung down-left");
  ExpectNear(px, ox + 610, 320, {0, 0, 0}, "not right of the handle");
  ExpectNear(px, ox + 590, 290, {0, 0, 0}, "not above the handle");
}

TEST_F(GlDrawTest, FramesSubRectanglesTextAndBatching) {
  Open(1366, 768, 1024, 768, 2);
  plat::Graphics& g = plat::Gfx();
  // A strip of two 32 x 32 frames: red then blue.
  std::vector<uint8_t> strip(64 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &strip[(y * 64 + x) * 4];
      p[0] = x < 32 ? 255 : 0;
      p[2] = x < 32 ? 0 : 255;
      p[3] = 255;
    }
  }
  std::string stripPath = shot_ + ".strip.png";
  ASSERT_TRUE(plat::WritePng(stripPath, 64, 32, strip.data(), nullptr));
  auto anim = g.LoadAnimImage(stripPath, 32, 32, 0, 2, plat::ImgNone);
  std::filesystem::remove(stripPath);
  ASSERT_EQ(anim->frames, 2);
  EXPECT_FALSE(anim->placeholder);

  testing::internal::CaptureStderr();
  auto missing = g.LoadImage("Game/gfx/no-such-picture.png", -1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no-such-picture.png"), std::string::npos);
  EXPECT_TRUE(missing->placeholder);

  auto font = g.LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48, true);

  g.SetClsColor(0, 0, 0);
  g.Cls();
  ResetState();
  g.DrawImage(*anim, 0, 100, 1);
  // The right half of frame 0 stretched to 64 x 64.
  g.DrawSubImageRect(*anim, 100, 100, 64, 64, 16, 0, 16, 32, 0, 0, 0);
  g.DrawImage(*missing, 200, 100, 0);
  g.SetFont(font);
  g.SetColor(0, 255, 0);
  g.DrawText("\xCE\xA9MEGA", 300, 100);
  g.SetColor(255, 255, 255);
  const int textW = g.TextWidth("\xCE\xA9MEGA");
  EXPECT_GT(textW, 100);
  plat::Pixels px = Grab();
  const int ox = 171;
  ExpectNear(px, ox + 16, 116, {0, 0, 255}, "frame 1");
  ExpectNear(px, ox + 130, 130, {255, 0, 0}, "sub-rectangle");
  // The placeholder is visible: magenta and black.
  Rgb p = At(px, ox + 203, 103);
  EXPECT_TRUE(p.r > 200 && p.b > 200 && p.g < 50) << p.r << "," << p.g << "," << p.b;
  int green = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = ox + 300; x < ox + 300 + textW; ++x) green += At(px, x, y).g > 128;
  EXPECT_GT(green, 300) << "text drawn";
  int outside = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = ox + 300 + textW + 5; x < ox + 300 + textW + 40; ++x)
      outside += At(px, x, y).g > 0;
  EXPECT_EQ(outside, 0) << "text width matches the drawing";
  g.Flip();

  // Two thousand sprites of one picture in one state are one draw call.
  g.Cls();
  for (int i = 0; i < 2000; ++i) g.DrawImage(*anim, static_cast<float>(i % 900), 300, i % 2);
  g.Flip();
  EXPECT_LE(g.DrawCallsLastFrame(), 2);
  // Alternating pictures cannot share a call.
  g.Cls();
  for (int i = 0; i < 10; ++i) g.DrawImage(i % 2 ? *anim : *missing, 10.0f * i, 300, 0);
  g.Flip();
  EXPECT_GE(g.DrawCallsLastFrame(), 10);
}

// The small-desktop case: the 1366 x 768 canvas at 0.75 in a 1024 x 768 window, with
// black bars above and below; and the mouse still in frame units.
TEST_F(GlDrawTest, LetterboxedCanvasInTheSmallWindow) {
  plat::DisplayMode d;
  ASSERT_TRUE(plat::Win().Open(false, 1024, 768));
  plat::Gfx().SetVirtualGraphics(1366, 768, 3);
  plat::Graphics& g = plat::Gfx();
  EXPECT_NEAR(g.VirtualScale(), 0.75f, 0.001f);
  g.SetClsColor(0, 100, 0);
  g.Cls();
  ResetState();
  // The frame's origin as the game sets it: canvas offset plus 171.
  g.SetOrigin(g.CanvasOffsetX() + plat::kWideFrameX, g.CanvasOffsetY());
  g.SetColor(255, 255, 255);
  g.DrawRect(412, 284, 200, 200);  // centred on the frame's centre (512, 384)
  // A picture turned and stretched about its centre, at the canvas scale: 40 x 20
  // scaled to 80 x 20 and turned a quarter is 15 x 60 window pixels.
  auto redPx = Solid(40, 20, {255, 0, 0}, 255);
  auto red = g.CreateImage(40, 20, redPx.data(), plat::ImgNone);
  g.MidHandleImage(*red);
  g.SetScale(2, 1);
  g.SetRotation(90);
  g.SetBlend(plat::Blend::Alpha);
  g.DrawImage(*red, 200, 384, 0);
  g.SetScale(1, 1);
  g.SetRotation(0);
  // Drawing outside the canvas is clipped away.
  g.SetColor(255, 0, 0);
  g.DrawRect(-171, -100, 1366, 90);
  plat::Pixels px = Grab();
  const int rx = static_cast<int>((200 + 171 + g.CanvasOffsetX()) * 0.75f);
  ExpectNear(px, rx, 384 + 25, {255, 0, 0}, "turned picture runs down");
  ExpectNear(px, rx, 384 - 25, {255, 0, 0}, "and up");
  ExpectNear(px, rx, 384 + 35, {0, 100, 0}, "30 logical units each way");
  ExpectNear(px, rx + 12, 384, {0, 100, 0}, "narrow across");
  ASSERT_EQ(px.width, 1024);
  ExpectNear(px, 512, 40, {0, 0, 0}, "top bar");
  ExpectNear(px, 512, 730, {0, 0, 0}, "bottom bar");
  ExpectNear(px, 512, 100, {0, 100, 0}, "canvas");
  ExpectNear(px, 512, 384, {255, 255, 255}, "frame centre at window centre");
  ExpectNear(px, 512 + 70, 384, {255, 255, 255}, "rect scaled to 150 px");
  ExpectNear(px, 512 + 80, 384, {0, 100, 0}, "rect ends at 75 px");
  ExpectNear(px, 3, 384, {0, 100, 0}, "canvas reaches the window's left edge");
  g.Flip();
  // After presenting, the screenshot reads the shown frame.
  plat::Pixels shown = Grab();
  ExpectNear(shown, 512, 384, {255, 255, 255}, "presented frame");
}

TEST_F(GlDrawTest, ImagesSurviveModeChanges) {
  Open(1366, 768, 1024, 768, 2);
  plat::Graphics& g = plat::Gfx();
  auto bluePx = Solid(20, 20, {0, 0, 255}, 255);
  auto blue = g.CreateImage(20, 20, bluePx.data(), plat::ImgNone);
  // Full screen, a small window, then the game's own choice for this desktop.
  ASSERT_TRUE(plat::OpenGraphics(true));
  ASSERT_TRUE(plat::Win().Open(false, 1024, 768));
  plat::Gfx().SetVirtualGraphics(1366, 768, 3);
  plat::DisplayMode d;
  ASSERT_TRUE(plat::OpenGraphics(false, &d));
  g.SetClsColor(0, 0, 0);
  g.Cls();
  ResetState();
  g.SetOrigin(g.CanvasOffsetX() + (d.wideFrame ? plat::kWideFrameX : 0), g.CanvasOffsetY());
  g.DrawImage(*blue, 500, 370, 0);
  plat::Pixels px = Grab();
  EXPECT_EQ(px.width, d.width);
  ExpectNear(px, px.width / 2, px.height / 2, {0, 0, 255}, "image after the mode changes");
}

}  // namespace
