// The summary pays a won level into the profile exactly once, however the player leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Paths.h"
#include "match3/M3Level.h"
#include "play/MainGame.h"
#include "play/Summary.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

class SummaryBanking : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("avalorn-summary-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    oldUserDir = UserDir;
    UserDir = dir.string() + "/";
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
    profile->CurrStageID = 1;
    profile->CurrLevelId = 14;
    profile->Cash = 100;
    profile->Score = 1000;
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
  // The OK button: the window rises away and the summary hands over.
  void Close() {
    summary->GoHide();
    for (int i = 0; i < 60; ++i) summary->OnUpdate();
  }
  fs::path dir;
  std::string oldUserDir;
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
  std::unique_ptr<TSummary> summary;
};

TEST_F(SummaryBanking, ShowingAndClosingPaysOnceAndMovesOnOnce) {
  summary->OnShow();
  Close();
  Close();  // a second close changes nothing
  EXPECT_EQ(profile->Cash, 107);
  EXPECT_EQ(profile->Score, 1500);
  EXPECT_EQ(profile->CurrStageID, 2);
  EXPECT_EQ(profile->CurrLevelId, 1);
}

TEST_F(SummaryBanking, QuittingBeforeTheSummaryClosesNeitherPaysTwiceNorLosesTheWin) {
  summary->OnShow();
  ASSERT_TRUE(profile->Save());  // the program ends here, saving as on a close
  TProfile again;
  again.Name = "BOB";
  ASSERT_TRUE(again.LoadData());
  EXPECT_EQ(again.Cash, 107);
  EXPECT_EQ(again.Score, 1500);
  EXPECT_EQ(again.CurrStageID, 2);  // the next play is the next level, not this one again
  EXPECT_EQ(again.CurrLevelId, 1);
}

TEST_F(SummaryBanking, StarsFollowTheLevelTime) {
  summary->OnShow();
  EXPECT_EQ(SummaryStars().size(), 3u);  // 30 of 100 seconds
  level->Seconds = 90;
  summary->OnShow();
  EXPECT_EQ(SummaryStars().size(), 1u);
}

}  // namespace
