// The rules on small boards: the line finder, swaps, hits, blasts, falls and refill.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "M3TestUtil.h"
#include "match3/M3AutoPlayer.h"
#include "match3/SwapMatchFinder.h"
#include "platform/Random.h"

namespace {

using m3test::MakeKinds;

// A board, the cell the finder starts from, and how many cells it should return.
struct LineCase {
  std::vector<std::string> board;
  int r, c;
  size_t expect;
};

class LineShapes : public ::testing::TestWithParam<LineCase> {};

// The finder starts at one cell and must return every cell of the shape through it, wherever in
// the shape that cell lies.
TEST_P(LineShapes, FinderTakesTheWholeShapeThroughTheCentre) {
  const LineCase& k = GetParam();
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, k.board);
  EXPECT_EQ(SwapMatchFinder::FindMatches(&g, g.GetTileRC(k.r, k.c)).size(), k.expect);
}

// Two in a row give nothing; a run of nine counts 9 from its end or its middle; L, T and plus each
// give 5; a run of twelve gives 11, the start cell plus ten more; a chain on a chip breaks the
// run, a crate or chest does not; and a cell whose own run is only two gives 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LineShapes,
    ::testing::Values(LineCase{{"1 1 1"}, 0, 0, 3}, LineCase{{"1 1"}, 0, 0, 0},
                      LineCase{{"1", "1", "1"}, 1, 0, 3}, LineCase{{"1 1 1 1 1 1 1 1 1"}, 0, 0, 9},
                      LineCase{{"1 1 1 1 1 1 1 1 1"}, 0, 4, 9},
                      LineCase{{"1 3 4", "1 4 3", "1 1 1"}, 2, 0, 5},   // L
                      LineCase{{"1 1 1", "3 1 4", "4 1 3"}, 0, 1, 5},   // T
                      LineCase{{"3 1 4", "1 1 1", "4 1 3"}, 1, 1, 5},   // +
                      LineCase{{"1 1 1 1 1 1 1 1 1 1 1 1"}, 0, 0, 11},  // reach of 10
                      LineCase{{"1 c1 1 1"}, 0, 0, 0},                  // a chain breaks it
                      LineCase{{"1 1 c1"}, 0, 0, 0},
                      LineCase{{"1 b1 1"}, 0, 0, 3},  // a crate does not
                      LineCase{{"1 h1 1"}, 0, 0, 3}, LineCase{{"1 2 1 1"}, 0, 2, 0}));

// The board of a swap that drops the 1 of row 0 into the middle of row 1: `left` and
// `right` ones beside it, `down` ones below it, all else a pattern of 3 and 4.
std::vector<std::string> SwapBoard(int left, int right, int down) {
  // Rows alternate 3 and 4, so no line exists before the swap; e.g. SwapBoard(2, 2, 0) makes row 1
  // "1 1 2 1 1", and swapping (0, 2) with (1, 2) drops the 1 into a run of five.
  std::vector<std::string> rows;
  for (int r = 0; r < 5; ++r) {
    std::string row;
    for (int c = 0; c < 5; ++c) {
      std::string k = std::to_string(3 + (r + c) % 2);
      if (r == 0 && c == 2) k = "1";
      if (r == 1 && c == 2) k = "2";
      // 2 - c <= left takes the cells nearest the centre first: with left = 1 only column 1
      // becomes 1.
      if (r == 1 && c < 2 && 2 - c <= left) k = "1";
      if (r == 1 && c > 2 && c - 2 <= right) k = "1";
      if (r > 1 && c == 2 && r - 1 <= down) k = "1";
      row += (c ? " " : "") + k;
    }
    rows.push_back(row);
  }
  return rows;
}

// Two picks on neighbours queue exactly one swap; single steps then run until it finishes, at most
// 100 of them.
void RunSwap(TM3Game& g, int r1, int c1, int r2, int c2) {
  g.PickTile(g.GetTileRC(r1, c1));
  g.PickTile(g.GetTileRC(r2, c2));
  ASSERT_EQ(g.pairsList.size(), 1u);
  for (int i = 0; i < 100 && !g.pairsList.empty(); ++i) m3test::Step(g, 1);
}

