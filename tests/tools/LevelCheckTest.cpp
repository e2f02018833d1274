// The level checker names each problem a broken level has, and finds none in a sound
// level or in the shipped campaign.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match3/M3LevelCheck.h"
#include "match3/M3Game.h"

namespace {

// Both paths end in "/" because file names are appended to them directly.
const std::string kGame = std::string(AVALORN_SOURCE_DIR) + "/Game/";
const std::string kFixtures = std::string(AVALORN_FIXTURES) + "/levels/";

class LevelCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every check reads these definitions, so the test stops here if they fail to load.
    game.BaseDir = kGame;
    std::string error;
    ASSERT_TRUE(game.LoadDefinitions(kGame + "data/Match3Engine/", &error)) << error;
  }
  // Returns one sentence per problem found; boss and only are passed to CheckLevel unchanged
  // through Options.
  std::vector<std::string> Check(const std::string& name, bool boss = false,
                                 const std::string& only = "") {
    levelcheck::Options opt;
    opt.boss = boss;
    opt.only = only;
    return levelcheck::CheckLevel(game, kFixtures + name, opt);
  }
  TM3Game game;
};

// Formats problems for failure messages, one per line with a two-space indent; an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "  " + x + "\n";
  return s;
}

TEST_F(LevelCheckTest, SoundLevelHasNoProblem) {
  auto probs = Check("good.txt");
  EXPECT_TRUE(probs.empty()) << Joined(probs);
}

struct BrokenCase {
  const char* file;
  const char* problem;  // a piece of the sentence that must name it
  const char* rule;     // the rule that finds it ("" : the loader)
};

// This is a substring match, so a case passes if any reported sentence contains the fragment; an
// empty list never matches.
bool Names(const std::vector<std::string>& probs, const char* problem) {
  for (const auto& p : probs)
    if (p.find(problem) != std::string::npos) return true;
  return false;
}

TEST_F(LevelCheckTest, EachBrokenLevelHasItsProblemNamed) {
  const BrokenCase cases[] = {
      {"unfed.txt", "cell 3,4 must be cleared but no creator feeds it", "cells to clear"},
      {"no_line.txt", "cell 0,1 must be cleared but lies on no line of three", "cells to clear"},
      {"creator_locked.txt", "creator 0,2 stands on a locked cell", "creators"},
      {"chip_locked.txt", "cell 4,0 has a chip but is locked", "chips on cells"},
      {"chip_no_floor.txt", "cell 4,5 has a chip but no floor", "chips on cells"},
      {"ready_line.txt", "the start board has a ready line", "start board"},
      {"no_move.txt", "the start board has no move", "start board"},
      {"two_kinds.txt", "2 ordinary chip kinds; three to six are needed", "chip kinds"},
      {"too_big.txt", "does not fit its frame on the level screen", "board fits"},
      {"chained_clear.txt", "cell 2,2 must be cleared but its chip is chained", "cells to clear"},
      {"nothing_to_clear.txt", "nothing needs clearing", "cells to clear"},
      {"missing-file.txt", "cannot be loaded", ""},
  };
  for (const auto& c : cases) {
    auto probs = Check(c.file);
    EXPECT_TRUE(Names(probs, c.problem))
        << c.file << " should report \"" << c.problem << "\"; got:\n"
        << Joined(probs);
    // Cases with an empty rule are caught by the loader, so there is no single rule to aim at.
    if (!*c.rule) continue;
    // Aimed at alone, the rule finds it, and no other rule does.
    for (const std::string& rule : levelcheck::RuleNames()) {
      // Each problem must come from exactly one rule: it is found when that rule runs alone, and
      // no other rule finds it.
      EXPECT_EQ(Names(Check(c.file, false, rule), c.problem), rule == c.rule)
          << c.file << ", rule " << rule;
    }
  }
}

TEST_F(LevelCheckTest, BossBoardsSitHigherAndNeedNothingCleared) {
  // A plain board is fine for a fight, but a tall one runs into the monster.
  auto plain = Check("nothing_to_clear.txt", true);
  // With boss set, a board with nothing to clear reports no problem at all.
  EXPECT_TRUE(plain.empty()) << Joined(plain);
  auto tall = Check("unfed.txt", true);
  // fits becomes false as soon as any problem says the board does not fit.
  bool fits = true;
  for (const auto& p : tall) fits = fits && p.find("does not fit") == std::string::npos;
  EXPECT_FALSE(fits) << "a six-row board leaves no room for the monster";
}

TEST(LevelCheckPaths, BossLevelsAreTheLastOfEachStage) {
  // The boss level number differs by stage: Level-14 is the boss in stage 1 but not in stage 2.
  EXPECT_TRUE(levelcheck::IsBossLevelPath("Game/data/levels/stage-1/Level-14.txt"));
  EXPECT_TRUE(levelcheck::IsBossLevelPath("x/stage-5/Level-23.txt"));
  EXPECT_FALSE(levelcheck::IsBossLevelPath("x/stage-2/Level-14.txt"));
  EXPECT_FALSE(levelcheck::IsBossLevelPath("x/stage-6/Level-1.txt"));
}

TEST(LevelCheckCampaign, TheShippedCampaignIsClean) {
  std::vector<std::string> lines;
  // Returns the number of problems across the campaign and fills lines, which is printed only if
  // the count is not zero.
  int problems = levelcheck::CheckCampaign(kGame, &lines);
  EXPECT_EQ(problems, 0) << Joined(lines);
}

}  // namespace
