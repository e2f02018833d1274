// The selected chip is marked by a frame round its cell and the chip light behind it:
// for that chip only, under every chip, breathing with the game clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "M3TestUtil.h"
#include "data/Img.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"

namespace {

// Records each image draw with the alpha, horizontal scale and blend in force at that moment, then
// hands the draw on to the null backend so its own handling still runs.
class RecordingGraphics : public plat::NullGraphics {
 public:
  struct Call {
    const plat::Image* img;
    float x, y, alpha, sx;
    plat::Blend blend;
  };
  std::vector<Call> calls;
  void DrawImage(const plat::Image& i, float x, float y, int f) override {
    float sx, sy;
    GetScale(sx, sy);
    // The image's address is kept, so Of and FirstOf later match calls to a picture by identity,
    // not by content.
    calls.push_back({&i, x, y, GetAlpha(), sx, GetBlend()});
    NullGraphics::DrawImage(i, x, y, f);
  }
};

using Calls = std::vector<RecordingGraphics::Call>;

class PickedMark : public ::testing::Test {
 protected:
  // The recording graphics is installed before anything is drawn, and the chip picture is given to
  // every kind before the level is built from those kinds.
  void SetUp() override {
    plat::Install(&window, &gfx, nullptr, nullptr, nullptr);
    m3test::AddKinds(g);
    // Each Picture call creates its own image, so light, ring and chip can be told apart by
    // pointer.
    light = Picture(64);
    ring = Picture(60);
    chip = Picture(52);
    for (auto& k : g.chipsList) k->gfx.push_back(chip);
    g.ChipLight = light;
    g.PickRing = ring;
    level = m3test::MakeKinds(g, {"1 2 1", "2 3 2", "3 1 3"});
  }
  void TearDown() override { plat::Uninstall(); }
  TImgRef Picture(int size) {
    auto img = std::make_shared<TImg>();
    img->image = gfx.CreateImage(size, size, nullptr, 0);
    return img;
  }
  // The record is cleared first, so the result holds the calls of this one frame only.
  Calls Draw() {
    gfx.calls.clear();
    g.draw();
    return gfx.calls;
  }
  static Calls Of(const Calls& cs, const TImgRef& pic) {
    Calls out;
    for (auto& c : cs)
      if (c.img == pic->image.get()) out.push_back(c);
    return out;
  }
  // Returns cs.size() when the picture was never drawn, which would pass for "after every chip";
  // the test therefore asserts that a chip was drawn before comparing positions.
  static size_t FirstOf(const Calls& cs, const TImgRef& pic) {
    for (size_t i = 0; i < cs.size(); ++i)
      if (cs[i].img == pic->image.get()) return i;
    return cs.size();
  }
  plat::NullWindow window;
  RecordingGraphics gfx;
  TM3Game g;
  TImgRef light, ring, chip;
  std::unique_ptr<TM3Level> level;
};

TEST_F(PickedMark, OnlyTheSelectedChipIsMarkedBehindEveryChip) {
  Calls calls = Draw();
  EXPECT_TRUE(Of(calls, light).empty() && Of(calls, ring).empty()) << "nothing selected";

  TM3Tile* t = g.GetTileRC(1, 1);
  g.PickTile(t);
  ASSERT_EQ(g.pTile, t);
  calls = Draw();
  Calls lights = Of(calls, light), rings = Of(calls, ring);
  ASSERT_EQ(lights.size(), 1u);
  ASSERT_EQ(rings.size(), 1u);
  // The chip's draw position is recomputed so actDrawX and actDrawY match this frame; the marks
  // are expected at their truncated whole-pixel values.
  t->chip->CountDrawPosition();
  for (const auto& c : {lights[0], rings[0]}) {
    EXPECT_FLOAT_EQ(c.x, std::trunc(t->chip->actDrawX));
    EXPECT_FLOAT_EQ(c.y, std::trunc(t->chip->actDrawY));
    EXPECT_GT(c.alpha, 0.3f);
  }
  EXPECT_EQ(lights[0].blend, plat::Blend::Light);
  EXPECT_GT(lights[0].sx, 1.0f) << "the light reaches past the chip";
  // The frame is drawn as painted, so its dark rim shows on pale floors.
  EXPECT_EQ(rings[0].blend, plat::Blend::Alpha);
  // Both under the chips, so that no chip is covered.
  const size_t firstChip = FirstOf(calls, chip);
  ASSERT_LT(firstChip, calls.size());
  EXPECT_LT(FirstOf(calls, light), firstChip);
  EXPECT_LT(FirstOf(calls, ring), firstChip);
  EXPECT_EQ(gfx.GetBlend(), plat::Blend::Alpha) << "the drawing state is left as found";

  // Clearing pTile directly, without PickTile, must be enough to remove both marks on the next
  // draw.
  g.pTile = nullptr;
  calls = Draw();
  EXPECT_TRUE(Of(calls, light).empty() && Of(calls, ring).empty()) << "deselected";
}

TEST_F(PickedMark, BreathesWithTheGameClockWhileTheChipRocks) {
  TM3Tile* t = g.GetTileRC(0, 2);
  g.PickTile(t);
  // lo starts above and hi below any alpha from 0 to 1, so the first frame sets both.
  float lo = 2, hi = -1, rock = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // One game step per drawn frame, 120 frames in all.
    m3test::Step(g, 1);
    rock = std::max(rock, std::abs(t->chip->rot));
    Calls rings = Of(Draw(), ring);
    ASSERT_EQ(rings.size(), 1u) << "frame " << frame;
    lo = std::min(lo, rings[0].alpha);
    hi = std::max(hi, rings[0].alpha);
  }
  EXPECT_GT(rock, 10) << "the rocking is kept";
  EXPECT_GT(hi - lo, 0.2f) << "a visible pulse";
  EXPECT_LE(hi, 1.0f);
  EXPECT_GE(lo, 0.5f) << "never fades out";
}

TEST_F(PickedMark, NoMarkWhileTheChipIsDrawnByItsReshuffleFlight) {
  TM3Tile* t = g.GetTileRC(2, 0);
  g.PickTile(t);
  // A nonzero myFlyOut marks the chip as flying, so no mark should be drawn although its tile
  // stays picked.
  t->chip->myFlyOut = 1;
  Calls calls = Draw();
  EXPECT_TRUE(Of(calls, light).empty() && Of(calls, ring).empty());
}

}  // namespace