struct PowerCase {
  int left, right, down;
  int kind;  // the power-up made, 0 for an ordinary line
};

class SwapPowerUps : public ::testing::TestWithParam<PowerCase> {};

// When a power-up is made, the centre chip keeps its cell with NextCD set to the new kind, and the
// other chips of the line become ghosts with no coin and no score; an ordinary line scores 10 and
// one coin per chip.
TEST_P(SwapPowerUps, LineLengthPicksThePowerUp) {
  const PowerCase& k = GetParam();
  TM3Game g;
  m3test::RecordingListener rec(&g);
  g.scr = &rec;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, SwapBoard(k.left, k.right, k.down));
  RunSwap(g, 0, 2, 1, 2);
  const TM3Tile* centre = g.GetTileRC(1, 2);
  if (k.kind) {
    ASSERT_NE(centre->chip, nullptr);
    ASSERT_NE(centre->chip->NextCD, nullptr);
    EXPECT_EQ(centre->chip->NextCD->id, k.kind);
    // The others became ghosts: their cells took no hit and scored nothing.
    EXPECT_EQ(g.fantomList.size(), static_cast<size_t>(k.left + k.right + k.down));
    EXPECT_EQ(rec.coins, 0);
    m3test::Settle(g);
    EXPECT_EQ(l->Score, 0);
  } else {
    m3test::Settle(g);
    EXPECT_EQ(l->Score, 10 * (1 + k.left + k.right + k.down));
    EXPECT_EQ(rec.coins, 1 + k.left + k.right + k.down);
  }
}

// A row of four or a column of four is an ordinary line; a row of five makes a cross; a row of
// four with two below makes lightning; a row of five with two below makes a bomb, but with three
// below a cross.
INSTANTIATE_TEST_SUITE_P(Lengths, SwapPowerUps,
                         ::testing::Values(PowerCase{1, 2, 0, 0}, PowerCase{2, 2, 0, CHIP_CROSS},
                                           PowerCase{2, 1, 2, CHIP_LIGHTNING},
                                           PowerCase{2, 2, 2, CHIP_BOMB},
                                           PowerCase{2, 2, 3, CHIP_CROSS}, PowerCase{0, 0, 3, 0}));

// With no line formed, the two chips go back, the crate at (0, 2) keeps its place, and the floor
// of (0, 0) keeps id 2.
TEST(Swap, WithoutALineSwapsBackAndHitsNothing) {
  TM3Game g;
  m3test::RecordingListener rec(&g);
  g.scr = &rec;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"1 2 b3", "3 4 1"});
  const std::string before = m3test::Kinds(g);
  RunSwap(g, 0, 0, 0, 1);
  m3test::Settle(g);
  EXPECT_EQ(m3test::Kinds(g), before);
  EXPECT_EQ(l->Score, 0);
  EXPECT_EQ(rec.coins, 0);
  EXPECT_EQ(g.GetTileRC(0, 2)->obstacles.size(), 1u);
  EXPECT_EQ(g.GetTileRC(0, 0)->td[0]->id, 2);
}

TEST(Swap, SwappedPowerUpFiresWhereItLands) {
  TM3Game g;
  m3test::RecordingListener rec(&g);
  g.scr = &rec;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"101 3 4", "4 3 4"});
  RunSwap(g, 0, 0, 0, 1);
  // The cross fired at (0, 1): the centre is hit at once, its three neighbours after
  // 200 ms, and nothing scores.
  m3test::Settle(g);
  EXPECT_EQ(rec.coins, 4);
  EXPECT_EQ(l->Score, 0);
  // Kinds separates rows with "/" and shows an empty cell as ".": the whole top row and the cell
  // below the landing point are cleared.
  EXPECT_EQ(m3test::Kinds(g), ". . ./4 . 4");
}

