// Definition files and level files: cell texts, the board frame, coins, and the
// refusals and warnings of damaged files.
#include <gtest/gtest.h>

#include <algorithm>

#include "M3TestUtil.h"
#include "match3/M3Level.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(AVALORN_FIXTURES) + "/match3/" + name;
}
std::string Defs() { return std::string(AVALORN_SOURCE_DIR) + "/Game/data/Match3Engine"; }

bool Mentions(const std::vector<std::string>& lines, const std::string& what) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

struct CellCase {
  const char* text;
  int floor, overlay, chip;
  std::vector<int> obstacles;
  int trace, locked;
};

class CellText : public ::testing::TestWithParam<CellCase> {};

// The level has one cell, so position (0, 0) is the only tile. td[0] is the floor and td[1] the
// overlay, and a missing one is read as id 0, so the cases can write 0 for none. The expected
// obstacles follow the tile's own vector order.
TEST_P(CellText, FillsTheCell) {
  const CellCase& k = GetParam();
  TM3Game g;
  m3test::AddKinds(g);
  auto l = m3test::MakeLevel(g, {k.text});
  const TM3Tile* t = l->GetTileByPosition(0, 0);
  EXPECT_EQ(t->td[0] ? t->td[0]->id : 0, k.floor);
  EXPECT_EQ(t->td[1] ? t->td[1]->id : 0, k.overlay);
  EXPECT_EQ(t->chip ? t->chip->cd->id : 0, k.chip);
  std::vector<int> obs;
  for (const TM3Obstacle* o : t->obstacles) obs.push_back(o->id);
  EXPECT_EQ(obs, k.obstacles);
  EXPECT_EQ(t->trace, 0);
  EXPECT_EQ(t->locked, k.locked);
}

// Each case pairs one cell text with what the parser must make of it. The first case is the only
// one with a locked cell, and the later ones cover a bare floor, stacked obstacles, a hole, extra
// kinds and unknown ids.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellText,
    ::testing::Values(CellCase{"1|4 3 0|3 0 1", 1, 4, 3, {3}, 0, 1},
                      CellCase{"2", 2, 0, 0, {}, 0, 0},
                      CellCase{"3 2 2|0|1", 3, 0, 2, {2, 1}, 0, 0},  // bottom first
                      CellCase{"0 5", 0, 0, 5, {}, 0, 0},            // no floor: not board
                      CellCase{"2|4|3 9", 2, 4, 0, {}, 0, 0},        // third kind ignored
                      CellCase{"9 1 8", 0, 0, 1, {}, 0, 0}));        // unknown ids: none

// A lone cell has no neighbours, so every one of its sides gets a closed piece. The expected list
// also fixes the order in which Frame holds the eight piece numbers.
TEST(BoardFrame, SingleCellGetsTheEightClosedPieces) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = m3test::MakeLevel(g, {"1"});
  EXPECT_EQ(l->GetTileByPosition(0, 0)->Frame, (std::vector<int>{9, 10, 13, 14, 16, 19, 20, 23}));
}

// The middle cell has floor 0, a hole, and the right cell uses the same locked text that MakeKinds
// writes for "x". Read row by row, the expected 3x3 array around the hole has 1 only at its left
// and right neighbours. The centre and the rows outside the board give 0.
TEST(BoardFrame, HolesAreNeitherFramedNorCountedButLockedCellsAre) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = m3test::MakeLevel(g, {"2;0;1 0 0 0 1"});
  EXPECT_FALSE(l->GetTileByPosition(0, 0)->Frame.empty());
  EXPECT_TRUE(l->GetTileByPosition(0, 1)->Frame.empty());
  EXPECT_FALSE(l->GetTileByPosition(0, 2)->Frame.empty());
  EXPECT_EQ(l->GetAroundArray(0, 1), (std::vector<int>{0, 0, 0, 1, 0, 1, 0, 0, 0}));
}

// Floor 1 has no younger floor, 2 steps down to 1, and 3 steps to 2 then 1. The second level
// therefore counts 0 (floor 1) + 1 (2) + 2 (3) + 2 (3) + 1 (2), and the hole adds nothing. An
// overlay on floor 1 adds no coins.
TEST(Coins, TotalCoinsCountsTheClearsOfEveryFloor) {
  TM3Game g;
  m3test::AddKinds(g);
  EXPECT_EQ(m3test::MakeLevel(g, {"1;1", "1;1|4"})->TotalCoins, 0);
  EXPECT_EQ(m3test::MakeLevel(g, {"1;2;3", "0;3|4;2"})->TotalCoins, 0 + 1 + 2 + 2 + 1);
}

