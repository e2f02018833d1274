// The summary pays a won level into the profile exactly once, however the player leaves.

#include <gtest/gtest.h>

#include <memory>

#include "play/Summary.h"
#include "play/WonLevel.h"

namespace {

class SummaryBanking : public ::testing::Test {
 protected:
  void SetUp() override {
    won.Make("summary", 1, 14);
    game = won.game.get();
    level = won.level.get();
    profile = won.profile.get();
    summary = std::make_unique<TSummary>();
    summary->OnSetup();
  }
  void TearDown() override { won.Free(); }
  // The OK button: the window rises away and the summary hands over.
  void Close() {
    summary->GoHide();
    for (int i = 0; i < 60; ++i) summary->OnUpdate();
  }
  TWonLevel won;
  TMainGame* game = nullptr;
  TM3Level* level = nullptr;
  TProfile* profile = nullptr;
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
