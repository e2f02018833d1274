// The credits screen: opened from the options over a screen, it returns to that screen as
// it was left (not left, not prepared again, its pop-ups still up); after the end of the
// campaign it goes to the main menu with its music; its lines scroll round and round.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "profile/Credits.h"
#include "profile/MainMenu.h"
#include "profile/Options.h"
#include "scene/Mouse.h"
#include "scene/UILightButton.h"

namespace fs = std::filesystem;

namespace {

// A screen that counts what is done to it.
class CountingScreen : public TScreen {
 public:
  // The counts show how often the screen was prepared and left, so the tests can prove that a
  // return from the credits does neither.
  int prepared = 0, left = 0;
  void OnPrepare() override { ++prepared; }
  void OnLeave() override { ++left; }
};

// Stands in for the menu music and counts its starts.
class CountingSound : public TAppSound {
 public:
  // Play only counts and makes no sound; the tests expect 0 starts on a return to a level and 1
  // when the campaign's end leads to the main menu.
  int plays = 0;
  void Play(float, float, float) override { ++plays; }
};

// Each test builds a fresh main menu, credits and options, publishes them through the globals
// MainMenu, Credits and Crosser, and drives them with scripted input and a virtual clock, so every
// frame is alike and no real device is touched.
class CreditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    GlobalSnd::Reset();
    // Registered under MUS_MENU in the global sound list just after its reset, so a request for
    // the menu music reaches this counter.
    auto s = std::make_unique<CountingSound>();
    s->id = MUS_MENU;
    menuMusic = s.get();
    GlobalSnd::SoundList.push_back(std::move(s));
    oldLang = LangDir;
    LangDir = "en";

    Crosser = &crosser;
    menu = std::make_unique<TMainMenu>();
    MainMenu = menu.get();
    credits = std::make_unique<TCredits>();
    Credits = credits.get();
    credits->Setup();
    options = std::make_unique<TOptions>();
    options->Setup();
    // The Credits button gets a 120 by 40 picture so it has a size and OpenCreditsFrom can aim at
    // its centre.
    options->ButtonCredits->SetImage(plat::Gfx().CreateImage(120, 40, nullptr, 0));
  }

  void TearDown() override {
    Crosser = nullptr;
    MainMenu = nullptr;
    Credits = nullptr;
    Control::Reset();
    options.reset();
    credits.reset();
    menu.reset();
    GlobalSnd::Reset();
    ReleaseTextStyles();
    LangDir = oldLang;
    Mouse = TMouse();
    plat::Uninstall();
  }

  // The pointer defaults to -100, -100, outside the window, so a plain frame hovers and clicks
  // nothing; each frame advances the clock by 1000/60 before the update and interface steps run.
  void Frame(float x = -100, float y = -100, bool down = false) {
    clock.Advance(1000.0 / 60);
    input.Move(x, y);
    if (down) {
      input.Press(plat::MouseLeft);
    } else {
      input.Release(plat::MouseLeft);
    }
    Control::Update();
    Control::Interface();
  }

  // Frames until the transition has ended on `screen`.
  void RunUntilOn(TScreen* screen) {
    for (int i = 0; i < 300 && Control::CurrScreen != screen; ++i) Frame();
    ASSERT_EQ(Control::CurrScreen, screen);
  }

  // The options over `under`, then a click on their Credits button, up to the credits.
  void OpenCreditsFrom(TScreen* under) {
    Control::SetStartScreen(under);
    options->GoShow();
    for (int i = 0; i < 120 && options->isLocked; ++i) Frame();
    ASSERT_FALSE(options->isLocked);
    TUILightButton* b = options->ButtonCredits;
    // Aim at the button's centre; press and release come in separate frames, as in a real click.
    float x = b->x + static_cast<float>(b->w) / 2, y = b->y + static_cast<float>(b->h) / 2;
    Frame(x, y, true);
    Frame(x, y, false);
    ASSERT_EQ(Control::CurrScreen, &crosser) << "the click starts the change";
    EXPECT_EQ(crosser.NewScreen, credits.get());
    // NoPrepare is 0 on the way in and 1 on the way back, as the return tests check.
    EXPECT_EQ(crosser.NoPrepare, 0) << "the credits start from the beginning";
    RunUntilOn(credits.get());
  }

  bool OptionsShownOn(const TScreen& s) const {
    return std::find(s.ShowedPopUps.begin(), s.ShowedPopUps.end(), options.get()) !=
           s.ShowedPopUps.end();
  }

  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string oldLang;
  CountingSound* menuMusic = nullptr;
  TCrosser crosser;
  std::unique_ptr<TMainMenu> menu;
  std::unique_ptr<TCredits> credits;
  std::unique_ptr<TOptions> options;
};

// The ways out: a key, or a click anywhere.
struct LeaveCase {
  const char* name;
  int key;  // 0: a left click
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class CreditsLeave : public CreditsTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  // A key is held for one frame and released after it; a click presses and releases at 500, 400, a
  // point on no particular button.
  void Leave() {
    if (GetParam().key) {
      input.PressKey(GetParam().key);
      Frame();
      input.ReleaseKey(GetParam().key);
    } else {
      Frame(500, 400, true);
      Frame(500, 400, false);
    }
  }
};

