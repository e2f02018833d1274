// A level that cannot be loaded is never played and never won.

#include <gtest/gtest.h>

#include <memory>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Platform.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "profile/Profile.h"

namespace {

class LevelLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<TMainGame>();
    game->SetupM3Game();
    MainGame = game.get();
    LinkProfileToPlay();  // as start-up does
    profile = std::make_unique<TProfile>();
    CurrProfile = profile.get();
  }
  void TearDown() override {
    CurrProfile = nullptr;
    profile.reset();
    MainGame = nullptr;
    ClearFlyObjects();
    ClearCaptions();
    Control::Reset();
  }
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TProfile> profile;
};

TEST_F(LevelLoad, CampaignLevelLoadsIntoTheScreen) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 1;
  ASSERT_TRUE(profile->LoadCurrLevel());
  EXPECT_EQ(game->Level, profile->CurrLevel.get());
  EXPECT_TRUE(game->isLevelPlayable());
}

TEST_F(LevelLoad, TheScreenNeverKeepsALevelTheProfileHasLetGo) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 1;
  ASSERT_TRUE(profile->LoadCurrLevel());
  ASSERT_TRUE(profile->LoadCurrLevel());  // a restart: the new level in, the old one gone
  EXPECT_EQ(game->Level, profile->CurrLevel.get());
  EXPECT_TRUE(game->isLevelPlayable());
  profile.reset();
  EXPECT_EQ(game->Level, nullptr) << "the screen would go on with a destroyed level";
}

TEST_F(LevelLoad, MissingLevelIsRefusedAndLeavesTheScreenAlone) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 1;
  ASSERT_TRUE(profile->LoadCurrLevel());
  TM3Level* before = game->Level;
  profile->CurrLevelId = 99;  // no such file
  EXPECT_FALSE(profile->LoadCurrLevel());
  EXPECT_EQ(game->Level, before);
}

TEST_F(LevelLoad, TheBackgroundIsHeldOnlyWhileTheLevelIsOnScreen) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 1;
  profile->CurrBG = 2;
  ASSERT_TRUE(profile->LoadCurrLevel());
  game->OnPrepare();
  ASSERT_NE(game->Background, nullptr);
  game->OnLeave();
  EXPECT_EQ(game->Background, nullptr) << "the map would hold the last level's pictures";
  ASSERT_TRUE(profile->LoadCurrLevel());  // the next level
  game->OnPrepare();
  ASSERT_NE(game->Background, nullptr);
  EXPECT_EQ(game->Background->index, 2);
  EXPECT_TRUE(game->Background->isLoaded);
}

TEST_F(LevelLoad, AnEmptiedLevelIsNotPlayedAndNotWon) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 1;
  ASSERT_TRUE(profile->LoadCurrLevel());
  // Leaving the screen frees the level; a restart whose reload then fails finds it empty.
  game->OnLeave();
  profile->CurrLevelId = 99;
  EXPECT_FALSE(profile->LoadCurrLevel());
  game->OnPrepare();
  EXPECT_FALSE(game->isLevelPlayable());
  EXPECT_NE(game->State, TMainGame::BEGIN);
  game->State = TMainGame::NORMAL;
  game->Mode = TMainGame::MODE_Normal;
  game->UpdateMode();  // the board-clear test must not see an empty board as cleared
  EXPECT_NE(game->State, TMainGame::WIN_STATE);
  EXPECT_EQ(profile->Cash, 0);
}

}  // namespace

namespace {

// One frame of the level screen in play: clock, engine pass and the flights.
void PlayFrame(TMainGame& g) {
  plat::Time().Sleep(17);
  Delta = 1.0f;
  g.UpdateState_NORMAL();
  DrawFlyObjects();
}

TEST_F(LevelLoad, BoardWithoutMovesIsReshuffledAndPlayGoesOn) {
  profile->CurrStageID = 1;
  profile->CurrLevelId = 1;
  ASSERT_TRUE(profile->LoadCurrLevel());
  game->State = TMainGame::NORMAL;
  // A clock another test left running would jump on its next read.
  FreezeGameClock();
  game->NextSecond = GameMilliSecs() + 1000;
  game->NoMoreMoves();
  EXPECT_EQ(game->Mode, TMainGame::MODE_Shuffle);
  ASSERT_FALSE(Captions().empty());
  EXPECT_EQ(Captions().back()->n, 3);  // "no match"
  // The chips circle for four seconds; the player waits, then plays again.
  int frames = 0;
  while (game->Mode == TMainGame::MODE_Shuffle && frames < 600) {
    PlayFrame(*game);
    ++frames;
  }
  EXPECT_EQ(game->Mode, TMainGame::MODE_Normal);
  EXPECT_GE(frames, 4000 / 17);
  EXPECT_EQ(game->State, TMainGame::NORMAL);
}

}  // namespace
