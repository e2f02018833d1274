// The move test, the hint, the random grid and the reshuffle.
#include <gtest/gtest.h>

#include "M3TestUtil.h"
#include "match3/M3AutoPlayer.h"
#include "match3/M3ChipRandomizer.h"
#include "match3/SwapHint.h"
#include "match3/SwapMatchFinder.h"
#include "platform/Random.h"

namespace {

using m3test::MakeKinds;
using Pairs = std::vector<std::vector<int>>;

// Flattens each move to {a row, a col, b row, b col} in the order GetMoveCandidates returns them,
// so an expected list pins both the pairs and their order.
Pairs Candidates(TM3Game& g) {
  Pairs out;
  for (const TM3Move& m : g.GetMoveCandidates()) out.push_back({m.a->r, m.a->c, m.b->r, m.b->c});
  return out;
}

struct MoveCase {
  const char* what;
  std::vector<std::string> board;
  Pairs moves;
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

// The move test judges a swap with the same line finder as a real swap, so it sees
// every swap the player can make.
TEST_P(MoveTest, FindsExactlyTheSwapsThatWork) {
  const MoveCase& k = GetParam();
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, k.board);
  // isAnyMoveAvailable_SWAP must agree with the candidate list: 1 when it has a move, 0 when it is
  // empty.
  EXPECT_EQ(Candidates(g), k.moves) << k.what;
  EXPECT_EQ(g.isAnyMoveAvailable_SWAP(), k.moves.empty() ? 0 : 1) << k.what;
}

// In the first case, swapping (2,2) with (2,3) turns the last row into 1 1 1 2. A power-up is a
// move with either neighbour, while a crated or chained chip can neither be swapped nor complete a
// line.
INSTANTIATE_TEST_SUITE_P(
    Boards, MoveTest,
    ::testing::Values(
        MoveCase{"last row and column", {"3 4 5 6", "5 6 7 3", "1 1 2 1"}, {{2, 2, 2, 3}}},
        MoveCase{"into the middle of a line", {"1 2 1", "3 1 4", "5 6 7"}, {{0, 1, 1, 1}}},
        MoveCase{"a power-up is a move", {"101 3", "4 5"}, {{0, 0, 0, 1}, {0, 0, 1, 0}}},
        MoveCase{"none", {"1 2 3", "4 5 6", "7 1 2"}, {}},
        MoveCase{"not through a crate's cell", {"1 1 b2 1"}, {}},
        MoveCase{"a chained chip does not line up", {"3 4 5", "1 c1 2", "4 3 1"}, {}}));

// The hint names the one working swap of this board. Its rot1 and rot2 differ by 180. The second
// MakeKinds replaces the game's level with a board that has no move.
TEST(Hint, PointsAtAWorkingSwapOrIsNone) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"3 4 5 6", "5 6 7 3", "1 1 2 1"});
  std::unique_ptr<TSwapHint> h = g.GetSwapHint();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(g.Resolve(h->Chip1), g.GetTileRC(2, 2)->chip);
  EXPECT_EQ(g.Resolve(h->Chip2), g.GetTileRC(2, 3)->chip);
  EXPECT_EQ(h->rot1, 0);
  EXPECT_EQ(h->rot2, 180);
  auto l2 = MakeKinds(g, {"1 2 3", "4 5 6", "7 1 2"});
  EXPECT_EQ(g.GetSwapHint(), nullptr);
}

TEST(Hint, FadesInHoldsThreeSecondsAndFadesOut) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"1 1 2 1"});
  g.GameMs = 1000;
  auto h = g.GetSwapHint();
  ASSERT_NE(h, nullptr);
  int frames = 0;
  // Update returns true once the hint has finished. About 3000 / 17 + 20 = 196 frames of 17 ms are
  // expected, and the 1000-frame cap ends the loop if it never does.
  while (!h->Update(&g, false) && frames < 1000) {
    g.GameMs += 17;
    ++frames;
  }
  EXPECT_NEAR(frames, 3000 / 17 + 20, 3);
}

// The grid is row-major. Each cell is checked for two equal kinds to its right and two below, so
// one line of three or more is found at its first cell.
bool GridHasLine(const std::vector<int>& grid, int rows, int cols) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int k = grid[r * cols + c];
      if (c + 2 < cols && grid[r * cols + c + 1] == k && grid[r * cols + c + 2] == k) return true;
      if (r + 2 < rows && grid[(r + 1) * cols + c] == k && grid[(r + 2) * cols + c] == k) {
        return true;
      }
    }
  }
  return false;
}

// Across seeds 1 to 50, a 7-row, 6-column grid of kinds 1 to 3 must have 42 entries, all in range
// and with no line of three.
TEST(RandomGrid, HasNoReadyLine) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    plat::Rules().Seed(seed);
    const std::vector<int> grid = M3ChipRandomizer::RandomizeArray(7, 6, "1 2 3");
    ASSERT_EQ(grid.size(), 42u);
    EXPECT_FALSE(GridHasLine(grid, 7, 6)) << seed;
    for (int k : grid) EXPECT_TRUE(k >= 1 && k <= 3);
  }
}

// Fault: a cell that cannot avoid a line made the grid wait for luck.
TEST(RandomGrid, SingleKindTakesItAtOnce) {
  // With a single kind, no choice avoids a line, so every cell takes it: 3 by 4 gives twelve 5s.
  // Zero rows gives an empty grid.
  EXPECT_EQ(M3ChipRandomizer::RandomizeArray(3, 4, "5"), std::vector<int>(12, 5));
  EXPECT_EQ(M3ChipRandomizer::RandomizeArray(3, 3, "1 2").size(), 9u);
  EXPECT_TRUE(M3ChipRandomizer::RandomizeArray(0, 4, "1 2").empty());
}