TEST_P(CreditsLeave, BackToTheScreenBelowTheOptionsAsItWasLeft) {
  CountingScreen level;
  OpenCreditsFrom(&level);
  // OpenCreditsFrom stops at its first failed assertion; without this return the test would go on
  // with the credits never shown.
  if (HasFatalFailure()) return;
  EXPECT_EQ(level.left, 0) << "a frozen level is not left for the credits";
  EXPECT_EQ(level.DontUseLeaveThisTime, 0) << "the skip is used up";
  EXPECT_EQ(credits->ScreenToGo, &level);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Control::CurrScreen, credits.get()) << "the credits stay until the player leaves";

  Leave();
  ASSERT_EQ(Control::CurrScreen, &crosser);
  EXPECT_EQ(crosser.NewScreen, &level);
  EXPECT_EQ(crosser.NoPrepare, 1);
  RunUntilOn(&level);
  EXPECT_EQ(level.prepared, 0) << "returning does not prepare it again";
  EXPECT_TRUE(OptionsShownOn(level)) << "the options are still up over it";
  EXPECT_EQ(menuMusic->plays, 0) << "the music of the screen goes on";
}

INSTANTIATE_TEST_SUITE_P(Ways, CreditsLeave,
                         ::testing::Values(LeaveCase{"Click", 0},
                                           LeaveCase{"Enter", plat::KeyReturn},
                                           LeaveCase{"Space", plat::KeySpace},
                                           LeaveCase{"Escape", plat::KeyEscape}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CreditsTest, AfterTheEndOfTheCampaignTheyLeadToTheMainMenuWithItsMusic) {
  CountingScreen outro;
  Control::SetStartScreen(&outro);
  // ScreenToGo and WasTheGameEnd are set by hand to the state the credits are in after the end of
  // the campaign.
  credits->ScreenToGo = menu.get();
  credits->WasTheGameEnd = 1;
  ChangeScreen(credits.get());
  RunUntilOn(credits.get());
  input.PressKey(plat::KeyEscape);
  Frame();
  ASSERT_EQ(Control::CurrScreen, &crosser);
  EXPECT_EQ(crosser.NewScreen, menu.get());
  EXPECT_EQ(crosser.NoPrepare, 1);
  // Unlike the return to a level, the way to the main menu starts the menu music once.
  EXPECT_EQ(menuMusic->plays, 1);
  EXPECT_EQ(credits->WasTheGameEnd, 0) << "the next visit from the options is an ordinary one";
}

TEST_F(CreditsTest, WithNowhereToReturnTheyReturnToTheMainMenu) {
  CountingScreen before;
  Control::SetStartScreen(&before);
  // Reached by ChangeScreen and not through the options, the credits have no screen to return to
  // and pick the main menu.
  ChangeScreen(credits.get());
  RunUntilOn(credits.get());
  EXPECT_EQ(credits->ScreenToGo, menu.get());
}

TEST_F(CreditsTest, LinesScrollUpAndComeRoundAgainOnceTheLastHasLeftTheTop) {
  CreateTextStyles();
  fs::path file = fs::temp_directory_path() / ("avalorn-credits-" + std::to_string(::getpid()));
  // Four lines: $ and # choose the title and heading styles and are dropped from the text, and the
  // empty line is skipped, leaving three.
  std::ofstream(file) << "$Title\n\n#Heading\nA line\n";
  credits->LoadLines(file.string());
  fs::remove(file);
  ASSERT_EQ(credits->lista.size(), 3u) << "the empty line is left out";
  const TTextClassRef styles[3] = {TxtCyan42OS, TxtCyan34OS, TxtCyan24OS};
  const char* texts[3] = {"Title", "Heading", "A line"};
  float height = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(credits->lista[i].cl, styles[i]) << i;
    EXPECT_EQ(credits->lista[i].txt, texts[i]) << i;
    // Each line takes its height plus 2 units of space, so height is the distance from y to the
    // end of the last line.
    height += static_cast<float>(credits->lista[i].Height()) + 2;
  }
  ASSERT_GT(credits->lista[0].Height(), credits->lista[2].Height());

  credits->y = 100;
  credits->Draw();
  EXPECT_FLOAT_EQ(credits->y, 99) << "one unit a frame";
  Delta = 2;
  credits->Draw();
  EXPECT_FLOAT_EQ(credits->y, 97) << "scaled by the frame's delta";
  Delta = 1;

  // The last line's end still at the top edge: it goes on up.
  credits->y = 0.5f - height;
  // Here the last line ends at y + height = 0.5, still on the screen, so this Draw moves it up by
  // 1 to end at -0.5.
  credits->Draw();
  EXPECT_FLOAT_EQ(credits->y, -0.5f - height);
  // Past it: round again from below the frame.
  credits->Draw();
  // The end is now at -0.5, above the top edge, so instead of stepping on, y jumps back to 799,
  // below the frame.
  EXPECT_FLOAT_EQ(credits->y, 799);
}

}  // namespace
