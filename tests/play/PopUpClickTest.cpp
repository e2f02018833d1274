// Every button of the level pop-ups, clicked through the mouse as a player clicks it:
// the scripted input feeds the global mouse once a frame, the screens update and then
// take their input, as the main loop runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "app/AllScreens.h"
#include "app/AppSound.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "match3/M3Level.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "play/InGameMenu.h"
#include "play/LosePopUp.h"
#include "play/MainGame.h"
#include "play/PickMode.h"
#include "play/Summary.h"
#include "play/WonLevel.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"
#include "scene/UILightButton.h"
#include "scene/UITextButton.h"
#include "story/Intro.h"

namespace {

enum class Which { InGameMenu, Lose, Summary, PickMode };

// What a click on the button must bring about.
enum class Act {
  Hidden,        // the pop-up slides away and the screen below plays on
  RestartLevel,  // a change to the level screen that reloads the level
  ToMainMenu,    // a change to the main menu
  ToMap,         // the summary's way on: the campaign moves to the map
  NewRelaxed,    // a new game in relaxed mode: the opening story
  NewTimed,      // the same in timed mode
};

struct Pops {
  TInGameMenu* menu;
  TLosePopUp* lose;
  TSummary* summary;
  TPickMode* pick;
};

struct ButtonCase {
  const char* label;
  Which which;
  TUIObject* (*button)(const Pops&);
  Act act;
};

const ButtonCase kCases[] = {
    {"InGameMenuResume", Which::InGameMenu,
     [](const Pops& p) -> TUIObject* { return p.menu->ButtonResume; }, Act::Hidden},
    {"InGameMenuRestart", Which::InGameMenu,
     [](const Pops& p) -> TUIObject* { return p.menu->ButtonRestart; }, Act::RestartLevel},
    {"InGameMenuMainMenu", Which::InGameMenu,
     [](const Pops& p) -> TUIObject* { return p.menu->ButtonMenu; }, Act::ToMainMenu},
    {"LoseReplay", Which::Lose, [](const Pops& p) -> TUIObject* { return p.lose->ButtonReplay; },
     Act::RestartLevel},
    {"LoseMenu", Which::Lose, [](const Pops& p) -> TUIObject* { return p.lose->ButtonMenu; },
     Act::ToMainMenu},
    {"SummaryOk", Which::Summary, [](const Pops& p) -> TUIObject* { return p.summary->ButtonOk; },
     Act::ToMap},
    {"PickModeRelaxed", Which::PickMode,
     [](const Pops& p) -> TUIObject* { return p.pick->ButtonRelaxed; }, Act::NewRelaxed},
    {"PickModeTimed", Which::PickMode,
     [](const Pops& p) -> TUIObject* { return p.pick->ButtonTImed; }, Act::NewTimed},
    {"PickModeCancel", Which::PickMode,
     [](const Pops& p) -> TUIObject* { return p.pick->ButtonOk; }, Act::Hidden},
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.label; }

// Stands in for the click sound of the sounds list and counts how often it starts.
class CountingSound : public TAppSound {
 public:
  int plays = 0;
  void Play(float, float, float) override { ++plays; }
};

class PopUpClick : public ::testing::TestWithParam<std::tuple<ButtonCase, bool>> {
 protected:
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    GlobalSnd::Reset();
    SoundOn = 1;
    auto s = std::make_unique<CountingSound>();
    s->id = SND_CLICK;
    click = s.get();
    GlobalSnd::SoundList.push_back(std::move(s));
    TUIObject::ClickSound = [] { GlobalSnd::Click(); };  // as the game hooks it up

    oldLang = LangDir;
    LangDir = "en";

    Crosser = &crosser;
    won.Make("popupclick", 1, 14);
    profile = won.profile.get();
    profile->Mode = -1;  // neither mode: a choice must set it
    menu = std::make_unique<TMainMenu>();
    MainMenu = menu.get();
    intro = std::make_unique<TIntro>();
    Intro = intro.get();
    map.Init(6, "MapScreen", 1);

    // Set up as the load queue does: texts and pictures from Game/.
    inGameMenu = std::make_unique<TInGameMenu>();
    lose = std::make_unique<TLosePopUp>();
    summary = std::make_unique<TSummary>();
    pick = std::make_unique<TPickMode>();
    InGameMenu = inGameMenu.get();
    Lose = lose.get();
    LevelSummary = summary.get();
    PickMode = pick.get();
    for (TPopUp* p : Control::PopUpList) p->Setup();
    pops = {inGameMenu.get(), lose.get(), summary.get(), pick.get()};
  }

  void TearDown() override {
    InGameMenu = nullptr;
    Lose = nullptr;
    LevelSummary = nullptr;
    PickMode = nullptr;
    MainMenu = nullptr;
    Intro = nullptr;
    Crosser = nullptr;
    LangDir = oldLang;
    won.Free();
    TUIObject::ClickSound = nullptr;
    GlobalSnd::Reset();
    plat::Uninstall();
  }

  enum Left { Up, Down, Tap };

  // One turn of the main loop: the system step reads the mouse, the current screen
  // updates (only the top pop-up, while one is shown), then takes its input.
  void Frame(float x, float y, Left left) {
    clock.Advance(1000.0 / 60);
    input.Move(x, y);
    if (left == Up) {
      input.Release(plat::MouseLeft);
    } else {
      input.Press(plat::MouseLeft);
      if (left == Tap) input.Release(plat::MouseLeft);
    }
    Control::Update();
    Control::Interface();
  }

