// The level's clock, stars and timed loss as the level screen runs them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Control.h"
#include "app/DeltaTime.h"
#include "match3/M3Level.h"
#include "platform/Platform.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "profile/Profile.h"

namespace {

struct StarCase {
  int seconds, maxSeconds;
  bool monster;
  int stars;
};

TEST(LevelRules, StarsFollowTheShareOfTheTimeLimitUsed) {
  const StarCase cases[] = {
      {0, 100, false, 3},  {40, 100, false, 3},  {41, 100, false, 2}, {65, 100, false, 2},
      {66, 100, false, 1}, {250, 100, false, 1}, {250, 100, true, 3},  // a monster fight always
                                                                       // gives three
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TMainGame::CountStars(c.seconds, c.maxSeconds, c.monster), c.stars)
        << c.seconds << " of " << c.maxSeconds << (c.monster ? " (monster)" : "");
  }
}

TEST(LevelRules, TimeStringsHaveMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{0, "0:00"},  {9, "0:09"},    {65, "1:05"},
                                               {75, "1:15"}, {600, "10:00"}, {3599, "59:59"}};
  for (const auto& [secs, text] : cases) EXPECT_EQ(TMainGame::TimeString(secs), text) << secs;
}

// A level screen in play with a level of the given limit, its clock run second by second.
class LevelClock : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<TMainGame>();
    level = std::make_unique<TM3Level>();
    game->Level = level.get();
    game->State = TMainGame::NORMAL;
    profile = std::make_unique<TProfile>();
    CurrProfile = profile.get();
    game->NextSecond = 0;
    // The game clock adds nothing on its first read; start it here so that every tick
    // below is a whole second, whichever tests ran before in this process.
    GameMilliSecs();
  }
  void TearDown() override {
    CurrProfile = nullptr;
    ClearCaptions();
    ClearFlyObjects();
    Control::Reset();
  }
  // Ticks the clock once; returns the state after the tick.
  int Tick() {
    plat::Time().Sleep(1001);
    game->UpdateTime();
    return game->State;
  }
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
};

TEST_F(LevelClock, TimedLevelIsLostAtTheTickAfterTheCounterReachesTheLimit) {
  profile->Mode = 1;
  level->MaxSeconds = 60;
  for (int i = 0; i < 60; ++i) {
    ASSERT_EQ(Tick(), TMainGame::NORMAL) << "lost early, at " << level->Seconds << " s";
  }
  EXPECT_EQ(level->Seconds, 60);             // the counter shows the limit ...
  EXPECT_EQ(Tick(), TMainGame::LOSE_STATE);  // ... and the next tick loses
  ASSERT_FALSE(Captions().empty());
  EXPECT_EQ(Captions().back()->n, 4);  // "time is up"
}

TEST_F(LevelClock, RelaxedLevelCountsButIsNeverLost) {
  profile->Mode = 0;
  level->MaxSeconds = 5;
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Tick(), TMainGame::NORMAL);
  EXPECT_EQ(level->Seconds, 50);
}

}  // namespace