// Runs the swap line finder on every tile. Any result means a line already stands on the board.
bool AnyReadyLine(TM3Game& g) {
  for (TM3Tile& t : g.level->tile) {
    if (!SwapMatchFinder::FindMatches(&g, &t).empty()) return true;
  }
  return false;
}

// The board holds a chain at (2,2), a hole at (3,0) and power-up 103 at (4,2). Reshuffle(0)
// returns 1 when it finds a layout with a move and no ready line.
TEST(Reshuffle, GivesNoReadyLineKeepingPowerUpsAndBlockedCells) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    TM3Game g;
    m3test::AddKinds(g);
    auto l = MakeKinds(g, {"1 2 3 4 1", "3 4 1 2 3", "1 2 c3 4 1", "# 4 1 2 3", "1 2 103 4 1"}, 2,
                       "1 2 3 4");
    plat::Rules().Seed(seed);
    EXPECT_EQ(g.Reshuffle(0), 1);
    EXPECT_EQ(g.GetTileRC(4, 2)->chip->cd->id, 103);
    EXPECT_EQ(g.GetTileRC(2, 2)->chip->cd->id, 3);  // under a chain: kept
    EXPECT_FALSE(AnyReadyLine(g)) << seed;
    EXPECT_TRUE(g.isAnyMoveAvailable_SWAP());
  }
}

// With only kind 1 available, no layout can avoid a line. Reshuffle returns 0, and the board ends
// holding kind 1 in every cell.
TEST(Reshuffle, ImpossibleBoardGivesUpAfterBoundedTries) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"1 2 1", "2 1 2"}, 2, "1");
  EXPECT_EQ(g.Reshuffle(0), 0);
  EXPECT_EQ(m3test::Kinds(g), "1 1 1/1 1 1");
}

TEST(Reshuffle, AnimatedChipsFlyOutAndBackAsTheirNewKind) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = MakeKinds(g, {"1 2 3 4", "2 3 4 1", "3 4 1 2"});
  plat::Rules().Seed(3);
  g.Reshuffle(1);
  EXPECT_EQ(g.FlyingChips(), 12);
  EXPECT_FALSE(g.isSettled());
  // 360 frames of 17 ms is about 6.1 s, more than the 5 s that the delay and flight can take.
  m3test::Step(g, 6 * 60);  // up to 1 s of delay and 4 s of flight
  EXPECT_EQ(g.FlyingChips(), 0);
  EXPECT_TRUE(g.isSettled());
  EXPECT_TRUE(g.isAnyMoveAvailable_SWAP());
  EXPECT_FALSE(AnyReadyLine(g));
}

// The same chips on floor 1 count as cleared even with no move. On floor 2 they are NOMOVES in
// mode 1 but PLAY in mode 0. A board with a swap stays PLAY.
TEST(NoMoves, BoardOutcomeTestsTheWinFirstAndMovesOnlyInTheNormalMode) {
  TM3Game g;
  m3test::AddKinds(g);
  auto cleared = MakeKinds(g, {"1 2 3", "4 5 6"}, 1);
  g.update();
  EXPECT_EQ(g.BoardOutcome(1), TM3Game::M3BOARD_CLEARED);
  auto stuck = MakeKinds(g, {"1 2 3", "4 5 6"}, 2);
  g.update();
  EXPECT_EQ(g.BoardOutcome(1), TM3Game::M3BOARD_NOMOVES);
  EXPECT_EQ(g.BoardOutcome(0), TM3Game::M3BOARD_PLAY);
  auto playable = MakeKinds(g, {"1 2 1", "4 1 6"}, 2);
  g.update();
  EXPECT_EQ(g.BoardOutcome(1), TM3Game::M3BOARD_PLAY);
}

std::string Fixture(const std::string& name) {
  return std::string(AVALORN_FIXTURES) + "/match3/" + name;
}

// Fault: the no-move test ran before the win test, so a cleared board without moves
// was reshuffled instead of won.
TEST(NoMoves, ClearedBoardWithoutMovesIsAWin) {
  // The bot loads the shipped definitions and a fixture level and checks invariants while playing.
  // A cleared board must end in a win with no move and no reshuffle.
  TM3AutoPlayer bot;
  TM3BotConfig c;
  c.defsDir = std::string(AVALORN_SOURCE_DIR) + "/Game/data/Match3Engine";
  c.levelPath = Fixture("cleared-nomoves.txt");
  c.checkInvariants = true;
  std::string error;
  ASSERT_TRUE(bot.Setup(c, &error)) << error;
  TM3BotResult r = bot.Run(1);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.win);
  EXPECT_EQ(r.reshuffles, 0);
  EXPECT_EQ(r.moves, 0);
}

// A stuck board must be reshuffled at least once and then still be won.
TEST(NoMoves, StuckBoardIsReshuffledAndPlayedOn) {
  TM3AutoPlayer bot;
  TM3BotConfig c;
  c.defsDir = std::string(AVALORN_SOURCE_DIR) + "/Game/data/Match3Engine";
  c.levelPath = Fixture("stuck.txt");
  c.checkInvariants = true;
  std::string error;
  ASSERT_TRUE(bot.Setup(c, &error)) << error;
  TM3BotResult r = bot.Run(4);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_GE(r.reshuffles, 1);
  EXPECT_TRUE(r.win);
}

}  // namespace
