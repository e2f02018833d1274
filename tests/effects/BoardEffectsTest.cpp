// Board break effects: how the pieces of a box, a chain and a cracked tile are thrown,
// move, fade and leave the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "effects/BoardEffects.h"
#include "platform/Clock.h"
#include "platform/ImageDecode.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullGraphics.h"

namespace {

constexpr int kFrameMs = 16;

// Every picture drawn, with the state it was drawn in.
struct PieceDraw {
  float x, y;
  float sx, sy, rot, alpha;
  float srcX = -1, srcY = -1, srcW = -1, srcH = -1, hx = -1, hy = -1;  // sub-rectangle draws
  int w, h;                                                            // the picture's size
};

class PieceRecorder : public plat::NullGraphics {
 public:
  void DrawImage(const plat::Image& img, float x, float y, int) override {
    drawn.push_back(State(img, x, y));
  }
  void DrawSubImageRect(const plat::Image& img, float x, float y, float, float, float sx, float sy,
                        float sw, float sh, float hx, float hy, int) override {
    PieceDraw d = State(img, x, y);
    d.srcX = sx, d.srcY = sy, d.srcW = sw, d.srcH = sh, d.hx = hx, d.hy = hy;
    drawn.push_back(d);
  }
  std::vector<PieceDraw> drawn;

 private:
  PieceDraw State(const plat::Image& img, float x, float y) const {
    PieceDraw d{};
    d.x = x, d.y = y;
    GetScale(d.sx, d.sy);
    d.rot = GetRotation();
    d.alpha = GetAlpha();
    d.w = img.width, d.h = img.height;
    return d;
  }
};

// A virtual game clock at 0, Delta 1 and an empty list.
class BoardEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    GameClock = TGameClock{};
    ASSERT_EQ(GameMilliSecs(), 0);
    SetFrameDelta(1.0f);
    plat::Looks().Seed(7);
    ClearBoardEffects();
  }
  void TearDown() override {
    ClearBoardEffects();
    plat::Uninstall();
  }
  // Moves the game clock to t ms.
  void At(int t) {
    clock.Sleep(t - GameClock.total);
    ASSERT_EQ(GameMilliSecs(), t);
  }

  plat::VirtualClock clock{1000};
  PieceRecorder gfx;
};

const TGameBoardEffect* ByPicture(int n) {
  for (const TGameBoardEffect& e : BoardEffectList().Items()) {
    if (e.n == n) return &e;
  }
  return nullptr;
}

TEST_F(BoardEffects, BoxPiecesAreThrownTheirOwnWayAfterTheirOwnDelay) {
  struct Piece {
    int n;
    float dx, dy;  // start point from the cell's centre
    int delayLo, delayHi;
    int dir;  // -1 left, 1 right, 0 up
  };
  const Piece kPieces[] = {{1, 1, -1, 0, 50, -1}, {0, 7, 2, 50, 100, 1}, {2, 0, 8, 35, 70, 0}};
  std::set<int> seenDelays[3];
  for (int seed = 0; seed < 200; ++seed) {
    plat::Looks().Seed(static_cast<uint64_t>(seed));
    ClearBoardEffects();
    EmitBoxBreak(100, 200);
    ASSERT_EQ(BoardEffectList().size(), 3);
    for (int k = 0; k < 3; ++k) {
      const Piece& p = kPieces[k];
      SCOPED_TRACE(testing::Message() << "seed " << seed << " picture " << p.n);
      const TGameBoardEffect* e = ByPicture(p.n);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->kind, TBoardEffectKind::ChestEffect);
      EXPECT_EQ(e->x, 100 + p.dx);
      EXPECT_EQ(e->y, 200 + p.dy);
      EXPECT_EQ(e->MaxLifeTime, 1500);
      EXPECT_GE(e->startTime, p.delayLo);
      EXPECT_LE(e->startTime, p.delayHi);
      seenDelays[k].insert(e->startTime);
      // Upward at 2, 3 or 4.
      EXPECT_TRUE(e->ay == -2 || e->ay == -3 || e->ay == -4) << e->ay;
      if (p.dir == 0) {
        EXPECT_GE(e->ax, -2);
        EXPECT_LT(e->ax, 2);
        EXPECT_NE(e->rotSpeed, 0);
        EXPECT_LE(std::abs(e->rotSpeed), 8);
      } else {
        EXPECT_GE(e->ax * static_cast<float>(p.dir), 2);
        EXPECT_LT(e->ax * static_cast<float>(p.dir), 4);
        EXPECT_GE(e->rotSpeed * static_cast<float>(p.dir), 4);
        EXPECT_LT(e->rotSpeed * static_cast<float>(p.dir), 8);
      }
    }
  }
  // The delays are spread over their ranges, not fixed.
  for (const auto& s : seenDelays) EXPECT_GT(s.size(), 10u);
}

