// The dialogs pop-up: which dialog each of the story's moments starts, once per profile;
// clicking through a dialog and skipping it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Markers.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullGraphics.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"
#include "scene/UILightButton.h"
#include "story/Dialog.h"
#include "story/DialogsPopUp.h"

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    GameClock = TGameClock{};
    SetFrameDelta(1.0f);
    oldBase = BaseDir;
    BaseDir = std::string(AVALORN_FIXTURES) + "/story/";
    MarkerNoDialogs = 0;
    Mouse = TMouse();
    popup = std::make_unique<TDialogsPopUp>();
    popup->OnSetup();
    popup->MapEtap = [this] { return etap; };
    ASSERT_EQ(DialogList().size(), 8u);
    profile.CurrStageID = 1;
    profile.CurrLevelId = 2;
    oldProfile = CurrProfile;
    CurrProfile = &profile;
  }
  void TearDown() override {
    popup.reset();
    DialogStage() = nullptr;
    DialogList().clear();
    CurrProfile = oldProfile;
    BaseDir = oldBase;
    Mouse = TMouse();
    plat::Uninstall();
  }
  int Playing() const { return popup->CurrDialog ? popup->CurrDialog->id : 0; }
  // One frame of 16 ms.
  void Frame() {
    clock.Sleep(16);
    popup->Interface();
    popup->OnUpdate();
  }
  int FramesUntilClosed(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (!popup->CurrDialog) return i;
    }
    return -1;
  }

  plat::NullGraphics gfx;
  plat::VirtualClock clock;
  std::string oldBase;
  TProfile profile;
  TProfile* oldProfile = nullptr;
  std::unique_ptr<TDialogsPopUp> popup;
  int etap = 0;
};

TEST_F(DialogsTest, EachMomentStartsItsFirstUnseenDialogOnce) {
  struct Case {
    const char* moment;
    std::function<void(TDialogsPopUp&)> check;
    int first, second;  // what the first and a later check start (0: nothing)
  } cases[] = {
      // Two dialogs for the same level: the first in file order, then the other.
      {"level begin", [](TDialogsPopUp& p) { p.CheckDialogs_Level_Begin(); }, 1, 2},
      {"building 7", [](TDialogsPopUp& p) { p.CheckDialogs_Build(7); }, 3, 0},
      {"building 8", [](TDialogsPopUp& p) { p.CheckDialogs_Build(8); }, 0, 0},
      // "CHAPTERSTART 1" is the queue's first row, row 0.
      {"chapter start", [](TDialogsPopUp& p) { p.CheckDialogs_Chapter_Start(); }, 4, 0},
      {"map enter", [](TDialogsPopUp& p) { p.CheckDialogs_MapEnter(); }, 5, 0},
      {"background 3", [](TDialogsPopUp& p) { p.CheckDialogs_DialogShow(); }, 6, 0},
  };
  profile.CurrBG = 3;
  for (const Case& c : cases) {
    c.check(*popup);
    EXPECT_EQ(Playing(), c.first) << c.moment;
    popup->Hide();
    c.check(*popup);
    EXPECT_EQ(Playing(), c.second) << c.moment << ", checked again";
    popup->Hide();
  }
  // The level-finished and unknown conditions never start; every other one was seen once.
  EXPECT_EQ(profile.DialogsShowed, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DialogsTest, ConditionNumbersMustMatch) {
  profile.CurrLevelId = 3;
  popup->CheckDialogs_Level_Begin();
  EXPECT_EQ(Playing(), 0);
  etap = 1;
  popup->CheckDialogs_Chapter_Start();
  EXPECT_EQ(Playing(), 0);
  profile.CurrBG = 2;
  popup->CheckDialogs_DialogShow();
  EXPECT_EQ(Playing(), 0);
}

TEST_F(DialogsTest, SeenDialogsBelongToTheProfile) {
  EXPECT_TRUE(popup->isDialogAfterBuild(7));
  popup->CheckDialogs_Build(7);
  popup->Hide();
  EXPECT_FALSE(popup->isDialogAfterBuild(7));
  TProfile other;  // another player has not seen it
  CurrProfile = &other;
  EXPECT_TRUE(popup->isDialogAfterBuild(7));
  popup->CheckDialogs_Build(7);
  EXPECT_EQ(Playing(), 3);
}

TEST_F(DialogsTest, NothingStartsWhileOnePlaysOrWithTheMarker) {
  popup->CheckDialogs_Level_Begin();
  ASSERT_EQ(Playing(), 1);
  popup->CheckDialogs_Build(7);  // not remembered for later either
  EXPECT_EQ(Playing(), 1);
  popup->Hide();
  EXPECT_EQ(profile.DialogsShowed, std::vector<int>{1});

  MarkerNoDialogs = 1;
  EXPECT_FALSE(popup->isDialogAfterBuild(7));
  popup->CheckDialogs_Build(7);
  EXPECT_EQ(Playing(), 0);
  MarkerNoDialogs = 0;
}

TEST_F(DialogsTest, AClickOutsideTheSkipButtonMovesToTheNextSpeech) {
  popup->CheckDialogs_Level_Begin();
  for (int i = 0; i < 30; ++i) Frame();  // the cloud has faded in; it waits for a click
  ASSERT_NE(popup->LeftTalk, nullptr);
  ASSERT_NE(dynamic_cast<TDialogWaitForClick*>(popup->CurrDialog->CurrPart), nullptr);

  popup->Button->isOver = 1;  // a click on the skip button is not a "next"
  Mouse.leftPressed = 1;
  Frame();
  EXPECT_NE(dynamic_cast<TDialogWaitForClick*>(popup->CurrDialog->CurrPart), nullptr);

  popup->Button->isOver = 0;
  Mouse.leftPressed = 1;
  Frame();
  EXPECT_EQ(Mouse.leftPressed, 0);  // the click is used up
  EXPECT_NE(dynamic_cast<TDialogHideTalk*>(popup->CurrDialog->CurrPart), nullptr);
  EXPECT_EQ(popup->LeftTalk, nullptr);  // the hiding step took the cloud
  // The cloud fades out (20 frames), then the 500 ms pause, then the pop-up closes.
  int frames = FramesUntilClosed(100);
  EXPECT_GE(frames, 20 + 500 / 16);
  EXPECT_LE(frames, 20 + 500 / 16 + 3);
}

TEST_F(DialogsTest, SkipClosesFromAnyStepIn20Frames) {
  for (int wait : {0, 5, 30}) {
    CurrProfile->DialogsShowed.clear();
    popup->CheckDialogs_Level_Begin();
    ASSERT_EQ(Playing(), 1);
    for (int i = 0; i < wait; ++i) Frame();
    popup->Button->isPressed = 1;
    Frame();
    popup->Button->isPressed = 0;
    int frames = FramesUntilClosed(40);
    EXPECT_GE(frames, 18) << "skipped after " << wait << " frames";
    EXPECT_LE(frames, 21) << "skipped after " << wait << " frames";
    // Skipped still counts as seen.
    EXPECT_EQ(CurrProfile->DialogsShowed, std::vector<int>{1});
    popup->Hide();
  }
}

}  // namespace