// A click at x 60 lands on the 103 in column 1, which fires at once and empties the row. The
// update before the press runs the board once; the second control call sees the button still held
// with the hit cleared.
TEST(Swap, SelectingAPowerUpFiresIt) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"3 103 4"});
  g.update();
  g.pointer = {60, 0, true, true, false};
  g.update();
  g.CONTROL_INTERFACE();
  g.pointer.leftHit = false;
  g.CONTROL_INTERFACE();
  m3test::Settle(g);
  EXPECT_EQ(m3test::Kinds(g), ". . .");
}

// Clicks and drags through the pointer, as the play screen feeds them.
class Pointer : public ::testing::Test {
 protected:
  // Alternating kinds, so no line exists; in this fixture cells are 60 px apart, e.g. (120, 60)
  // falls in row 1, column 2.
  void SetUp() override {
    m3test::AddKinds(g);
    l = MakeKinds(g, {"1 2 3 4", "3 4 1 2", "1 2 3 4"});
  }
  // Sets the hit together with the held button, runs one frame and the control, then clears the
  // hit so later control calls see only the held button.
  void Press(float x, float y) {
    g.pointer = {x, y, true, true, false};
    g.update();
    g.CONTROL_INTERFACE();
    g.pointer.leftHit = false;
  }
  void Release() {
    g.pointer.leftDown = false;
    g.CONTROL_INTERFACE();
  }
  void DragTo(float x, float y) {
    g.pointer.x = x;
    g.pointer.y = y;
    g.CONTROL_INTERFACE();
  }
  TM3Game g;
  std::unique_ptr<TM3Level> l;
};

// Clicking the selected cell again keeps it, a click on the non-neighbour (1, 2) moves the
// selection there, and a click on its neighbour (1, 3) queues the swap and clears the selection.
TEST_F(Pointer, ClickSelectsClickAgainKeepsNonNeighbourMovesNeighbourSwaps) {
  Press(0, 0);
  Release();
  EXPECT_EQ(g.pTile, g.GetTileRC(0, 0));
  Press(0, 0);
  Release();
  EXPECT_EQ(g.pTile, g.GetTileRC(0, 0));
  EXPECT_TRUE(g.pairsList.empty());
  Press(120, 60);
  Release();
  EXPECT_EQ(g.pTile, g.GetTileRC(1, 2));
  Press(180, 60);
  Release();
  EXPECT_EQ(g.pairsList.size(), 1u);
  EXPECT_EQ(g.pTile, nullptr);
}

// The press is on cell (1, 1): 20 px to the right is not enough, 21 px swaps with (1, 2).
TEST_F(Pointer, DragBeyondTheThresholdSwaps) {
  Press(60, 60);
  DragTo(80, 60);  // 20 px: not yet
  EXPECT_TRUE(g.pairsList.empty());
  DragTo(81, 60);
  ASSERT_EQ(g.pairsList.size(), 1u);
  EXPECT_EQ(g.pairsList[0]->tile[1], g.GetTileRC(1, 2));
}

// Moves of 30 px on both axes at once queue no swap in either direction.
TEST_F(Pointer, DiagonalDragNeverSwaps) {
  Press(60, 60);
  DragTo(90, 90);
  DragTo(30, 30);
  EXPECT_TRUE(g.pairsList.empty());
}

TEST_F(Pointer, RightClickDropsTheSelection) {
  Press(0, 0);
  Release();
  g.pointer.rightHit = true;
  g.CONTROL_INTERFACE();
  EXPECT_EQ(g.pTile, nullptr);
}