TEST_F(BoardEffects, ABoxBreakWaitsStillThenIsGoneWithinSixteenHundredMs) {
  EmitBoxBreak(300, 300);
  std::vector<TGameBoardEffect> before = BoardEffectList().Items();
  int emptyAt = -1;
  for (int now = 0; now <= 2000; now += kFrameMs) {
    BoardEffectList().Update(now);
    for (const TGameBoardEffect& b : before) {
      const TGameBoardEffect* e = ByPicture(b.n);
      if (e && now < b.startTime) {
        // Waiting: in the start pose.
        EXPECT_EQ(e->x, b.x);
        EXPECT_EQ(e->y, b.y);
        EXPECT_EQ(e->rot, 0);
        EXPECT_EQ(e->per, 0);
      }
    }
    if (BoardEffectList().empty()) {
      emptyAt = now;
      break;
    }
  }
  ASSERT_GE(emptyAt, 0);
  const int lastStart =
      std::max_element(before.begin(), before.end(), [](const auto& a, const auto& b) {
        return a.startTime < b.startTime;
      })->startTime;
  // Each piece moves 1500 ms from its start and leaves on the frame after.
  EXPECT_GT(emptyAt, lastStart + 1500);
  EXPECT_LE(emptyAt, lastStart + 1500 + 3 * kFrameMs);
  EXPECT_LE(emptyAt, 1600 + 3 * kFrameMs);
}

TEST_F(BoardEffects, BoxPiecesFallAtMostSixWhileChainLinksKeepSpeedingUp) {
  TGameBoardEffect* box = TChestEffect::CreateNew(0, 0, 0, 0, 100000, 1);
  TGameBoardEffect* link = TChainEffect::CreateNew(3, 0, 0, 0, 100000, -45, 1);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(link, nullptr);
  std::vector<float> boxFall, linkFall, boxY;
  for (int frame = 0; frame < 200; ++frame) {
    BoardEffectList().Update(frame * kFrameMs);
    const TGameBoardEffect& b = BoardEffectList().Items()[0];
    const TGameBoardEffect& l = BoardEffectList().Items()[1];
    boxFall.push_back(b.ay);
    boxY.push_back(b.y);
    linkFall.push_back(l.ay);
  }
  EXPECT_FLOAT_EQ(*std::max_element(boxFall.begin(), boxFall.end()), 6.0f);
  EXPECT_FLOAT_EQ(boxFall.back(), 6.0f);
  EXPECT_NEAR(boxY.back() - boxY[boxY.size() - 2], 6.0f, 1e-3);
  // 0.15 a frame without a limit: about -5 + 200 x 0.15.
  EXPECT_GT(linkFall.back(), 20.0f);
  for (size_t i = 1; i < linkFall.size(); ++i) EXPECT_GT(linkFall[i], linkFall[i - 1]);
}

TEST_F(BoardEffects, PiecesMoveByTheFrameDelta) {
  TGameBoardEffect* e = TChainEffect::CreateNew(3, 0, 0, 0, 10000, 0, 1);
  ASSERT_NE(e, nullptr);
  const float ax = e->ax;
  SetFrameDelta(2.5f);
  BoardEffectList().Update(0);
  EXPECT_NEAR(BoardEffectList().Items()[0].x, ax * 2.5f, 1e-4);
  SetFrameDelta(1.0f);
}

// Fades over the last quarter: the row's alpha at 75 %, nothing at the end; the piece is
// drawn once at its end and leaves on the next pass.
TEST_F(BoardEffects, PiecesFadeOverTheirLastQuarterAndLeaveThePassAfterTheEnd) {
  struct Row {
    const char* name;
    TBoardEffectKind kind;
    float alphaAt75;
  };
  const Row kRows[] = {{"box piece", TBoardEffectKind::ChestEffect, 1 - 0.05f / 0.3f},
                       {"chain link", TBoardEffectKind::ChainEffect, 1 - 0.05f / 0.3f},
                       {"tile square", TBoardEffectKind::CrashedTilePart, 0.5f}};
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    ClearBoardEffects();
    TGameBoardEffect e;
    e.kind = r.kind;
    e.startTime = 0;
    e.MaxLifeTime = 1000;
    ASSERT_NE(BoardEffectList().Add(e), nullptr);
    const TGameBoardEffect& p = BoardEffectList().Items()[0];
    BoardEffectList().Update(0);
    BoardEffectList().Update(740);
    EXPECT_FLOAT_EQ(p.per, 0.74f);
    EXPECT_EQ(p.alpha, 1.0f);
    BoardEffectList().Update(750);
    EXPECT_NEAR(p.alpha, r.alphaAt75, 1e-4);
    BoardEffectList().Update(1000);
    EXPECT_EQ(p.per, 1.0f);
    EXPECT_NEAR(p.alpha, 0.0f, 1e-5);
    ASSERT_EQ(BoardEffectList().size(), 1);
    BoardEffectList().Update(1016);
    EXPECT_TRUE(BoardEffectList().empty());
  }
}

