// Pictures loaded from the same file share one texture while any of them lives: the
// texture memory is counted once, each image keeps its own handle, and the last one to
// go frees the texture, so a later load reads the file again. Runs the OpenGL backend on
// a real (virtual) display; skipped where none can be opened.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ImageDecode.h"
#include "platform/Platform.h"

namespace {

struct Rgb {
  int r, g, b;
};

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("AVALORN_NO_MESSAGE_BOX", "1", 1);
    plat::PlatformOptions po;
    po.noAudio = true;
    std::string error;
    if (!plat::Init(po, &error)) GTEST_SKIP() << "no display: " << error;
    ASSERT_TRUE(plat::Win().Open(false, 200, 100));
    plat::Gfx().SetVirtualGraphics(200, 100, 0);
    dir_ =
        std::filesystem::temp_directory_path() / ("avalorn-texcache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    pic_ = (dir_ / "pic.png").string();
    shot_ = (dir_ / "shot.png").string();
  }
  void TearDown() override {
    plat::Shutdown();
    std::filesystem::remove_all(dir_);
  }

  // An opaque 8 x 8 picture of one colour at pic_.
  void WritePicture(Rgb c) {
    std::vector<uint8_t> px(8 * 8 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = static_cast<uint8_t>(c.r), px[i + 1] = static_cast<uint8_t>(c.g);
      px[i + 2] = static_cast<uint8_t>(c.b), px[i + 3] = 255;
    }
    std::string error;
    ASSERT_TRUE(plat::WritePng(pic_, 8, 8, px.data(), &error)) << error;
  }
  // The colour the image shows at pixel (4, 4) when drawn at (x, 0).
  Rgb Shown(const plat::Image& img, float x) {
    plat::Graphics& g = plat::Gfx();
    g.SetClsColor(0, 0, 0);
    g.Cls();
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    g.SetBlend(plat::Blend::Solid);
    g.DrawImage(img, x, 0, 0);
    plat::Pixels px;
    EXPECT_TRUE(g.Screenshot(shot_));
    EXPECT_TRUE(plat::LoadPixels(shot_, false, &px));
    const uint8_t* p = &px.rgba[(4 * static_cast<size_t>(px.width) + 4) * 4];
    return {p[0], p[1], p[2]};
  }

  std::filesystem::path dir_;
  std::string pic_, shot_;
};

constexpr int64_t kPictureBytes = 8 * 8 * 4;

TEST_F(TextureCacheTest, OneFileIsOneTextureUntilTheLastImageGoes) {
  plat::Graphics& g = plat::Gfx();
  const int64_t before = g.TextureBytes();
  WritePicture({255, 0, 0});
  plat::ImageRef first = g.LoadImage(pic_, plat::ImgNone);
  EXPECT_EQ(g.TextureBytes() - before, kPictureBytes);

  // The file changes; a second load while the first lives is the same texture.
  WritePicture({0, 0, 255});
  plat::ImageRef second = g.LoadImage(pic_, plat::ImgNone);
  EXPECT_EQ(g.TextureBytes() - before, kPictureBytes);
  EXPECT_EQ(Shown(*second, 0).r, 255);

  // Each image has its own handle.
  g.SetImageHandle(*second, 4, 0);
  EXPECT_EQ(first->handleX, 0);
  EXPECT_EQ(Shown(*first, 0).r, 255);

  // Half let go: still there.
  first.reset();
  EXPECT_EQ(g.TextureBytes() - before, kPictureBytes);
  EXPECT_EQ(Shown(*second, 4).r, 255);

  // All let go: freed, and the next load reads the file as it is now.
  second.reset();
  EXPECT_EQ(g.TextureBytes(), before);
  plat::ImageRef third = g.LoadImage(pic_, plat::ImgNone);
  Rgb now = Shown(*third, 0);
  EXPECT_EQ(now.r, 0);
  EXPECT_EQ(now.b, 255);
}

TEST_F(TextureCacheTest, OtherFlagsAreAnotherTextureOtherLetterCaseIsNot) {
  plat::Graphics& g = plat::Gfx();
  const int64_t before = g.TextureBytes();
  WritePicture({0, 255, 0});
  plat::ImageRef plain = g.LoadImage(pic_, plat::ImgNone);
  // Filtering is a property of the texture: another texture.
  plat::ImageRef filtered = g.LoadImage(pic_, plat::ImgFiltered);
  EXPECT_EQ(g.TextureBytes() - before, 2 * kPictureBytes);
  // The data spells names in any letter case: the same file is the same texture.
  plat::ImageRef other = g.LoadImage((dir_ / "PIC.png").string(), plat::ImgNone);
  EXPECT_FALSE(other->placeholder);
  EXPECT_EQ(g.TextureBytes() - before, 2 * kPictureBytes);
}

TEST_F(TextureCacheTest, AMissingFileIsTriedAgainOnTheNextLoad) {
  plat::Graphics& g = plat::Gfx();
  plat::ImageRef missing = g.LoadImage(pic_, plat::ImgNone);
  EXPECT_TRUE(missing->placeholder);
  WritePicture({255, 255, 0});
  plat::ImageRef found = g.LoadImage(pic_, plat::ImgNone);
  EXPECT_FALSE(found->placeholder);
  EXPECT_EQ(found->width, 8);
  Rgb c = Shown(*found, 0);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 255);
}

}  // namespace
