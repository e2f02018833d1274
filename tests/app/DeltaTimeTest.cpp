// The frame timer and the pausable game clock.

#include <gtest/gtest.h>

#include "app/DeltaTime.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace {
class DeltaTimeTest : public ::testing::Test {
 protected:
  plat::VirtualClock clock{5000};
  void SetUp() override {
    plat::Install(nullptr, nullptr, nullptr, nullptr, &clock);
    GameClock = TGameClock{};
  }
  void TearDown() override { plat::Uninstall(); }
};
}  // namespace

TEST_F(DeltaTimeTest, DeltaIsElapsedTimeOverOneSixtiethAndIsNotClamped) {
  TDeltaTime t;
  t.SetFPS(60);
  t.Update();
  EXPECT_GT(t.CurrDelta(), 100.0f) << "the first update measures from time 0";
  clock.Sleep(50);
  t.Update();
  EXPECT_FLOAT_EQ(t.CurrDelta(), 3.0f);
  clock.Sleep(1000);
  t.Update();
  EXPECT_FLOAT_EQ(t.CurrDelta(), 60.0f);
}

TEST_F(DeltaTimeTest, ResetFrameTimeRemovesTheSpike) {
  CreateDeltaTimer();
  clock.Sleep(3000);
  ResetFrameTime();
  EXPECT_FLOAT_EQ(Delta, 0.0f);
  clock.Sleep(17);
  UpdateFrameTime();
  EXPECT_NEAR(Delta, 1.02f, 1e-5);
}

TEST_F(DeltaTimeTest, FpsCountsTheUpdatesOfThePreviousSecond) {
  TDeltaTime t;
  t.SetFPS(60);
  t.Update();  // opens the first second
  for (int i = 0; i < 10; ++i) {
    clock.Sleep(100);
    t.Update();
  }
  // Ten updates fall inside the second (the last exactly at its end).
  clock.Sleep(1);
  t.Update();
  EXPECT_EQ(t.FPS(), 10) << "the update that closes the second is not counted";
}

TEST_F(DeltaTimeTest, GameClockStopsWhileFrozen) {
  GameMilliSecs();
  clock.Sleep(100);
  EXPECT_EQ(GameMilliSecs(), 100);
  // A pause: every frame of it freezes the clock.
  for (int i = 0; i < 5; ++i) {
    FreezeGameClock();
    clock.Sleep(1000);
  }
  FreezeGameClock();
  EXPECT_EQ(GameMilliSecs(), 100) << "the first read after the pause adds nothing";
  clock.Sleep(16);
  EXPECT_EQ(GameMilliSecs(), 116);
}