// The clock reads 0 on the first frame of a session: a piece started then must not take
// "started at 0" for "not started yet" and restart its motion on every pass.
TEST_F(BoardEffects, APieceStartedAtClockZeroKeepsItsStart) {
  TGameBoardEffect e;
  e.kind = TBoardEffectKind::ChainEffect;
  e.MaxLifeTime = 1000;
  BoardEffectList().Add(e);
  BoardEffectList().Update(0);
  BoardEffectList().Update(500);
  EXPECT_FLOAT_EQ(BoardEffectList().Items()[0].per, 0.5f);
}

TEST_F(BoardEffects, ChainLinksFlyAlongTheirAnglesMirroredOrNot) {
  struct Link {
    int n;
    float dx, dy;
    int delayLo, delayHi;
    float angle;
  };
  const Link kLinks[] = {{3, -17, 18, 10, 20, -25},
                         {4, -5, 5, 20, 30, -45},
                         {5, 4, -5, 30, 40, -135},
                         {6, 18, -18, 40, 50, -155}};
  for (float flip : {1.0f, -1.0f}) {
    SCOPED_TRACE(flip);
    ClearBoardEffects();
    if (flip > 0) {
      EmitChainBreak(50, 60);
    } else {
      EmitMirroredChainBreak(50, 60);
    }
    ASSERT_EQ(BoardEffectList().size(), 4);
    for (const Link& l : kLinks) {
      const TGameBoardEffect* e = ByPicture(l.n);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->kind, TBoardEffectKind::ChainEffect);
      EXPECT_EQ(e->FlipScaleX, flip);
      EXPECT_EQ(e->x, 50 + l.dx * flip);
      EXPECT_EQ(e->y, 60 + l.dy);
      EXPECT_GE(e->startTime, l.delayLo);
      EXPECT_LE(e->startTime, l.delayHi);
      const float speed = std::hypot(e->ax, e->ay);
      EXPECT_GE(speed, 4.5f - 1e-4f);
      EXPECT_LT(speed, 5.5f + 1e-4f);
      EXPECT_NEAR(e->ax / speed, CosD(l.angle), 1e-4);
      EXPECT_NEAR(e->ay / speed, SinD(l.angle), 1e-4);
      EXPECT_LE(std::abs(e->rotSpeed), 3);
    }
  }
}

TEST_F(BoardEffects, ACrackedTileBurstsIntoSixteenSquaresCoveringIt) {
  struct Row {
    int kind;
    int img;  // -1: no picture, no squares
  };
  for (const Row r : {Row{2, 0}, Row{3, 1}, Row{1, -1}, Row{4, -1}}) {
    SCOPED_TRACE(r.kind);
    ClearBoardEffects();
    EmitTileCrash(r.kind, 200, 300);
    if (r.img < 0) {
      EXPECT_TRUE(BoardEffectList().empty());
      continue;
    }
    ASSERT_EQ(BoardEffectList().size(), 16);
    std::set<std::pair<int, int>> cells;
    bool left = false, right = false;
    for (const TGameBoardEffect& e : BoardEffectList().Items()) {
      EXPECT_EQ(e.kind, TBoardEffectKind::CrashedTilePart);
      EXPECT_EQ(e.myImg, r.img);
      EXPECT_EQ(e.DrawW, 13);
      EXPECT_EQ(e.DrawH, 13);
      // Each square starts where it sits in the tile.
      EXPECT_EQ(e.x, 200 - 26 + e.DrawX);
      EXPECT_EQ(e.y, 300 - 26 + e.DrawY);
      EXPECT_EQ(std::fmod(e.DrawX, 13.0f), 0);
      EXPECT_EQ(std::fmod(e.DrawY, 13.0f), 0);
      cells.insert({static_cast<int>(e.DrawX) / 13, static_cast<int>(e.DrawY) / 13});
      EXPECT_EQ(e.startTime, 0);
      EXPECT_EQ(e.MaxLifeTime, 1500);
      EXPECT_GE(std::abs(e.ax), 1);
      EXPECT_LT(std::abs(e.ax), 2);
      left |= e.ax < 0;
      right |= e.ax > 0;
      EXPECT_GE(e.ay, -2);
      EXPECT_LT(e.ay, -1.5f);
    }
    EXPECT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells.begin()->first, 0);
    EXPECT_EQ(cells.rbegin()->first, 3);
    EXPECT_TRUE(left && right);
  }
}

