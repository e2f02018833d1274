// The story cutscenes and the war stories, frame by frame on a virtual clock: scene
// timing and order, skipping from any scene, and the mends (a scene of a second or less
// ends at its end; a story ended while its screen is entered ends on the first update; a
// battle without a scene still runs its closing steps).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/Markers.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullGraphics.h"
#include "profile/Credits.h"
#include "profile/Profile.h"
#include "scene/UILightButton.h"
#include "story/Outro.h"
#include "story/Story.h"
#include "story/StoryScene.h"
#include "story/WarScene.h"
#include "story/WarStory.h"

namespace {

// A story of scenes with the given lifetimes (no pictures), which notes its end.
class TTestStory : public TStory {
 public:
  std::vector<int> lifeTimes;
  int ends = 0;
  void MakeStory() override {
    for (int ms : lifeTimes) {
      auto s = std::make_unique<TStoryScene>();
      s->LifeTime = ms;
      AddScene(std::move(s));
    }
  }
  void OnStoryEnd() override { ++ends; }
};

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    SetFrameDelta(1.0f);
    GameMilliSecs();
    MarkerNoStory = 0;
  }
  void TearDown() override {
    MarkerNoStory = 0;
    Control::Reset();
    plat::Uninstall();
  }
  // One frame of the story screen.
  // (Entering a screen resets the frame timer, which would leave Delta at its reading.)
  void Frame(TStory& s) {
    SetFrameDelta(1.0f);
    clock.Advance(1000.0 / 60);
    s.Update();
    s.Interface();
  }
  // Frames until the story shows scene n (its text line), at most limit; the frame count.
  int FramesUntilScene(TStory& s, int n, int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frame(s);
      if (s.TextNumber >= n) return i;
    }
    return -1;
  }

  plat::NullGraphics gfx;
  plat::VirtualClock clock{1000};
};

TEST_F(StoryTest, ScenesPlayInOrderForTheirTimeThenTheStoryEnds) {
  TTestStory story;
  story.lifeTimes = {3000, 6000, 2000};
  story.OnPrepare();
  ASSERT_EQ(story.TextNumber, 1);
  EXPECT_EQ(story.Fade, 1.0f);  // out of black
  // A scene starts its fade a second before its end, then 40 frames of black.
  int f2 = FramesUntilScene(story, 2, 1000);
  EXPECT_NEAR(f2, 2000 / 16.67 + 40, 3);
  int f3 = FramesUntilScene(story, 3, 1000);
  EXPECT_NEAR(f3, 5000 / 16.67 + 40, 3);
  EXPECT_EQ(story.ends, 0);
  for (int i = 0; i < 200 && !story.ends; ++i) Frame(story);
  EXPECT_EQ(story.ends, 1);
  for (int i = 0; i < 50; ++i) Frame(story);
  EXPECT_EQ(story.ends, 1);  // once
}

TEST_F(StoryTest, SkipEndsTheStoryFromAnySceneAfterItsFade) {
  for (int scene : {1, 2, 3}) {
    TTestStory story;
    story.lifeTimes = {3000, 3000, 3000};
    story.OnPrepare();
    if (scene > 1) FramesUntilScene(story, scene, 1000);
    ASSERT_EQ(story.TextNumber, scene);
    story.ButtonSkip->isPressed = 1;  // the click ends on this frame's input
    story.Interface();
    story.ButtonSkip->isPressed = 0;
    int frames = 0;
    while (!story.ends && frames < 100) {
      Frame(story);
      ++frames;
    }
    EXPECT_EQ(story.ends, 1) << "skipped in scene " << scene;
    EXPECT_NEAR(frames, 40, 2) << "skipped in scene " << scene;
  }
}

TEST_F(StoryTest, AShortSceneEndsAtItsEnd) {
  struct Case {
    int lifeTime, doneFrame;
  } cases[] = {{500, 30}, {1000, 60}, {0, 1}};
  for (const Case& c : cases) {
    TStoryScene scene;
    scene.LifeTime = c.lifeTime;
    int frame = 0;
    while (!scene.Done() && frame < 600) {
      clock.Advance(1000.0 / 60);
      scene.Update();
      ++frame;
    }
    EXPECT_NEAR(frame, c.doneFrame, 1) << "lifetime " << c.lifeTime;
  }
}

TEST_F(StoryTest, AStoryEndedWhileItsScreenIsEnteredEndsOnTheFirstUpdate) {
  MarkerNoStory = 1;  // the story skips its scenes: it ends at once
  TTestStory story;
  story.lifeTimes = {3000};
  story.OnPrepare();
  EXPECT_EQ(story.ends, 0);
  Frame(story);
  EXPECT_EQ(story.ends, 1);
}

TEST_F(StoryTest, TheClosingStoryLeadsIntoTheCreditsAsTheGamesEnd) {
  TCrosser crosser;
  TCrosser* oldCrosser = Crosser;
  Crosser = &crosser;
  TCredits credits;
  TCredits* oldCredits = Credits;
  Credits = &credits;
  TProfile profile;
  profile.Name = "END";
  TProfile* oldProfile = CurrProfile;
  CurrProfile = &profile;
  MarkerNoStory = 1;  // straight to its end
  TOutro outro;
  outro.OnPrepare();
  Frame(outro);
  EXPECT_EQ(crosser.NewScreen, &credits);
  EXPECT_EQ(credits.WasTheGameEnd, 1);
  EXPECT_EQ(profile.CurrScreen, nullptr);  // the campaign is finished
  CurrProfile = oldProfile;
  Credits = oldCredits;
  Crosser = oldCrosser;
}

class TTestWarStory : public TWarStory {
 public:
  std::string GetTxt(int n) override { return "line " + std::to_string(n); }
};

TEST_F(StoryTest, ABattleWithoutASceneStillRunsItsClosingSteps) {
  TTestWarStory war;
  int closed = 0;
  for (int n : {0, 5, -1}) war.Tell(n, [&] { ++closed; });
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(war.CurrScene, nullptr);
}

TEST_F(StoryTest, AWarSceneEndsASecondBeforeItsLifetimeWhateverLinesRemain) {
  std::string old = BaseDir;
  BaseDir = std::string(AVALORN_FIXTURES) + "/story/";
  TTestWarStory war;
  war.OnSetup();
  int closed = 0;
  war.Tell(1, [&] { ++closed; });
  ASSERT_NE(war.CurrScene, nullptr);
  EXPECT_EQ(war.CurrScene->LifeTime, 5000);
  EXPECT_EQ(war.CurrScene->Texts.size(), 2u);  // the first is on screen
  int frames = 0;
  while (!closed && frames < 1000) {
    SetFrameDelta(1.0f);
    clock.Advance(1000.0 / 60);
    war.OnUpdate();
    war.OnDraw();
    ++frames;
  }
  // 4000 ms of scene, then 20 frames of fade.
  EXPECT_NEAR(frames, 240 + 20, 3);
  EXPECT_EQ(closed, 1);
  BaseDir = old;
}

}  // namespace
