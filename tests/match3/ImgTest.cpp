// Image references and atlases: shared entries, the atlas list, and pictures that are
// missing (one message, then nothing drawn, no retry on every frame).
#include <gtest/gtest.h>

#include "M3TestUtil.h"
#include "data/Img.h"
#include "data/ImgTexture.h"
#include "match3/SwapHint.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"

namespace {

class CountingGraphics : public plat::NullGraphics {
 public:
  bool failLoads = false;
  int loads = 0, draws = 0;
  float lastHx = 0, lastHy = 0, lastSx = 0, lastSy = 0;
  plat::ImageRef LoadImage(const std::string& path, int flags) override {
    ++loads;
    plat::ImageRef img = NullGraphics::LoadImage(path, flags);
    img->width = 40;
    img->height = 30;
    img->placeholder = failLoads;
    return img;
  }
  void DrawImage(const plat::Image& i, float x, float y, int f) override {
    ++draws;
    lastHx = i.handleX;
    lastHy = i.handleY;
    NullGraphics::DrawImage(i, x, y, f);
  }
  void DrawSubImageRect(const plat::Image& i, float x, float y, float w, float h, float sx,
                        float sy, float sw, float sh, float hx, float hy, int f) override {
    ++draws;
    lastSx = sx;
    lastSy = sy;
    lastHx = hx;
    lastHy = hy;
    NullGraphics::DrawSubImageRect(i, x, y, w, h, sx, sy, sw, sh, hx, hy, f);
  }
};

class Images : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearTextureCache();
    plat::Install(&window, &gfx, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    ClearTextureCache();
    plat::Uninstall();
  }
  std::string Atlas() const { return std::string(AVALORN_FIXTURES) + "/match3/atlas/Board.png"; }
  CountingGraphics gfx;
  plat::NullWindow window;
};

TEST_F(Images, AtlasEntriesAreSharedAndReadOnce) {
  TImgRef a = CreateImg(Atlas() + "|Chip1", -1, 0, 1);
  TImgRef b = CreateImg(Atlas() + "|CHIP1", -1, 0, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  // A record cut short at the end of the list is dropped; names are trimmed.
  ASSERT_NE(CreateImg(Atlas() + "|Select", -1, 0, 1), nullptr);
  EXPECT_EQ(CreateImg(Atlas() + "|half", -1, 0, 1), nullptr);
  EXPECT_EQ(CreateImg(Atlas() + "|nothing", -1, 0, 1), nullptr);
  TImgTexture* t = FindOrLoadTexture(Atlas(), -1, 0, 1);
  EXPECT_EQ(t->imgs.size(), 2u);
  EXPECT_EQ(gfx.loads, 0);  // lazy: nothing loaded before the first draw
  MidHandleImg(a.get());
  a->draw(100, 100);
  EXPECT_EQ(gfx.loads, 1);
  EXPECT_EQ(gfx.lastHx, 26);
  TImgRef s = CreateImg(Atlas() + "|select", -1, 0, 1);
  s->draw(0, 0);
  EXPECT_EQ(gfx.loads, 1);  // one atlas picture for all its entries
  EXPECT_EQ(gfx.lastSx, 52);
}

TEST_F(Images, MissingAtlasIsReportedOncePerPath) {
  const std::string missing = std::string(AVALORN_FIXTURES) + "/match3/atlas/None.png";
  EXPECT_EQ(CreateImg(missing + "|Chip1", -1, 0, 1), nullptr);
  EXPECT_EQ(CreateImg(missing + "|Chip2", -1, 0, 1), nullptr);
  EXPECT_EQ(window.messageBoxes, 1);
  EXPECT_NE(window.lastMessage.find("TEXTURE FILE NOT FOUND: "), std::string::npos);
}

TEST_F(Images, LazyPlainImageCentresWhenItLoads) {
  TImgRef img = CreateImg("pic.png", -1, 0, 1);
  EXPECT_EQ(GetImgWidth(img.get()), 0);
  MidHandleImg(img.get());
  img->draw(5, 5);
  EXPECT_EQ(GetImgWidth(img.get()), 40);
  EXPECT_EQ(gfx.lastHx, 20);
  EXPECT_EQ(gfx.lastHy, 15);
}

// Fault: a picture that failed to load was tried again on every draw.
TEST_F(Images, FailedPictureIsNotRetriedAndDrawsNothing) {
  gfx.failLoads = true;
  TImgRef img = CreateImg("missing.png", -1, 0, 1);
  for (int i = 0; i < 10; ++i) img->draw(0, 0);
  EXPECT_EQ(gfx.loads, 1);
  EXPECT_EQ(gfx.draws, 0);
  TImgRef e = CreateImg(Atlas() + "|Chip1", -1, 0, 1);
  for (int i = 0; i < 10; ++i) e->draw(0, 0);
  EXPECT_EQ(gfx.loads, 2);
  EXPECT_EQ(gfx.draws, 0);
}

// The board draws through the drawing layer: floors, frame pieces, chips, obstacles,
// swaps and ghosts, each kind with its own picture.
TEST_F(Images, BoardDrawsEveryLayer) {
  TM3Game g;
  m3test::AddKinds(g);
  TImgRef pic = CreateImg("piece.png", -1, 0, 1);
  for (auto& k : g.tilesList) k->gfx = pic;
  for (auto& k : g.chipsList) k->gfx.push_back(pic);
  for (auto& k : g.obstaclesList) k->gfx = pic;
  g.BoardBorder = gfx.LoadAnimImage("border.png", 72, 72, 0, 24, -1);
  g.ChipLight = pic;
  auto l = m3test::MakeKinds(g, {"1 2 b3", "# 4 1"});
  size_t pieces = 0;
  for (const TM3Tile& t : l->tile) pieces += t.Frame.size();
  ASSERT_GT(pieces, 0u);
  gfx.draws = 0;
  g.draw();
  // Floors twice each (5 cells), frame pieces, 5 chips, 1 obstacle.
  EXPECT_EQ(gfx.draws, static_cast<int>(2 * 5 + pieces + 5 + 1));
  // A swap draws its two chips itself, and they leave the board's chip layer.
  g.SwapTiles(g.GetTileRC(0, 0), g.GetTileRC(0, 1));
  m3test::Step(g, 3);
  gfx.draws = 0;
  g.draw();
  EXPECT_EQ(gfx.draws, static_cast<int>(2 * 5 + pieces + 3 + 1 + 2));
  auto hint = g.GetSwapHint();
  m3test::Settle(g);
  g.LightUpBoard();
  m3test::Step(g, 30);
  g.draw();
  g.DrawFantoms();
  if (hint) hint->Draw(&g, pic, false);
}

}  // namespace