TEST_F(BoardEffects, TheListHoldsItsCapacityAndDropsTheRest) {
  const TGameBoardEffect* first = nullptr;
  const int breaks = TBoardEffectList::kCapacity / 3 + 10;  // three pieces each
  for (int i = 0; i < breaks; ++i) {
    EmitBoxBreak(0, 0);
    if (!first) first = BoardEffectList().Items().data();
  }
  EXPECT_EQ(BoardEffectList().size(), TBoardEffectList::kCapacity);
  EXPECT_EQ(BoardEffectList().Dropped(), 3 * breaks - TBoardEffectList::kCapacity);
  // Never grown: the storage reserved at the start holds every piece.
  EXPECT_EQ(BoardEffectList().Items().data(), first);
  TGameBoardEffect none;  // no MaxLifeTime
  ClearBoardEffects();
  EXPECT_EQ(BoardEffectList().Add(none), nullptr);
  EXPECT_TRUE(BoardEffectList().empty());
  EXPECT_EQ(BoardEffectList().Dropped(), 0);
}

// Drawing, with the baked pictures.
TEST_F(BoardEffects, PiecesAreDrawnInTheirPoseAndTileSquaresFromTheirCorner) {
  SetupBoardEffects();
  EmitMirroredChainBreak(100, 100);
  EmitTileCrash(3, 400, 400);
  DrawBoardEffects();  // at 0: the links wait, the squares start
  ASSERT_EQ(gfx.drawn.size(), 20u) << "are the pictures baked into Game/gfx/effects/Board/?";
  int links = 0, squares = 0;
  for (const PieceDraw& d : gfx.drawn) {
    if (d.srcW < 0) {
      ++links;
      EXPECT_EQ(d.sx, -1.0f);  // mirrored
      EXPECT_EQ(d.sy, 1.0f);
      EXPECT_EQ(d.w, 32);
    } else {
      ++squares;
      EXPECT_EQ(d.w, 52);
      EXPECT_EQ(d.h, 52);
      EXPECT_EQ(d.srcW, 13);
      EXPECT_EQ(d.hx, 0);  // drawn from the square's corner
      EXPECT_EQ(d.hy, 0);
      EXPECT_NEAR(d.x, 400 - 26 + d.srcX, 2.0f);  // one step on its way
    }
  }
  EXPECT_EQ(links, 4);
  EXPECT_EQ(squares, 16);
  // The drawing state is left plain for whoever draws next.
  float sx, sy;
  gfx.GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(gfx.GetRotation(), 0);
  EXPECT_EQ(gfx.GetAlpha(), 1);
}

// The three box pictures, each put at its start point, make up the crate again: every
// pixel of its 52 x 52 planks covered once, with no piece over another.
TEST(BoardEffectPictures, TheBoxPiecesPutTogetherTheCrate) {
  struct Piece {
    int n;
    int dx, dy;  // start point from the cell's centre (as EmitBoxBreak puts it)
  };
  const Piece kPieces[] = {{0, 7, 2}, {1, 1, -1}, {2, 0, 8}};
  constexpr int kCell = 60;
  std::vector<int> cover(kCell * kCell, 0), pieces(kCell * kCell, 0);
  for (const Piece& p : kPieces) {
    plat::Pixels px;
    const std::string path = BaseDir + "gfx/effects/Board/board-" + std::to_string(p.n) + ".png";
    ASSERT_TRUE(plat::LoadPixels(path, false, &px)) << path << ": is the content baked?";
    // Centre-handled: the picture's middle sits on the start point.
    const int left = kCell / 2 + p.dx - px.width / 2;
    const int top = kCell / 2 + p.dy - px.height / 2;
    for (int y = 0; y < px.height; ++y) {
      for (int x = 0; x < px.width; ++x) {
        const int cx = left + x, cy = top + y;
        const int a = px.rgba[(y * px.width + x) * 4 + 3];
        if (a == 0) continue;
        ASSERT_TRUE(cx >= 0 && cx < kCell && cy >= 0 && cy < kCell)
            << "piece " << p.n << " reaches outside the cell at " << cx << "," << cy;
        cover[cy * kCell + cx] += a;
        if (a > 200) ++pieces[cy * kCell + cx];
      }
    }
  }
  for (int y = 4; y < 56; ++y) {
    for (int x = 4; x < 56; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_GE(cover[y * kCell + x], 230);  // seams are antialiased
      EXPECT_LE(pieces[y * kCell + x], 1);
    }
  }
}

}  // namespace
