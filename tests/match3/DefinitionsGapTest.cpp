// Board definitions with files missing or empty: every bad file is named in one message
// and no level is loaded on such an engine, so a board never plays without (say) its
// obstacles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"

namespace {

// Fixture files live under the match3 folder of the test fixtures.
std::string Fixture(const std::string& name) {
  return std::string(AVALORN_FIXTURES) + "/match3/" + name;
}
// Ends in a slash because the loader test appends bare file names to it.
std::string Defs() { return std::string(AVALORN_SOURCE_DIR) + "/Game/data/Match3Engine/"; }

// The ids of the obstacles stacked on one cell, in list order.
std::vector<int> ObstacleIds(const TM3Level& l, int r, int c) {
  std::vector<int> ids;
  for (const TM3Obstacle* o : l.GetTileByPosition(r, c)->obstacles) ids.push_back(o->id);
  return ids;
}

// The baseline for the gap cases: with the shipped definitions the load reports no error, and
// boxed.txt keeps obstacle 2 at (1, 1) and obstacle 1 at (2, 2).
TEST(DefinitionGaps, WholeDefinitionsKeepTheBoardsObstacles) {
  TM3Game g;
  g.WithGfx = 0;
  std::string error;
  ASSERT_TRUE(g.LoadDefinitions(Defs(), &error)) << error;
  EXPECT_EQ(g.DefinitionsError(), "");
  auto l = CreateM3Level(Fixture("boxed.txt"), &g, 1, &error);
  ASSERT_NE(l, nullptr) << error;
  EXPECT_EQ(ObstacleIds(*l, 1, 1), std::vector<int>{2});
  EXPECT_EQ(ObstacleIds(*l, 2, 2), std::vector<int>{1});
}

// One broken definitions folder and the message fragments expected from loading it.
struct Gap {
  const char* folder;
  std::vector<std::string> named;     // "file: why" fragments the message must hold
  std::vector<std::string> notNamed;  // files that loaded
};
// Lets gtest print the folder name for a failing case instead of the struct's bytes.
void PrintTo(const Gap& k, std::ostream* os) { *os << k.folder; }

class DefinitionGap : public ::testing::TestWithParam<Gap> {};

TEST_P(DefinitionGap, IsNamedInOneMessageAndRefusesLevels) {
  const Gap& k = GetParam();
  TM3Game g;
  g.WithGfx = 0;
  std::string error;
  // The load fails, and its error must name each bad file with its reason while leaving out every
  // file that did load; DefinitionsError keeps that same text.
  EXPECT_FALSE(g.LoadDefinitions(Fixture(k.folder), &error));
  for (const std::string& n : k.named) EXPECT_NE(error.find(n), std::string::npos) << error;
  for (const std::string& n : k.notNamed) EXPECT_EQ(error.find(n), std::string::npos) << error;
  EXPECT_EQ(g.DefinitionsError(), error);

  std::string levelError;
  // The level is refused on the broken engine: its error names the level file and repeats each
  // definitions fault, and no chips or level are left behind.
  auto l = CreateM3Level(Fixture("boxed.txt"), &g, 1, &levelError);
  EXPECT_EQ(l, nullptr);
  EXPECT_NE(levelError.find("boxed.txt"), std::string::npos) << levelError;
  for (const std::string& n : k.named)
    EXPECT_NE(levelError.find(n), std::string::npos) << levelError;
  EXPECT_EQ(g.LiveChipCount(), 0);
  EXPECT_EQ(g.level, nullptr);
}

// Three folders: one file missing; one file empty plus one missing; and a folder that does not
// exist, where all four files are named.
INSTANTIATE_TEST_SUITE_P(
    Folders, DefinitionGap,
    ::testing::Values(Gap{"defs-no-obstacles",
                          {"defs-no-obstacles/obstacles.txt\": the file is missing"},
                          {"settings.txt", "tiles.txt", "chips.txt"}},
                      Gap{"defs-gaps",
                          {"defs-gaps/chips.txt\": the file is empty",
                           "defs-gaps/obstacles.txt\": the file is missing"},
                          {"settings.txt", "tiles.txt"}},
                      Gap{"no-such-folder",
                          {"no-such-folder/settings.txt\"", "no-such-folder/tiles.txt\"",
                           "no-such-folder/chips.txt\"", "no-such-folder/obstacles.txt\""},
                          {}}));

// The screen reads the files one by one; a file that failed and is read again
// successfully makes the engine whole again.
TEST(DefinitionGaps, OneFailedLoaderRefusesLevelsUntilItsFileLoads) {
  // Loads the four files one at a time, as the screen does.
  TM3Game g;
  g.WithGfx = 0;
  ASSERT_TRUE(g.LoadM3Settings(Defs() + "settings.txt"));
  ASSERT_TRUE(g.LoadM3Tiles(Defs() + "tiles.txt"));
  ASSERT_TRUE(g.LoadM3Chips(Defs() + "chips.txt"));
  std::string error;
  // Only the obstacles fail, and the level refusal names obstacles.txt.
  EXPECT_FALSE(g.LoadM3Obstacles(Fixture("defs-no-obstacles/obstacles.txt"), 0, 1, &error));
  EXPECT_EQ(CreateM3Level(Fixture("boxed.txt"), &g, 1, &error), nullptr);
  EXPECT_NE(error.find("obstacles.txt"), std::string::npos) << error;

  // Reading the shipped obstacles file successfully lifts the refusal, and the crate is back at
  // (1, 1).
  ASSERT_TRUE(g.LoadM3Obstacles(Defs() + "obstacles.txt"));
  auto l = CreateM3Level(Fixture("boxed.txt"), &g, 1, &error);
  ASSERT_NE(l, nullptr) << error;
  EXPECT_EQ(ObstacleIds(*l, 1, 1), std::vector<int>{2});
}

}  // namespace
