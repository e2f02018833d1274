/*
 * Loads fixture pictures from the AVALORN_FIXTURES folder. It checks PNG and JPEG decoding to
 * RGBA, optional masking of black, placeholder pictures and one-time messages for bad files, a PNG
 * encode–decode round trip, and image loading through NullGraphics.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/ImageDecode.h"
#include "platform/null/NullGraphics.h"

namespace {

const std::string kDir = AVALORN_FIXTURES "/platform/";

// Returns the RGBA bytes of pixel (x, y) in row-major order. In a 16-wide picture, (12, 2) starts
// at byte (2 * 16 + 12) * 4 = 176.
const uint8_t* At(const plat::Pixels& px, int x, int y) {
  return &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
}

TEST(ImageDecodeTest, DecodesPngAndJpeg) {
  struct Case {
    const char* file;
    int w, h;
    bool alpha;
  };
  for (const Case& c : {Case{"rgb.png", 16, 8, false}, Case{"rgba.png", 4, 2, true},
                        Case{"picture.jpg", 16, 8, false}}) {
    std::string bytes, why;
    ASSERT_TRUE(plat::ReadBytes(kDir + c.file, &bytes)) << c.file;
    plat::Pixels px;
    ASSERT_TRUE(plat::DecodeImage(bytes, &px, &why)) << c.file << ": " << why;
    EXPECT_EQ(px.width, c.w) << c.file;
    EXPECT_EQ(px.height, c.h) << c.file;
    EXPECT_EQ(px.hasAlpha, c.alpha) << c.file;
    // The buffer is four bytes per pixel even without alpha. For rgb.png that is 16 * 8 * 4 = 512
    // bytes.
    ASSERT_EQ(px.rgba.size(), static_cast<size_t>(c.w * c.h * 4));
  }
}

// The mask applies only to pictures without alpha. Exactly black pixels get alpha 0, and every
// other pixel stays at 255.
TEST(ImageDecodeTest, MaskMakesBlackTransparentOnlyWithoutAlpha) {
  plat::Pixels rgb, jpg, rgba;
  ASSERT_TRUE(plat::LoadPixels(kDir + "rgb.png", true, &rgb));
  EXPECT_EQ(At(rgb, 2, 2)[3], 0);     // black half
  EXPECT_EQ(At(rgb, 12, 2)[3], 255);  // red half
  EXPECT_EQ(At(rgb, 12, 2)[0], 200);
  // The JPEG's black is not exactly zero everywhere; where it is, it is masked.
  ASSERT_TRUE(plat::LoadPixels(kDir + "picture.jpg", true, &jpg));
  EXPECT_EQ(At(jpg, 1, 1)[3], 0);
  EXPECT_EQ(At(jpg, 13, 4)[3], 255);
  // A picture with alpha keeps its own: opaque black stays opaque.
  ASSERT_TRUE(plat::LoadPixels(kDir + "rgba.png", true, &rgba));
  EXPECT_EQ(At(rgba, 0, 0)[3], 255);
  EXPECT_EQ(At(rgba, 1, 0)[3], 128);
  // Unmasked, black is opaque.
  plat::Pixels plain;
  ASSERT_TRUE(plat::LoadPixels(kDir + "rgb.png", false, &plain));
  EXPECT_EQ(At(plain, 2, 2)[3], 255);
}

TEST(ImageDecodeTest, BadFilesGiveOneMessageAndAPlaceholder) {
  for (const char* file : {"truncated.png", "truncated.jpg", "notapicture.png", "missing.png"}) {
    const std::string path = kDir + file;
    plat::Pixels px;
    testing::internal::CaptureStderr();
    // The 20 and 10 are the placeholder size. The load is repeated so the stderr check can see
    // that a second failure prints nothing new.
    EXPECT_FALSE(plat::LoadPixels(path, true, &px, 20, 10)) << file;
    EXPECT_FALSE(plat::LoadPixels(path, true, &px, 20, 10)) << file;
    std::string err = testing::internal::GetCapturedStderr();
    // Named once, however often it is asked for.
    size_t first = err.find(path);
    ASSERT_NE(first, std::string::npos) << file << ": " << err;
    // Searching again from just past the first match must find no second mention.
    EXPECT_EQ(err.find(path, first + 1), std::string::npos) << err;
    EXPECT_EQ(px.width, 20);
    EXPECT_EQ(px.height, 10);
    // Visible: opaque magenta somewhere.
    EXPECT_EQ(At(px, 0, 0)[0], 255);
    EXPECT_EQ(At(px, 0, 0)[2], 255);
    EXPECT_EQ(At(px, 0, 0)[3], 255);
  }
}

TEST(ImageDecodeTest, PngRoundTrip) {
  // Alpha values of 255, 128 and 0 check that colour survives unchanged even under full
  // transparency.
  const uint8_t rgba[2 * 2 * 4] = {1, 2, 3, 255, 4, 5, 6, 128, 7, 8, 9, 0, 250, 251, 252, 255};
  std::string png, why;
  ASSERT_TRUE(plat::EncodePng(2, 2, rgba, &png));
  plat::Pixels px;
  ASSERT_TRUE(plat::DecodeImage(png, &px, &why)) << why;
  EXPECT_EQ(px.rgba, std::vector<uint8_t>(rgba, rgba + 16));
}

TEST(NullGraphicsImageTest, KnowsRealSizesAndMarksPlaceholders) {
  plat::NullGraphics g;
  plat::ImageRef img = g.LoadImage(kDir + "rgb.png", -1);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 16);
  EXPECT_EQ(img->height, 8);
  EXPECT_FALSE(img->placeholder);
  g.MidHandleImage(*img);
  // MidHandleImage sets the handle to half the size, 16 / 2 = 8 and 8 / 2 = 4.
  EXPECT_EQ(img->handleX, 8);
  EXPECT_EQ(img->handleY, 4);

  testing::internal::CaptureStderr();
  plat::ImageRef bad = g.LoadImage(kDir + "truncated.jpg", -1);
  // The placeholder for a missing strip takes the requested frame width of 72 and frame count of
  // 24.
  plat::ImageRef anim = g.LoadAnimImage(kDir + "no-such-strip.png", 72, 72, 0, 24, -1);
  // Capturing stderr only keeps the expected failure messages out of the test output.
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(bad);
  EXPECT_TRUE(bad->placeholder);
  EXPECT_GT(bad->width, 0);
  ASSERT_TRUE(anim);
  EXPECT_TRUE(anim->placeholder);
  EXPECT_EQ(anim->width, 72);
  EXPECT_EQ(anim->frames, 24);
}

TEST(NullGraphicsImageTest, CaseInsensitivePathsLoad) {
  plat::NullGraphics g;
  // An upper-case spelling still finds rgb.png and loads the real 16-wide picture.
  std::string upper = kDir + "RGB.PNG";
  plat::ImageRef img = g.LoadImage(upper, -1);
  EXPECT_FALSE(img->placeholder);
  EXPECT_EQ(img->width, 16);
}

}  // namespace