  TPopUp* PopUp(Which w) const {
    switch (w) {
      case Which::InGameMenu:
        return pops.menu;
      case Which::Lose:
        return pops.lose;
      case Which::Summary:
        return pops.summary;
      case Which::PickMode:
        return pops.pick;
    }
    return nullptr;
  }

  TScreen* Host(Which w) const {
    return w == Which::PickMode ? static_cast<TScreen*>(menu.get()) : won.game.get();
  }

  // Shown as the game shows it, then left to settle until it takes clicks.
  void ShowAndSettle(Which w) {
    Control::SetStartScreen(Host(w));
    switch (w) {
      case Which::InGameMenu:
        inGameMenu->GoShow();
        break;
      case Which::Lose:
        lose->SetNormal(1);
        lose->Show();
        break;
      case Which::Summary:
        summary->Show();
        break;
      case Which::PickMode:
        pick->GoShow();
        break;
    }
    for (int i = 0; i < 120 && !Settled(w); ++i) Frame(-100, -100, Up);
    ASSERT_TRUE(Settled(w)) << "the pop-up never came to rest";
  }

  bool Settled(Which w) const {
    if (PopUp(w)->isLocked) return false;
    return w != Which::Summary || summary->state == 1;
  }

  bool Shown(Which w) const {
    const auto& l = Host(w)->ShowedPopUps;
    return std::find(l.begin(), l.end(), PopUp(w)) != l.end();
  }

  // Whether the pop-up has done anything at all since it settled.
  bool Acted(Which w) const {
    return Control::CurrScreen != Host(w) || !Shown(w) || !Settled(w) || profile->Mode != -1;
  }

  void ExpectChangeTo(TScreen* to, bool restart) {
    ASSERT_EQ(Control::CurrScreen, &crosser) << "no screen change started";
    EXPECT_EQ(crosser.NewScreen, to) << "changing to " << (to ? to->Name : "nothing");
    EXPECT_EQ(crosser.CrossState, 0);
    auto* f = crosser.AtEndFunc.target<void (*)()>();
    if (restart) {
      EXPECT_TRUE(f && *f == &RestartFunction) << "the level must be reloaded at the switch";
    } else if (to != Intro) {
      EXPECT_FALSE(crosser.AtEndFunc);
    }
  }

  void ExpectAction(Which w, Act act) {
    switch (act) {
      case Act::Hidden:
        EXPECT_EQ(Control::CurrScreen, Host(w));
        EXPECT_FALSE(Shown(w));
        EXPECT_FALSE(PopUp(w)->isEnabled);
        break;
      case Act::RestartLevel:
        ExpectChangeTo(won.game.get(), true);
        break;
      case Act::ToMainMenu:
        ExpectChangeTo(menu.get(), false);
        break;
      case Act::ToMap:
        ExpectChangeTo(&map, false);
        break;
      case Act::NewRelaxed:
      case Act::NewTimed:
        ExpectChangeTo(intro.get(), false);
        EXPECT_TRUE(crosser.AtEndFunc) << "the new game starts at the switch";
        EXPECT_EQ(profile->Mode, act == Act::NewTimed ? 1 : 0);
        EXPECT_FALSE(Shown(w)) << "the choice closes the pop-up at once";
        break;
    }
  }

  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  CountingSound* click = nullptr;
  std::string oldLang;
  TCrosser crosser;
  TWonLevel won;
  TProfile* profile = nullptr;
  std::unique_ptr<TMainMenu> menu;
  std::unique_ptr<TIntro> intro;
  TScreen map;
  std::unique_ptr<TInGameMenu> inGameMenu;
  std::unique_ptr<TLosePopUp> lose;
  std::unique_ptr<TSummary> summary;
  std::unique_ptr<TPickMode> pick;
  Pops pops{};
};

}  // namespace

TEST_P(PopUpClick, ButtonActsOnItsClick) {
  const ButtonCase& c = std::get<0>(GetParam());
  const bool tap = std::get<1>(GetParam());
  ShowAndSettle(c.which);
  if (HasFatalFailure()) return;

  TUIObject* b = c.button(pops);
  ASSERT_NE(b, nullptr);
  // Light buttons take their size from their picture; in a tree whose pictures have not
  // been baked yet, the button gets the size of a typical one so that it can be aimed at.
  if (b->w == 0) {
    b->w = 200;
    b->h = 50;
  }
  ASSERT_TRUE(b->isEnabled);
  const float x = b->x - static_cast<float>(b->HandleX) + static_cast<float>(b->w) / 2;
  const float y = b->y - static_cast<float>(b->HandleY) + static_cast<float>(b->h) / 2;

  if (tap) {
    Frame(x, y, Tap);
  } else {
    Frame(x, y, Down);
    EXPECT_FALSE(Acted(c.which)) << "a press alone does nothing";
    Frame(x, y, Up);
  }
  EXPECT_TRUE(Acted(c.which)) << "the release (or the tap) is the click";
  EXPECT_EQ(click->plays, 1);

  // Some actions take a few frames to finish: a slide out, the summary rising away.
  for (int i = 0; i < 120 && Control::CurrScreen != &crosser && Shown(c.which); ++i) {
    Frame(-100, -100, Up);
  }
  ExpectAction(c.which, c.act);
  EXPECT_EQ(click->plays, 1) << "one click, one sound";
}

INSTANTIATE_TEST_SUITE_P(EveryButton, PopUpClick,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).label) +
                                  (std::get<1>(test.param) ? "_TapInOneFrame"
                                                           : "_PressThenRelease");
                         });