// MakeLevel points the game at the newest level, so each update() counts the board just built. On
// "3;2;1" the floor-3 cell has two clears left and the floor-2 cell one, which gives 3.
TEST(Coins, UnclearedTilesIsZeroWhenNoFloorCanBeClearedFurther) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = m3test::MakeLevel(g, {"1|4;1"});
  g.update();
  EXPECT_EQ(g.UnclearedTiles, 0);
  auto l2 = m3test::MakeLevel(g, {"3;2;1"});
  g.update();
  EXPECT_EQ(g.UnclearedTiles, 2 + 1);
}

// The counts match the kinds AddKinds builds in memory, so the small boards agree with the shipped
// files. The streamed warnings.front() is evaluated only when the expectation fails, which is when
// the list is not empty.
TEST(Definitions, ShippedFilesLoadCleanly) {
  TM3Game g;
  g.WithGfx = 0;
  std::string error;
  ASSERT_TRUE(g.LoadDefinitions(Defs(), &error)) << error;
  EXPECT_TRUE(g.warnings.empty()) << g.warnings.front();
  EXPECT_EQ(g.tilesList.size(), 4u);
  EXPECT_EQ(g.chipsList.size(), 10u);
  EXPECT_EQ(g.obstaclesList.size(), 4u);
  EXPECT_EQ(g.tileW, 60);
  EXPECT_GT(g.speedFallChip, 0);
  ASSERT_NE(g.GetObstacleById(2), nullptr);
  EXPECT_EQ(g.GetObstacleById(2)->LowerObstacle, g.GetObstacleById(1));
  EXPECT_EQ(g.GetObstacleById(4)->Typ, 2);
  EXPECT_EQ(g.GetObstacleById(3)->isNonMatch, 1);
  EXPECT_EQ(g.GetTileDataById(3)->younger, g.GetTileDataById(2));
}

// Loading still succeeds: each bad entry is reported under its section and key, and a usable value
// takes its place. For example, a frame index 9 in an animation of 2 pictures becomes 0, and a
// lower-obstacle loop is cut so obstacle 1 lowers to nothing.
TEST(Definitions, BadValuesAreNamedAndReplacedBySafeOnes) {
  TM3Game g;
  g.WithGfx = 0;
  std::string error;
  ASSERT_TRUE(g.LoadDefinitions(Fixture("baddefs"), &error)) << error;
  const auto& w = g.warnings;
  EXPECT_TRUE(Mentions(w, "settings::size"));
  EXPECT_TRUE(Mentions(w, "settings::speedFallChip"));
  EXPECT_TRUE(Mentions(w, "settings::speedLandAcc"));
  EXPECT_TRUE(Mentions(w, "Settings::matchType"));
  EXPECT_TRUE(Mentions(w, "tiles::i"));
  EXPECT_TRUE(Mentions(w, "anim1::frame"));
  EXPECT_TRUE(Mentions(w, "anim1::framesTime"));
  EXPECT_TRUE(Mentions(w, "chip2::id"));  // duplicate id
  EXPECT_TRUE(Mentions(w, "lowers in a loop"));
  EXPECT_TRUE(Mentions(w, "unknown obstacle 42"));
  EXPECT_TRUE(Mentions(w, "baddefs/chips.txt"));
  EXPECT_EQ(g.tileW, 60);
  EXPECT_GT(g.speedFallChip, 0);
  EXPECT_GT(g.speedLandAcc, 0);
  EXPECT_EQ(g.MatchType, 0);
  EXPECT_TRUE(g.tilesList.empty());
  const TM3ChipData* cd = g.GetChipDataById(1);
  ASSERT_NE(cd, nullptr);
  ASSERT_EQ(cd->anims.size(), 1u);
  EXPECT_EQ(cd->anims[0].frame, (std::vector<int>{0, 0}));  // frame 9 of 2 pictures
  EXPECT_EQ(g.GetObstacleById(1)->LowerObstacle, nullptr);
}