// After each of the first three hits the chip stays, with its state back to STATE_NOTHING, while
// the stack loses or lowers its top entry, leaving chain 3 for last; no coin comes until the
// fourth hit takes the chip, giving one coin, 10 points and floor 1.
TEST(Hits, StackedObstaclesGoTopFirstThenTheChip) {
  TM3Game g;
  m3test::RecordingListener rec(&g);
  g.scr = &rec;
  m3test::AddKinds(g);
  auto l = m3test::MakeLevel(g, {"2 1 3|2"});  // chain under a reinforced crate
  TM3Tile* t = g.GetTileRC(0, 0);
  std::vector<std::vector<int>> stacks;
  for (int hit = 0; hit < 3; ++hit) {
    ASSERT_NE(t->chip, nullptr);
    t->chip->Destroy(0, DESTROY_ORDINARY);
    std::vector<int> ids;
    for (const TM3Obstacle* o : t->obstacles) ids.push_back(o->id);
    stacks.push_back(ids);
    EXPECT_EQ(t->chip->state, STATE_NOTHING);
  }
  EXPECT_EQ(stacks, (std::vector<std::vector<int>>{{3, 1}, {3}, {}}));
  EXPECT_EQ(rec.coins, 0);
  t->chip->Destroy(0, DESTROY_ORDINARY);
  m3test::Settle(g);
  EXPECT_EQ(t->chip, nullptr);
  EXPECT_EQ(t->td[0]->id, 1);
  EXPECT_EQ(rec.coins, 1);
  EXPECT_EQ(l->Score, 10);
}

// Floor 3 steps down to 2 and then 1, one coin each, and further hits on floor 1 give nothing; on
// b the overlay goes and floor 3 stays untouched without a coin.
TEST(Hits, FloorsStepDownWithACoinEachAndOverlaysGoFirst) {
  TM3Game g;
  m3test::RecordingListener rec(&g);
  g.scr = &rec;
  m3test::AddKinds(g);
  auto l = m3test::MakeLevel(g, {"3;3|4"});
  TM3Tile* a = g.GetTileRC(0, 0);
  TM3Tile* b = g.GetTileRC(0, 1);
  std::vector<int> floors, coins;
  for (int hit = 0; hit < 3; ++hit) {
    a->MatchAtMe();
    floors.push_back(a->td[0]->id);
    coins.push_back(rec.coins);
  }
  EXPECT_EQ(floors, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(coins, (std::vector<int>{1, 2, 2}));
  b->MatchAtMe();  // the overlay goes, the floor below is not hit in the same hit
  EXPECT_EQ(b->td[1], nullptr);
  EXPECT_EQ(b->td[0]->id, 3);
  EXPECT_EQ(rec.coins, 2);
}

// A hit at (0, 2) opens the chest below it, and the freed 1 completes the row of three, so all
// three chips are taken.
TEST(Hits, OpeningAChestLetsItsChipCompleteALine) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"3 4 3", "1 1 h1"});
  g.GetTileRC(0, 2)->MatchAtMe();
  EXPECT_TRUE(g.GetTileRC(1, 2)->obstacles.empty());
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(g.GetTileRC(1, c)->chip->isDestroyed()) << c;
}

// Which cells a blast schedules, read right after it fires.
std::set<std::pair<int, int>> Scheduled(TM3Game& g) {
  // A blast marks each chip it takes as destroyed at once, even if the chip goes later, so reading
  // right after firing gives the full pattern.
  std::set<std::pair<int, int>> s;
  for (TM3Tile& t : g.level->tile) {
    if (t.chip && t.chip->isDestroyed()) s.insert({t.r, t.c});
  }
  return s;
}

// Alternating 3 and 4, so the board holds no line.
std::vector<std::string> Filler(int rows, int cols) {
  std::vector<std::string> out;
  for (int r = 0; r < rows; ++r) {
    std::string row;
    for (int c = 0; c < cols; ++c) row += (c ? " " : "") + std::to_string(3 + (r + c) % 2);
    out.push_back(row);
  }
  return out;
}

// From (0, 0) the blast takes the 4x4 square at the corner except (3, 3). From (3, 3) it takes all
// 49 cells except (0, 0) and (6, 6), so only two of the four corners are skipped.
TEST(Blasts, BombAtTheCornerStaysOnTheBoardAndSkipsTwoCorners) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, Filler(7, 7));
  g.Bomb(g.GetTileRC(0, 0));
  std::set<std::pair<int, int>> want;
  for (int r = 0; r <= 3; ++r) {
    for (int c = 0; c <= 3; ++c) {
      if (!(r == 3 && c == 3)) want.insert({r, c});
    }
  }
  EXPECT_EQ(Scheduled(g), want);
  // A second level on the same game replaces the first, so the next count covers only the new
  // board.
  auto l2 = MakeKinds(g, Filler(7, 7));
  g.Bomb(g.GetTileRC(3, 3));
  EXPECT_EQ(Scheduled(g).size(), 47u);
  EXPECT_EQ(Scheduled(g).count({0, 0}), 0u);
  EXPECT_EQ(Scheduled(g).count({6, 6}), 0u);
  EXPECT_EQ(Scheduled(g).count({0, 6}), 1u);
}

