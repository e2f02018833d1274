/*
 * Checks UTF-8 decoding with NextCodePoint, font opening, measuring and glyph rendering through
 * FontFace, and NullGraphics text measuring, which must give the same numbers as a FontFace of the
 * same file and size. The font tests need the system font file named by kFont.
 */
#include <gtest/gtest.h>

#include "platform/FontFace.h"
#include "platform/null/NullGraphics.h"

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(Utf8Test, CodePointsAndBrokenBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> cps;
  };
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xAB\xE2\x82\xAC\xF0\x9F\x8F\x9B", {0xEB, 0x20AC, 0x1F3DB}},
      {"a\xFF"
       "b",
       {'a', 0xFFFD, 'b'}},
      {"\xC3", {0xFFFD}},                    // cut short at the end
      {"\xE2\x82z", {0xFFFD, 0xFFFD, 'z'}},  // a lead byte without its tail
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got;
    // NextCodePoint advances i itself. The loop relies on it moving forward even over broken
    // bytes, which come back as 0xFFFD.
    for (size_t i = 0; i < c.text.size();) got.push_back(plat::NextCodePoint(c.text, &i));
    EXPECT_EQ(got, c.cps) << c.text;
  }
}

TEST(FontFaceTest, MetricsGrowWithTextAndSize) {
  std::string why;
  auto small = plat::FontFace::Open(kFont, 16, true, &why);
  auto big = plat::FontFace::Open(kFont, 32, true, &why);
  ASSERT_TRUE(small && big) << why;
  EXPECT_GT(small->TextWidth("Avalorn"), small->TextWidth("Ava"));
  // Doubling the size from 16 to 32 must roughly double the width, within 4 pixels.
  EXPECT_NEAR(big->TextWidth("Avalorn"), 2 * small->TextWidth("Avalorn"), 4);
  // At size 16 the line height must fall between 16 and 23.
  EXPECT_GE(small->Height(), 16);
  EXPECT_LT(small->Height(), 24);
  EXPECT_EQ(small->TextWidth(""), 0);
  // A Greek word measures by its glyphs, not its bytes.
  EXPECT_LT(small->TextWidth("\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"),
            small->TextWidth("AAAAAAAAAA"));
  plat::FontFace::Glyph g;
  ASSERT_TRUE(small->Render('A', &g));
  EXPECT_GT(g.width, 0);
  int inked = 0;
  // Counts the coverage bytes with any ink at all. More than 10 means a real glyph was drawn, not
  // an empty box.
  for (uint8_t v : g.coverage) inked += v > 0;
  EXPECT_GT(inked, 10);
}

TEST(FontFaceTest, MissingOrDamagedFontIsRefused) {
  std::string why;
  EXPECT_FALSE(plat::FontFace::Open("/no/such/font.ttf", 16, true, &why));
  // Open fills why with a fixed reason for each kind of failure.
  EXPECT_EQ(why, "not found");
  EXPECT_FALSE(plat::FontFace::Open(AVALORN_FIXTURES "/platform/rgb.png", 16, true, &why));
  // The rgb.png fixture is a real file whose contents are not a font.
  EXPECT_EQ(why, "not a font file");
}

TEST(NullGraphicsFontTest, MeasuresLikeTheFace) {
  plat::NullGraphics g;
  // TextWidth gives 0 while no font has been set.
  EXPECT_EQ(g.TextWidth("abc"), 0);  // no font yet
  g.SetFont(g.LoadFont(kFont, 24, true));
  std::string why;
  auto face = plat::FontFace::Open(kFont, 24, true, &why);
  EXPECT_EQ(g.TextWidth("Hello, Avalorn"), face->TextWidth("Hello, Avalorn"));
  EXPECT_EQ(g.TextHeight("x"), face->Height());
  testing::internal::CaptureStderr();
  g.SetFont(g.LoadFont("/no/such/font.ttf", 20, true));
  // A failed load names the font path on stderr.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/no/such/font.ttf"), std::string::npos);
  EXPECT_GT(g.TextWidth("abcd"), 0);  // layout still gets a width
}

}  // namespace
