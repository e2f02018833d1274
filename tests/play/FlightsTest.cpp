// Flights and captions: when they land, park, count and leave.

#include <gtest/gtest.h>

#include <memory>

#include "app/DeltaTime.h"
#include "platform/Platform.h"
#include "play/AdvFlyObject.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/FlyingCash.h"

namespace {

// Advances the game clock by one 60 Hz frame and runs a drawing pass.
void Frame() {
  plat::Time().Sleep(17);
  Delta = 1.0f;
  GameMilliSecs();
  DrawFlyObjects();
}

class Flights : public ::testing::Test {
 protected:
  void SetUp() override { ClearFlyObjects(); }
  void TearDown() override {
    ClearFlyObjects();
    ClearCaptions();
    TFlyingCash::OnArrive = nullptr;
  }
};

TEST_F(Flights, AFlightIsShownAtItsEndOnceThenLeavesAndRunsItsEnd) {
  int ended = 0;
  auto f = std::make_unique<TAdvFlyObject>();
  f->StartTime = GameMilliSecs();
  f->SetTrack(0, 0, 100, 50, 50, 0);
  f->SetLifeTime(100);  // six frames
  f->SetFunc([&] { ++ended; });
  AddFlyObject(std::move(f));
  int frames = 0;
  while (!FlyObjects().empty() && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(ended, 1);
  // 100 ms is six frames to reach the end, one frame shown there, one to leave.
  EXPECT_GE(frames, 7);
  EXPECT_LE(frames, 9);
}

TEST_F(Flights, ParkedFlightsStayAndCountAsParked) {
  auto park = std::make_unique<TAdvFlyObject>();
  park->StartTime = GameMilliSecs();
  park->SetLifeTime(50);
  park->DontDestroy = 1;
  AddFlyObject(std::move(park));
  auto coin = std::make_unique<TAdvFlyObject>();
  coin->StartTime = GameMilliSecs();
  coin->SetLifeTime(500);
  AddFlyObject(std::move(coin));
  EXPECT_FALSE(OnlyParkedFlyObjects());
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(CountParkedFlyObjects(), 1);
  EXPECT_FALSE(OnlyParkedFlyObjects());  // the longer flight is still under way
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_TRUE(OnlyParkedFlyObjects());
  EXPECT_EQ(FlyObjects().size(), 1u);
}

TEST_F(Flights, AWaitingFlightDoesNotMove) {
  auto f = std::make_unique<TAdvFlyObject>();
  f->StartTime = GameMilliSecs() + 1000;
  f->SetLifeTime(100);
  TFlyObject* raw = AddFlyObject(std::move(f));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(raw->Per, 0.0f);
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_TRUE(FlyObjects().empty());
}

TEST_F(Flights, CoinsInFlightStillCountWhenTheScreenIsLeft) {
  int coins = 0;
  TFlyingCash::OnArrive = [&] { ++coins; };
  AddFlyingCash(300, 400);
  AddFlyingCash(320, 400);
  Frame();
  ASSERT_EQ(coins, 0);
  DestroyAllFlyObjects();
  EXPECT_EQ(coins, 2);
  EXPECT_TRUE(FlyObjects().empty());
}

TEST_F(Flights, OpeningCaptionsShowAtTheirTimes) {
  ClearCaptions();
  int start = GameMilliSecs();
  AddBeginCaptions();
  // Which captions are active (past their start, not yet gone) at each moment.
  auto active = [&](int n) {
    for (auto& c : Captions())
      if (c->n == n && c->started && !c->removed) return true;
    return false;
  };
  bool readySeen = false, goSeen = false;
  int readyFirst = -1, goFirst = -1, readyGone = -1;
  while (GameMilliSecs() - start < 6000) {
    plat::Time().Sleep(17);
    Delta = 1.0f;
    UpdateAndDrawCaptions();
    int t = GameMilliSecs() - start;
    if (active(1) && !readySeen) readySeen = true, readyFirst = t;
    if (active(0) && !goSeen) goSeen = true, goFirst = t;
    if (readySeen && !active(1) && readyGone < 0) readyGone = t;
  }
  EXPECT_NEAR(readyFirst, 750, 20);
  EXPECT_NEAR(goFirst, 3000, 20);
  EXPECT_NEAR(readyGone, 3750, 60);  // drawn at its end, gone the frame after
  EXPECT_TRUE(Captions().empty());   // both have left
}

TEST_F(Flights, LossCaptionStaysAfterItsFadeIn) {
  ClearCaptions();
  AddLoseCaption();
  for (int i = 0; i < 300; ++i) {
    plat::Time().Sleep(17);
    UpdateAndDrawCaptions();
  }
  ASSERT_EQ(Captions().size(), 1u);
  EXPECT_FLOAT_EQ(Captions()[0]->alpha, 1.0f);
}

}  // namespace
