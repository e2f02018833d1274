// A player who closes the game while the level summary is up comes back on the map, as
// after every win, with the next level and the level's score and gold counted once.

#include <gtest/gtest.h>

#include <memory>

#include "app/Screen.h"
#include "play/Summary.h"
#include "play/WonLevel.h"

namespace {

struct QuitCase {
  int stage, level;          // the level just won
  int nextStage, nextLevel;  // where the campaign stands after it
};
void PrintTo(const QuitCase& k, std::ostream* os) { *os << k.stage << "-" << k.level; }

class QuitAtSummary : public ::testing::TestWithParam<QuitCase> {
 protected:
  void SetUp() override {
    map.Init(4, "MapScreen", 1);
    won.Make("summary-quit", GetParam().stage, GetParam().level);
    game = won.game.get();
    level = won.level.get();
    profile = won.profile.get();
    profile->SetCurrScreen(game);  // as the level screen does when it prepares
    summary = std::make_unique<TSummary>();
    summary->OnSetup();
  }
  void TearDown() override { won.Free(); }
  TScreen map;
  TWonLevel won;
  TMainGame* game = nullptr;
  TM3Level* level = nullptr;
  TProfile* profile = nullptr;
  std::unique_ptr<TSummary> summary;
};

TEST_P(QuitAtSummary, ResumesOnTheMapWithTheWinBankedOnce) {
  const QuitCase& k = GetParam();
  summary->OnShow();
  ASSERT_TRUE(profile->Save());  // the window is closed here: saved as on every close

  TProfile again;
  again.Name = "BOB";
  ASSERT_TRUE(again.LoadData());
  EXPECT_EQ(again.CurrScreenName, "MapScreen");
  EXPECT_EQ(again.CurrScreen, &map);
  EXPECT_TRUE(again.isAbleToContinue());
  EXPECT_EQ(again.CurrStageID, k.nextStage);
  EXPECT_EQ(again.CurrLevelId, k.nextLevel);
  EXPECT_EQ(again.Cash, 107);
  EXPECT_EQ(again.Score, 1500);
}

INSTANTIATE_TEST_SUITE_P(Wins, QuitAtSummary,
                         ::testing::Values(QuitCase{2, 5, 2, 6},      // within a stage
                                           QuitCase{1, 14, 2, 1},     // the stage's monster
                                           QuitCase{5, 23, 5, 24}));  // the last level

}  // namespace