// Both a file that does not exist and an empty settings file make the loader return false with the
// file's name in the error.
TEST(Definitions, MissingFileIsAnErrorNamingIt) {
  TM3Game g;
  std::string error;
  EXPECT_FALSE(g.LoadM3Chips(Fixture("no-such-chips.txt"), 0, 1, &error));
  EXPECT_NE(error.find("no-such-chips.txt"), std::string::npos);
  EXPECT_FALSE(g.LoadM3Settings(Fixture("empty.txt"), &error));
  EXPECT_NE(error.find("empty.txt"), std::string::npos);
}

// Every test in this fixture starts from the shipped definitions. A failed load stops the test in
// SetUp.
class LevelFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    g.WithGfx = 0;
    std::string error;
    ASSERT_TRUE(g.LoadDefinitions(Defs(), &error)) << error;
  }
  TM3Game g;
};

// Shipped samples 1 to 5 must load without warnings, and each must have coins to earn.
TEST_F(LevelFiles, SampleLevelsLoad) {
  for (int k = 1; k <= 5; ++k) {
    std::string error;
    const std::string path = std::string(AVALORN_SOURCE_DIR) + "/Game/data/levels/samples/sample-" +
                             std::to_string(k) + ".txt";
    auto l = CreateM3Level(path, &g, 1, &error);
    ASSERT_NE(l, nullptr) << error;
    EXPECT_TRUE(l->warnings.empty()) << path;
    EXPECT_GT(l->TotalCoins, 0);
  }
}

// A level that cannot be used is refused with a message naming the file, never played
// as an empty (and therefore already cleared) board.
struct Refusal {
  // Level file name under the match3 fixtures directory.
  const char* file;
  // Fragment the error text must contain.
  const char* says;
};
class RefusedLevel : public ::testing::TestWithParam<Refusal> {};

// LiveChipCount() of 0 shows that the refused level left no chips on the game's board.
TEST_P(RefusedLevel, IsNotAClearedBoard) {
  TM3Game g;
  g.WithGfx = 0;
  ASSERT_TRUE(g.LoadDefinitions(Defs(), nullptr));
  std::string error;
  auto l = CreateM3Level(Fixture(GetParam().file), &g, 1, &error);
  EXPECT_EQ(l, nullptr);
  EXPECT_NE(error.find(GetParam().file), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(g.LiveChipCount(), 0);
}

// The four cases are a missing file, an empty file, data too large, and a level whose chips cannot
// be chosen.
INSTANTIATE_TEST_SUITE_P(Files, RefusedLevel,
                         ::testing::Values(Refusal{"missing.txt", "missing"},
                                           Refusal{"empty.txt", "empty"},
                                           Refusal{"huge.txt", "level::data::size"},
                                           Refusal{"nochips.txt", "availableChips"}));

// Unknown chip kinds and obstacles are dropped with a warning while the rest of the cell is kept.
// Cell (0, 2) keeps its obstacle 3 and cell (0, 1) stays a creator. A row with 1 cell of 3 leaves
// cell (1, 2) without a floor.
TEST_F(LevelFiles, UntidyLevelLoadsWithWarnings) {
  std::string error;
  auto l = CreateM3Level(Fixture("untidy.txt"), &g, 1, &error);
  ASSERT_NE(l, nullptr) << error;
  EXPECT_EQ(l->GetAvailablesString(), "1 2");
  EXPECT_EQ(l->MaxSeconds, 420);
  EXPECT_EQ(l->mx, 10);
  const auto& w = l->warnings;
  EXPECT_TRUE(Mentions(w, "availableChips: unknown chip kind 9"));
  EXPECT_TRUE(Mentions(w, "row0 cell 1: unknown chip kind 77"));
  EXPECT_TRUE(Mentions(w, "row0 cell 2: unknown obstacle 5"));
  EXPECT_TRUE(Mentions(w, "row1: 1 cells of 3"));
  EXPECT_TRUE(Mentions(w, "level::creators::c2"));
  const TM3Tile* t = l->GetTileByPosition(0, 2);
  ASSERT_EQ(t->obstacles.size(), 1u);
  EXPECT_EQ(t->obstacles[0]->id, 3);
  EXPECT_EQ(l->GetTileByPosition(0, 1)->isCreator, 1);
  EXPECT_EQ(l->GetTileByPosition(1, 2)->td[0], nullptr);
}

}  // namespace
