/*
 * Tests the value types TDim, TRGB and TTFR. They are read from comma-separated text and written
 * back with ToString. The tests also cover partial copies, random nearby colours from a seeded
 * generator, and easing values picked by kind. A dim's outline is drawn through a graphics layer
 * set with plat::Install and removed with plat::Uninstall. Dims are also loaded from an entry
 * file, where only top-level entries count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestFiles.h"
#include "data/Dim.h"
#include "data/RGB.h"
#include "data/TFR.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullGraphics.h"

namespace {

TEST(ValueText, DimPieces) {
  // ToString writes nine floats and then two integers, so the nine pieces not given here print as
  // zeros.
  TDim a = DimFromText("10,20");
  EXPECT_EQ(a.ToString(),
            "10.0000000,20.0000000,0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,"
            "0.00000000,0.00000000,0,0");
  // The ninth piece lands in position, and the four empty pieces leave the four corner fields
  // summing to 0.
  TDim b = DimFromText("1,2,3,4,,,,,0.5");
  EXPECT_FLOAT_EQ(b.position, 0.5f);
  EXPECT_FLOAT_EQ(b.h, 4.0f);
  EXPECT_FLOAT_EQ(b.x1 + b.y1 + b.x2 + b.y2, 0.0f);
  TDim c = DimFromText(" 1 ,x,3,4,5,6,7,8,0.25,2,3,99");  // spaces, junk, extra pieces
  EXPECT_FLOAT_EQ(c.x, 1.0f);
  EXPECT_FLOAT_EQ(c.y, 0.0f);
  EXPECT_EQ(c.isBezier, 2);
  EXPECT_EQ(c.isSplaszczenie, 3);
  EXPECT_EQ(DimFromText(c.ToString()).ToString(), c.ToString());
  // Missing trailing pieces leave fields as they were.
  c.FromString("9,");
  EXPECT_FLOAT_EQ(c.x, 9.0f);
  EXPECT_FLOAT_EQ(c.y, 0.0f);
  EXPECT_FLOAT_EQ(c.w, 3.0f);
}

TEST(ValueText, RGBAndTFR) {
  // TRGB is three integers and two floats; empty text gives black with both floats at 1.
  EXPECT_EQ(RGBFromText("255,128,0,0.5,1").ToString(), "255,128,0,0.500000000,1.00000000");
  TRGB def = RGBFromText("");
  EXPECT_EQ(def.ToString(), "0,0,0,1.00000000,1.00000000");
  EXPECT_EQ(TFRFromText("2,0.5,90").ToString(), "2.00000000,0.500000000,90.0000000,0.00000000,0");
  TTFR t = TFRFromText("1,1,0,0.7,4");
  // 0.7 prints as 0.699999988 because the field is a float.
  EXPECT_EQ(t.ToString(), "1.00000000,1.00000000,0.00000000,0.699999988,4");
  // Copy does not carry the easing kind 4 set on t.
  EXPECT_EQ(t.Copy().isSplaszczenie, 0);
}

TEST(ValueTypes, CopiesTakeOnlyTheirFields) {
  TDim d = CreateDim(1, 2, 3, 4, 0.5f, 5, 6, 7, 8);
  d.isBezier = 2;
  d.cx = 9;
  TDim c = d.Copy();
  // The copy matches a dim built from only the first five arguments, so the four after them,
  // isBezier and cx, are all dropped.
  EXPECT_EQ(c.ToString(), CreateDim(1, 2, 3, 4, 0.5f).ToString());
  TDim e;
  e.SetDataFromOtherDim(d);
  EXPECT_EQ(e.isBezier, 2);
  EXPECT_FLOAT_EQ(e.cx, 0.0f);
}

TEST(ValueTypes, GetCloseStaysInRange) {
  // The seed makes the 200 draws the same on every run.
  plat::Looks().Seed(7);
  TRGB base = CreateRGB(250, 3, 128, 0.25f, 0.5f);
  TRGB same = base.GetClose(0);
  // GetClose(0) keeps r, g and b but gives 1 for both floats rather than 0.25 and 0.5.
  EXPECT_EQ(same.ToString(), "250,3,128,1.00000000,1.00000000");
  for (int i = 0; i < 200; ++i) {
    TRGB c = base.GetClose(10);
    // Each channel moves at most 10 and stays within 0..255. So r = 250 stays in 240..255, and g =
    // 3 stays in 0..13.
    EXPECT_GE(c.r, 240);
    EXPECT_LE(c.r, 255);
    EXPECT_GE(c.g, 0);
    EXPECT_LE(c.g, 13);
    EXPECT_LE(std::abs(c.b - 128), 10);
  }
}

TEST(ValueTypes, Easings) {
  struct Case {
    int kind;
    float t, want;
  } cases[] = {{0, 0.3f, 0.3f},  {1, 1.0f, 1.0f}, {2, 0.5f, 1.0f}, {3, 0.0f, 0.0f},
               {3, 0.25f, 1.0f}, {3, 0.5f, 0.0f}, {4, 0.0f, 1.0f}, {5, 1.0f, -1.0f},
               {6, 0.5f, -1.0f}, {7, 0.5f, 0.0f}, {-1, 0.5f, 0.0f}};
  for (const auto& c : cases) {
    TTFR t;
    t.isSplaszczenie = c.kind;
    EXPECT_NEAR(t.GetSplatPer(c.t), c.want, 1e-6) << c.kind << " at " << c.t;
  }
}

class RecordingGraphics : public plat::NullGraphics {
 public:
  // Each call is stored as a letter ('R' for a rectangle, 'L' for a line) and its four arguments.
  void DrawRect(float x, float y, float w, float h) override { calls.push_back({'R', x, y, w, h}); }
  void DrawLine(float x1, float y1, float x2, float y2) override {
    calls.push_back({'L', x1, y1, x2, y2});
  }
  struct Call {
    char kind;
    float a, b, c, d;
  };
  std::vector<Call> calls;
};

TEST(ValueTypes, DimRectDrawsOutlineOrOnePixel) {
  RecordingGraphics g;
  plat::Install(nullptr, &g, nullptr, nullptr, nullptr);
  TDim point = CreateDim(5, 6, 0, 0);
  // A dim with no size draws a single 1x1 rectangle at its place.
  point.DrawDimRect();
  ASSERT_EQ(g.calls.size(), 1u);
  EXPECT_EQ(g.calls[0].kind, 'R');
  EXPECT_FLOAT_EQ(g.calls[0].c, 1.0f);
  EXPECT_FLOAT_EQ(g.calls[0].d, 1.0f);
  g.calls.clear();
  TDim box = CreateDim(1, 2, 10, 20);
  // A sized box draws four lines and sets x2, y2 to x + w, y + h, here 1 + 10 = 11 and 2 + 20 =
  // 22.
  box.DrawDimRect();
  plat::Uninstall();
  ASSERT_EQ(g.calls.size(), 4u);
  EXPECT_FLOAT_EQ(box.x2, 11.0f);
  EXPECT_FLOAT_EQ(box.y2, 22.0f);
  EXPECT_FLOAT_EQ(g.calls[1].a, 11.0f);  // the right edge
  EXPECT_FLOAT_EQ(g.calls[1].d, 22.0f);
}

TEST(ValueTypes, LoadDimArrayTakesEveryTopLevelEntry) {
  TempDir dir;
  // The entry inside the block is skipped, so only a and b give dims, and a missing file gives an
  // empty list.
  WriteBytes(dir.File("pos.txt"), "a = \"1,2,3,4\"\nblock{\n\tinner = \"9,9\"\n}\nb = \"5,6\"\n");
  auto dims = LoadDimArray(dir.File("pos.txt"));
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_FLOAT_EQ(dims[0].w, 3.0f);
  EXPECT_FLOAT_EQ(dims[1].y, 6.0f);
  EXPECT_TRUE(LoadDimArray(dir.File("none.txt")).empty());
}

}  // namespace
