// The pause while the window is suspended, the ways the game ends, and the developer
// keys.

#include <gtest/gtest.h>

#include <functional>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/FakeAudio.h"
#include "app/GlobalSnd.h"
#include "app/LoadingScreen.h"
#include "app/Markers.h"
#include "app/Screen.h"
#include "app/Settings.h"
#include "app/System.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"

namespace {
// Suspended for a number of polls; each wait for events lets a second of real time pass.
class SleepyWindow : public plat::NullWindow {
 public:
  plat::VirtualClock* clock = nullptr;
  int suspendedPolls = 0;
  int waits = 0;
  bool closeWhileSuspended = false;
  std::function<void()> duringWait;  // what the test looks at or does while paused
  bool Suspended() const override { return suspendedPolls > 0; }
  // Each wait moves the virtual clock by 1000, runs the test's hook while still suspended, then
  // counts the suspension down, so suspendedPolls = 3 gives exactly three waits.
  void WaitEvents(int) override {
    ++waits;
    clock->Sleep(1000);
    if (duringWait) duringWait();
    if (suspendedPolls > 0) --suspendedPolls;
    // Setting closeRequested inside the wait lets a test end the game while the pause is still on.
    if (closeWhileSuspended) closeRequested = true;
  }
};

class SystemTest : public ::testing::Test {
 protected:
  SleepyWindow window;
  FakeAudio audio;
  // The virtual clock starts at 1000 and moves only when a wait sleeps it, so the game time checks
  // do not depend on real time.
  plat::VirtualClock clock{1000};
  plat::ScriptedInput input;
  TScreen screen;
  void SetUp() override {
    window.clock = &clock;
    // Installs the fakes as the platform back ends; TearDown uninstalls them, and the globals set
    // here are reset on both sides so tests do not leak into each other.
    plat::Install(&window, nullptr, &input, &audio, &clock);
    GlobalSnd::Reset();
    Control::Reset();
    Control::SetStartScreen(&screen);
    GameClock = TGameClock{};
    ExitRequested = 0;
    SoundOn = MusicOn = 1;
    SoundVolume = MusicVolume = 1;
  }
  void TearDown() override {
    GlobalSnd::Reset();
    Control::Reset();
    ExitRequested = 0;
    MarkerCheats = 0;
    plat::Uninstall();
  }
};
}  // namespace

TEST_F(SystemTest, SuspensionPausesSoundsAndFreezesTheGameClock) {
  auto s = std::make_unique<TAppSound>();
  s->id = 17;
  s->snd = audio.LoadSound("attack.ogg", false);
  s->isLoaded = 1;
  TAppSound* effect = s.get();
  GlobalSnd::SoundList.push_back(std::move(s));
  GlobalSnd::PlaySoundById(17);
  ASSERT_TRUE(audio.Playing(effect->chn));

  // GameMilliSecs must stay put across three waits that each move the virtual clock, so the pause
  // is cut out of game time.
  int before = GameMilliSecs();
  window.suspendedPolls = 3;
  UpdateSystem();
  EXPECT_EQ(window.waits, 3) << "the pause waits for window events instead of spinning";
  EXPECT_TRUE(audio.Playing(effect->chn)) << "resumed on leaving the pause";
  EXPECT_EQ(GameMilliSecs(), before) << "three seconds of pause are not game time";
  EXPECT_EQ(ExitRequested, 0);
}

TEST_F(SystemTest, MusicStopsWhileTheWindowIsAwayAndComesBack) {
  GlobalSnd::MusicChannel = audio.Play(audio.OpenMusic("menu.ogg", true), 1.0f, false);
  bool playedDuringPause = false;
  // The hook samples the music channel on every wait, so the music playing at any moment of the
  // pause fails the test.
  window.duringWait = [&] { playedDuringPause |= audio.Playing(GlobalSnd::MusicChannel); };
  window.suspendedPolls = 2;
  UpdateSystem();
  EXPECT_EQ(window.waits, 2);
  EXPECT_FALSE(playedDuringPause);
  EXPECT_TRUE(audio.Playing(GlobalSnd::MusicChannel));
}

// Coming back: the click that gave the window its focus back, and keys hit meanwhile,
// do not play; and the seconds away are not one long frame.
TEST_F(SystemTest, ComingBackStartsAfreshWithoutTheWakingClick) {
  window.suspendedPolls = 2;
  // The click and key hit happen during the last wait, just before the window resumes, and must be
  // gone when UpdateSystem returns.
  window.duringWait = [&] {
    if (window.suspendedPolls == 1) {
      input.Press(plat::MouseLeft);
      input.PressKey(plat::KeyEscape);
    }
  };
  UpdateSystem();
  ASSERT_EQ(window.waits, 2);
  EXPECT_EQ(input.MouseHit(plat::MouseLeft), 0);
  EXPECT_EQ(input.KeyHit(plat::KeyEscape), 0);
  EXPECT_LT(Delta, 1.5f) << "the wait for events is not game movement";
}

TEST_F(SystemTest, PauseKeepsTheSoundsPausedWhileItLasts) {
  auto s = std::make_unique<TAppSound>();
  s->snd = audio.LoadSound("a.ogg", false);
  s->isLoaded = 1;
  s->Play(1.0f);
  plat::Channel ch = s->chn;
  GlobalSnd::SoundList.push_back(std::move(s));
  window.suspendedPolls = 2;
  window.closeWhileSuspended = true;
  UpdateSystem();
  EXPECT_TRUE(audio.Paused(ch)) << "a close during the pause ends it with the sounds paused";
  EXPECT_EQ(ExitRequested, 1);
}

TEST_F(SystemTest, LoadingIsNeverPaused) {
  TLoadingScreen loading;
  TLoadingScreen* old = LoadingScreen;
  LoadingScreen = &loading;
  // With the loading screen current, UpdateSystem never waits even though the window reports
  // itself suspended for five polls.
  Control::SetStartScreen(&loading);
  window.suspendedPolls = 5;
  UpdateSystem();
  EXPECT_EQ(window.waits, 0);
  LoadingScreen = old;
}

TEST_F(SystemTest, CloseRequestAndAltF4EndTheGame) {
  UpdateSystem();
  EXPECT_EQ(ExitRequested, 0);
  window.closeRequested = true;
  UpdateSystem();
  EXPECT_EQ(ExitRequested, 1);

  ExitRequested = 0;
  input.PressKey(plat::KeyF4);
  UpdateSystem();
  EXPECT_EQ(ExitRequested, 0) << "F4 alone does nothing";
  input.ReleaseKey(plat::KeyF4);
  // Right Alt held together with F4 is what requests the exit; F4 alone left ExitRequested at 0.
  input.PressKey(plat::KeyRAlt);
  input.PressKey(plat::KeyF4);
  UpdateSystem();
  EXPECT_EQ(ExitRequested, 1);
}

TEST_F(SystemTest, DeveloperKeysNeedTheCheatsMarker) {
  MarkerCheats = 0;
  input.PressKey(plat::KeyF9);
  EXPECT_EQ(CheatKeyHit(plat::KeyF9), 0);
  MarkerCheats = 1;
  // The key is released and pressed again so CheatKeyHit sees a fresh hit once the marker is set.
  input.ReleaseKey(plat::KeyF9);
  input.PressKey(plat::KeyF9);
  EXPECT_EQ(CheatKeyHit(plat::KeyF9), 1);
}