// Only (0, 1) is marked: the centre is not, and (1, 0) holds no cell.
TEST(Blasts, CrossAtTheEdgeTakesTheNeighboursThatExist) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"3 4 3", "# 3 4"});
  g.Cross(g.GetTileRC(0, 0));
  EXPECT_EQ(Scheduled(g), (std::set<std::pair<int, int>>{{0, 1}}));
}

// Two bolts are sent, and the top row empties across the gap and the empty cell; the bottom row's
// six chips remain.
TEST(Blasts, LightningCrossesGapsAndScoresNothing) {
  TM3Game g;
  m3test::RecordingListener rec(&g);
  g.scr = &rec;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"3 102 # . 4 3", "4 3 4 3 3 4"});
  g.GetTileRC(0, 1)->chip->DestroyAsPowerUp();
  EXPECT_EQ(rec.bolts, 2);
  m3test::Settle(g);
  EXPECT_EQ(m3test::Kinds(g), ". . . . . ./4 3 4 3 3 4");
  EXPECT_EQ(rec.coins, 4);  // the four cells that held chips, the fired one included
  EXPECT_EQ(l->Score, 0);
  EXPECT_EQ(g.LiveChipCount(), 6);
}

// The cell below is empty, yet the chip under the crate stays put.
TEST(Falls, ChipUnderAnObstacleNeverFalls) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"b1", "."});
  m3test::Settle(g);
  EXPECT_EQ(m3test::Kinds(g), "1/.");
}

// A creator cell given only kind 5: its new chip starts almost transparent, is nearly opaque 20
// steps later, and both cells end up filled.
TEST(Falls, CreatorRefillsAColumnFadingIn) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {".", "."}, 2, "5");
  g.GetTileRC(0, 0)->isCreator = 1;
  g.update();
  TM3Chip* first = g.GetTileRC(0, 0)->chip;
  ASSERT_NE(first, nullptr);
  EXPECT_LT(first->alpha, 0.1f);
  m3test::Step(g, 20);
  EXPECT_GT(first->alpha, 0.9f);
  m3test::Settle(g);
  EXPECT_EQ(m3test::Kinds(g), "5/5");
}

// The same seed gives the same fill; seeds 5 and 6 give different fills.
TEST(Falls, RefillFollowsTheRulesStream) {
  auto fill = [](uint64_t seed) {
    TM3Game g;
    m3test::AddKinds(g);
    auto l = MakeKinds(g, {". . .", ". . ."}, 2, "1 2 3 4 5 6 7");
    for (int c = 0; c < 3; ++c) g.GetTileRC(0, c)->isCreator = 1;
    plat::Rules().Seed(seed);
    m3test::Settle(g);
    return m3test::Kinds(g);
  };
  EXPECT_EQ(fill(5), fill(5));
  EXPECT_NE(fill(5), fill(6));
}

// Column 1 cannot fill its gap past the crate, so with side falls the 1 slides down into it
// diagonally; without them the gap stays.
TEST(Falls, SideSlideTakesAGapItsColumnCannotFill) {
  for (int side : {0, 1}) {
    TM3Game g;
    m3test::AddKinds(g);
    g.SetSideFallAvailable(side);
    auto l = MakeKinds(g, {"1 b2", "3 ."});
    m3test::Settle(g);
    EXPECT_EQ(m3test::Kinds(g), side ? ". 2/3 1" : "1 2/3 .");
  }
}

