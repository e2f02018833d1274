/*
 * Tests the text helpers: line splitting and loading in TTxtFile, the three Split variants, path
 * placeholders, and word wrapping and drawing in TFormatedText. The drawing tests install FakeText
 * as the graphics backend. Its fixed width of 10 per byte and height of 20 make every wrap point
 * and draw position computable by hand. The TextDrawing fixture clears the current text class
 * around each test, so a style made current in one test can't reach the next.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "data/DataPaths.h"
#include "data/FormatedText.h"
#include "data/TextClass.h"
#include "data/TextUtil.h"
#include "data/TxtFile.h"
#include "platform/Platform.h"
#include "platform/null/NullGraphics.h"

namespace {

// A final line feed adds no empty line, and a "\r" stays in its line. GetLine counts from 1, and
// 0, negatives or indexes past the end give an empty string.
TEST(TxtFile, LinesFromOne) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb", {"a", "b"}}, {"a\nb\n", {"a", "b"}}, {"a\n\nb\r\n", {"a", "", "b\r"}}, {"", {}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    TTxtFile f;
    f.SetText(c.text);
    EXPECT_EQ(f.txt, c.lines) << c.text;
  }
  TTxtFile f;
  f.SetText("one\ntwo\n");
  EXPECT_EQ(f.GetLine(0), "");
  EXPECT_EQ(f.GetLine(-3), "");
  EXPECT_EQ(f.GetLine(1), "one");
  EXPECT_EQ(f.GetLine(2), "two");
  EXPECT_EQ(f.GetLine(3), "");
}

TEST(TextUtil, SplitKeepsCloseOrDropsEmptyFields) {
  using Fields = std::vector<std::string>;
  struct Case {
    std::string text;
    Fields all, terminated, nonEmpty;
  } cases[] = {
      {"", {""}, {}, {}},
      {"a", {"a"}, {"a"}, {"a"}},
      {"a|b", {"a", "b"}, {"a", "b"}, {"a", "b"}},
      {"a||b", {"a", "", "b"}, {"a", "", "b"}, {"a", "b"}},
      {"|a", {"", "a"}, {"", "a"}, {"a"}},
      {"a|", {"a", ""}, {"a"}, {"a"}},
      {"a||", {"a", "", ""}, {"a", ""}, {"a"}},
      {"|", {"", ""}, {""}, {}},
      {" a | b ", {" a ", " b "}, {" a ", " b "}, {" a ", " b "}},
  };
  // Split keeps every field. SplitTerminated drops only one trailing empty field, so "a||" keeps
  // one empty field. SplitNonEmpty drops all empty fields. No variant trims blanks.
  for (const auto& c : cases) {
    EXPECT_EQ(Split(c.text, '|'), c.all) << '"' << c.text << '"';
    EXPECT_EQ(SplitTerminated(c.text, '|'), c.terminated) << '"' << c.text << '"';
    EXPECT_EQ(SplitNonEmpty(c.text, '|'), c.nonEmpty) << '"' << c.text << '"';
  }
}

TEST(TxtFile, LoadExpandsPlaceholdersAndSaves) {
  TempDir dir;
  std::string old = BaseDir;
  // Points BaseDir at the scratch folder so [LANG] resolves into it. The old value is restored
  // before any assertion can stop the test.
  BaseDir = dir.Path() + "/";
  WriteBytes(dir.File("t.txt"), "Caf\xE9\nB");
  auto f = LoadTxtFile("[LANG]t.txt");
  BaseDir = old;
  ASSERT_EQ(f->Lines(), 2);
  // The Latin-1 byte is read as UTF-8 and saved back as one byte, with a line feed after every
  // line.
  EXPECT_EQ(f->GetLine(1), "Caf\xC3\xA9");
  ASSERT_TRUE(SaveTxtFile(*f, dir.File("out.txt")));
  EXPECT_EQ(ReadAllBytes(dir.File("out.txt")), "Caf\xE9\nB\n");

  TDataMessageCapture cap;
  // A missing file gives an empty TTxtFile and one message naming the file.
  EXPECT_EQ(LoadTxtFile(dir.File("none.txt"))->Lines(), 0);
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_NE(cap.lines[0].find("none.txt"), std::string::npos);
}

TEST(DataPaths, Placeholders) {
  // Both placeholders expand to the base directory, but ExpandBaseDir replaces only [BDIR].
  EXPECT_EQ(ExpandPath("[BDIR]sfx/a.ogg"), "Game/sfx/a.ogg");
  EXPECT_EQ(ExpandPath("[LANG]txt/[BDIR]x"), "Game/txt/Game/x");
  EXPECT_EQ(ExpandBaseDir("[LANG]x[BDIR]"), "[LANG]xGame/");
}

// Measures every character 10 wide and the font 20 high; records text draws.
class FakeText : public plat::NullGraphics {
 public:
  // Width counts bytes, not characters, at 10 each.
  int TextWidth(const std::string& t) const override { return static_cast<int>(t.size()) * 10; }
  int TextHeight(const std::string&) const override { return 20; }
  void DrawText(const std::string& t, float x, float y) override {
    plat::Color c = GetColor();
    // Records the colour and alpha in force at each draw, so tests can tell shadow, outline and
    // main passes apart.
    draws.push_back({t, x, y, GetAlpha(), c.r, c.g, c.b});
  }
  struct Draw {
    std::string text;
    float x, y, alpha;
    int r, g, b;
  };
  std::vector<Draw> draws;
};

class TextDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Routes graphics calls to gfx. TearDown uninstalls it before gfx is destroyed with the
    // fixture.
    plat::Install(nullptr, &gfx, nullptr, nullptr, nullptr);
    font = std::make_shared<plat::Font>();
    SetCurrentTextClass(nullptr);
  }
  void TearDown() override {
    SetCurrentTextClass(nullptr);
    plat::Uninstall();
  }
  FakeText gfx;
  plat::FontRef font;
};

TEST_F(TextDrawing, WordWrap) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 100, {""}},
      {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"aaa  bbb", 80, {"aaa  bbb"}},  // the empty word keeps both spaces
      {"aaa  bbb", 40, {"aaa ", "bbb"}},
      {"toolongword a", 50, {"toolongword", "a"}},
      {"end ", 100, {"end"}},  // a trailing empty word is dropped
  };
  // At 10 per character, "aaa bbb" is 70 wide and fits width 70, so only "ccc" wraps to the next
  // line.
  for (const auto& c : cases) {
    TFormatedText ft = FormatText(c.text, font, c.width, 4);
    EXPECT_EQ(ft.texts, c.lines) << c.text;
    EXPECT_EQ(ft.lines, static_cast<int>(c.lines.size()));
  }
  TFormatedText ft = FormatText("aaa bbb ccc", font, 70, 4);
  // Line height is the font's 20 plus the spacing 4, so two lines give a height of 48.
  EXPECT_EQ(ft.OneHeight, 24);
  EXPECT_EQ(ft.Height, 48);
}

TEST_F(TextDrawing, AlignmentAndStyle) {
  TFormatedText ft = FormatText("ab abcd", font, 50, 0);  // two lines: "ab", "abcd"
  ASSERT_EQ(ft.lines, 2);
  // Centred in a 50-wide box, each line starts at 100 + 25 minus half its width, and the second
  // line lies 20 lower.
  ft.Draw(100, 10, true);
  ASSERT_EQ(gfx.draws.size(), 2u);
  EXPECT_FLOAT_EQ(gfx.draws[0].x, 100 + 25 - 10);
  EXPECT_FLOAT_EQ(gfx.draws[1].x, 100 + 25 - 20);
  EXPECT_FLOAT_EQ(gfx.draws[1].y, 30);

  auto style = CreateTextClass(font, CreateRGB(200, 100, 50, 0.5f), CreateRGB(1, 2, 3, 0.25f),
                               CreateDim(3, 4, 0.5f, 0));
  gfx.draws.clear();
  gfx.SetAlpha(0.8f);
  gfx.SetColor(9, 9, 9);
  // Mode 2 ends each line at the right edge 50, so "ab" starts at 30 and "abcd" at 10. The style's
  // offset of 3, 4 moves only the shadow.
  ft.DrawWithTextClass(0, 0, style, 2);
  // Per line: shadow, four outline copies, the main text.
  ASSERT_EQ(gfx.draws.size(), 12u);
  const auto& shadow = gfx.draws[0];
  EXPECT_FLOAT_EQ(shadow.x, 50 - 20 + 3);
  EXPECT_FLOAT_EQ(shadow.y, 4);
  // Shadow alpha is the current 0.8 times the shadow's 0.5, drawn in black.
  EXPECT_FLOAT_EQ(shadow.alpha, 0.4f);
  EXPECT_EQ(shadow.r + shadow.g + shadow.b, 0);
  // Outline copies use the outline colour at 0.8 times 0.25. The main text uses the style colour
  // at 0.8 times 0.5.
  EXPECT_FLOAT_EQ(gfx.draws[1].alpha, 0.2f);
  EXPECT_EQ(gfx.draws[1].b, 3);
  EXPECT_FLOAT_EQ(gfx.draws[5].alpha, 0.4f);
  EXPECT_EQ(gfx.draws[5].r, 200);
  EXPECT_FLOAT_EQ(gfx.draws[6 + 5].x, 50 - 40);
  // The saved colour and alpha come back; the style stays current for plain Draw.
  EXPECT_FLOAT_EQ(gfx.GetAlpha(), 0.8f);
  EXPECT_EQ(gfx.GetColor().r, 9);
  EXPECT_EQ(CurrentTextClass(), style);
  gfx.draws.clear();
  ft.DrawWithTextClass(0, 0, style, 3);
  // Mode 3 draws nothing.
  EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(TextDrawing, OutlinedDrawsBlackCornersFirst) {
  TFormatedText ft = FormatText("a b", font, 10, 0);
  // Every black copy, four per line and one pixel off, comes before any red text, so draws 8 and 9
  // are the two lines in red at y 20 and 40.
  ft.DrawOutLined(10, 20, 255, 0, 0);
  ASSERT_EQ(gfx.draws.size(), 10u);
  EXPECT_EQ(gfx.draws[0].r, 0);
  EXPECT_FLOAT_EQ(gfx.draws[4].y, 20 + 20 - 1);
  EXPECT_EQ(gfx.draws[8].r, 255);
  EXPECT_FLOAT_EQ(gfx.draws[8].x, 10);
  EXPECT_FLOAT_EQ(gfx.draws[9].y, 40);
}

}  // namespace
