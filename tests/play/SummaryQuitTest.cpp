// A player who closes the game while the level summary is up comes back on the map, as
// after every win, with the next level and the level's score and gold counted once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Paths.h"
#include "app/Screen.h"
#include "match3/M3Level.h"
#include "play/MainGame.h"
#include "play/Summary.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

struct QuitCase {
  int stage, level;          // the level just won
  int nextStage, nextLevel;  // where the campaign stands after it
};
void PrintTo(const QuitCase& k, std::ostream* os) { *os << k.stage << "-" << k.level; }

class QuitAtSummary : public ::testing::TestWithParam<QuitCase> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("avalorn-summary-quit-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    oldUserDir = UserDir;
    UserDir = dir.string() + "/";
    map.Init(4, "MapScreen", 1);
    game = std::make_unique<TMainGame>();
    MainGame = game.get();
    level = std::make_unique<TM3Level>();
    level->Score = 500;
    level->Cash = 7;
    level->Seconds = 30;
    level->MaxSeconds = 100;
    game->Level = level.get();
    profile = std::make_unique<TProfile>();
    profile->Name = "BOB";
    profile->CurrStageID = GetParam().stage;
    profile->CurrLevelId = GetParam().level;
    profile->Cash = 100;
    profile->Score = 1000;
    profile->SetCurrScreen(game.get());  // as the level screen does when it prepares
    CurrProfile = profile.get();
    summary = std::make_unique<TSummary>();
    summary->OnSetup();
  }
  void TearDown() override {
    CurrProfile = nullptr;
    MainGame = nullptr;
    UserDir = oldUserDir;
    Control::Reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::string oldUserDir;
  TScreen map;
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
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