// Resolve gives null once the chip is gone, so the check only reads a chip that still exists; the
// three 1s score 30.
TEST(Falls, LandingThatCompletesALineDoesNotBounce) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {". 1 .", "1 . 1"});
  TM3ChipRef falling = g.GetTileRC(0, 1)->chip->Ref();
  bool bounced = false;
  for (int i = 0; i < 100; ++i) {
    m3test::Step(g, 1);
    if (TM3Chip* ch = g.Resolve(falling)) bounced |= ch->state == STATE_LAND;
  }
  EXPECT_FALSE(bounced);
  EXPECT_EQ(m3test::Kinds(g), ". . ./. . .");
  EXPECT_EQ(l->Score, 30);
}

// With slow falls the chip enters (1, 0) drawn 60 above it and moves only 0.5 in the next step.
TEST(Falls, SlowFallsAccelerateFromRest) {
  TM3Game g;
  m3test::AddKinds(g);
  g.SetSlowFallAvailable(1);
  auto l = MakeKinds(g, {"1", ".", "."});
  m3test::Step(g, 1);
  TM3Chip* ch = g.GetTileRC(1, 0)->chip;
  ASSERT_NE(ch, nullptr);
  EXPECT_FLOAT_EQ(ch->ady, -60);
  m3test::Step(g, 1);
  EXPECT_FLOAT_EQ(ch->ady, -59.5f);
}

// Fault: a chip in a running swap was taken by a blast or a landing line and then put
// back into a cell by the swap's check.
TEST(ChipLifetime, BlastOnASwappingChipCancelsTheSwap) {
  // Five steps into the swap, the chip at (0, 0) is blasted; the swap list empties, (0, 0) stays
  // empty with no creator, and seven chips remain.
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"1 2 3 4", "3 4 1 2"});
  g.SwapTiles(g.GetTileRC(0, 0), g.GetTileRC(0, 1));
  m3test::Step(g, 5);
  g.GetTileRC(0, 0)->chip->Destroy(0, DESTROY_BLAST);
  for (int i = 0; i < 200; ++i) {
    m3test::Step(g, 1);
    ASSERT_EQ(TM3AutoPlayer::CheckBoard(g), "") << "frame " << i;
  }
  EXPECT_TRUE(g.pairsList.empty());
  EXPECT_EQ(m3test::Kinds(g), ". 2 3 4/3 4 1 2");
  EXPECT_EQ(g.LiveChipCount(), 7);
}

// The falling 1 lands beside the chips of the running swap; the swapping chip ends at (1, 0), and
// all six chips survive.
TEST(ChipLifetime, LandingLineLeavesSwappingChipsAlone) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {". . 1", "1 1 .", "3 4 5"});
  g.SwapTiles(g.GetTileRC(1, 0), g.GetTileRC(2, 0));
  TM3ChipRef swapping = g.GetTileRC(1, 0)->chip->Ref();
  for (int i = 0; i < 200; ++i) {
    m3test::Step(g, 1);
    ASSERT_EQ(TM3AutoPlayer::CheckBoard(g), "") << "frame " << i;
  }
  ASSERT_NE(g.Resolve(swapping), nullptr);
  EXPECT_EQ(g.Resolve(swapping)->myTile, g.GetTileRC(1, 0));
  EXPECT_EQ(g.LiveChipCount(), 6);
}

// The 1 taken mid-swap stays gone, the 2 ends at (0, 1), and the remaining 1s form no line.
TEST(ChipLifetime, ChipRemovedDuringTheSwapIsNeverPutBack) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"1 2 1 1", "3 4 3 4"});
  g.SwapTiles(g.GetTileRC(0, 0), g.GetTileRC(0, 1));
  TM3ChipRef gone = g.GetTileRC(0, 0)->chip->Ref();
  m3test::Step(g, 10);
  g.GetTileRC(0, 0)->chip->DestroyByFall();
  m3test::Settle(g);
  EXPECT_EQ(g.Resolve(gone), nullptr);
  EXPECT_EQ(m3test::Kinds(g), ". 2 1 1/3 4 3 4");
  EXPECT_EQ(TM3AutoPlayer::CheckBoard(g), "");
}

}  // namespace
