// The tutorial tips on a small tutorial file, frame by frame on a virtual clock: reading
// the file (and leaving out a tip that could never be clicked away), each condition and
// action, the script's order, the click, once per profile, the option that switches the
// tutorial off, and the screen change that drops the tip on screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "app/TextStyles.h"
#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "match3/M3TestUtil.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"
#include "tutorial/Tip.h"
#include "tutorial/TutorialLinks.h"
#include "tutorial/TutorialPopUp.h"

namespace {

// Keeps the bands the tutorial draws, with the alpha each was drawn at.
class BandRecorder : public plat::NullGraphics {
 public:
  struct Rect {
    float x, y, w, h, alpha;
  };
  std::vector<Rect> rects;
  void DrawRect(float x, float y, float w, float h) override {
    rects.push_back({x, y, w, h, GetAlpha()});
  }
};

class Tips : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, &clock);
    GameClock = TGameClock{};
    SetFrameDelta(1.0f);
    Mouse = TMouse();
    oldBase = BaseDir;
    oldLang = LangDir;
    BaseDir = std::string(AVALORN_FIXTURES) + "/tutorial/Game/";
    LangDir = "en";
    // A font without a face: 32 high, 16 wide a character.
    auto font = std::make_shared<plat::Font>();
    font->size = 32;
    TxtTip32S = CreateTextClass(font, TRGB{});
    TutorialOn = 1;
    TTutorialLinks& links = TutorialLinks();
    links.Board = [this] { return board; };
    links.ShowHint = [this] { ++hints; };
    links.ShowReds = [this](int ms) { reds.push_back(ms); };
    links.PowerUpActive = [this](int i) { return i == activeButton; };
    ProfileLinks().AllTipIds = AllTipIds;
    ProfileLinks().TipExists = [](int id) { return FindTip(id) != nullptr; };
    popup = std::make_unique<TTutorialPopUp>();
    {
      TDataMessageCapture capture;
      popup->Setup();
      for (const std::string& m : capture.lines)
        if (m.find("Tutorial.txt") != std::string::npos) messages.push_back(m);
    }
    Tutorial = popup.get();
    profile.Name = "TIPS";
    profile.CurrStageID = 1;
    profile.CurrLevelId = 1;
    profile.Tips = AllTipIds();
    CurrProfile = &profile;
  }
  void TearDown() override {
    CurrProfile = nullptr;
    Tutorial = nullptr;
    popup.reset();
    TipList().clear();
    TutorialLinks() = TTutorialLinks{};
    ProfileLinks() = TProfileLinks{};
    TxtTip32S.reset();
    TutorialOn = 1;
    Control::Reset();
    BaseDir = oldBase;
    LangDir = oldLang;
    Mouse = TMouse();
    plat::Uninstall();
  }

  // One frame of 16 ms of the level screen in play; click: the left button went down.
  void Frame(bool click = false) {
    clock.Sleep(16);
    Mouse.leftPressed = click ? 1 : 0;
    UpdateTutorial();
  }
  int Shown() const { return popup->CurrTip ? popup->CurrTip->id : 0; }

  BandRecorder gfx;
  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string oldBase, oldLang;
  std::unique_ptr<TTutorialPopUp> popup;
  std::vector<std::string> messages;
  TProfile profile;
  TM3Game* board = nullptr;
  int hints = 0;
  std::vector<int> reds;
  int activeButton = -1;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(Tips, ReadsTheFileAndLeavesOutATipThatCouldNeverBeClickedAway) {
  // Tip 4 only puts up an arrow: it never fades in, so it would stay and block the rest.
  EXPECT_EQ(AllTipIds(), (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(FindTip(4), nullptr);
  ASSERT_EQ(messages.size(), 3u) << ::testing::PrintToString(messages);
  EXPECT_TRUE(HasLine(messages, "Tutorial.txt:32: tip 3: unknown condition 'WHENEVER 3'"));
  EXPECT_TRUE(HasLine(messages, "Tutorial.txt:36: tip 3: unknown action 'WAVE'"));
  EXPECT_TRUE(HasLine(messages, "Tutorial.txt:39: tip 4: no \"SHOW\" action"));
  // The unknown entries are skipped, the rest of the tip is kept.
  ASSERT_NE(FindTip(3), nullptr);
  EXPECT_EQ(FindTip(3)->Conditions.size(), 1u);
  EXPECT_EQ(FindTip(3)->Actions.size(), 1u);

  // The band: the text wrapped at 800, 20 higher than the text, the text 10 below its top.
  struct Row {
    int id;
    int lines, height, textX, textY;
  } rows[] = {{1, 1, 52, 112, 110}, {2, 2, 84, 112, 610}};
  for (const Row& r : rows) {
    const TTip* t = FindTip(r.id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Text.lines, r.lines) << r.id;
    EXPECT_EQ(t->Height, r.height) << r.id;
    EXPECT_EQ(t->TextX, r.textX) << r.id;
    EXPECT_EQ(t->TextY, r.textY) << r.id;
  }
  EXPECT_EQ(FindTip(1)->Text.texts, (std::vector<std::string>{"Welcome to the fixture."}));
}

TEST_F(Tips, ReadingAStringSaysWhatIsWrongWithIt) {
  struct Row {
    bool action;
    const char* text;
    const char* problem;  // part of the message; "" for none
    bool made;            // whether it still makes a condition or action
  } rows[] = {
      {false, "  levelstage  1 1 ", "", true},
      {false, "LEVELSTAGE 1", "needs 2 numbers", true},
      {false, "TIPDONE one", "'ONE' is not a whole number", true},
      {false, "POWERUPCHARGED 7", "numbered 1 to 6", true},
      {false, "CANAFFORDUPGRADE", "", true},
      {false, "JUMP 1", "unknown condition", false},
      {false, "", "empty", false},
      {true, "ARROW 1 2", "needs 3 numbers", true},
      {true, "delay 200", "", true},
      {true, "SHOW ME", "", true},
      {true, "HIDE", "unknown action", false},
  };
  for (const Row& r : rows) {
    std::string problem = "?";
    bool made = r.action ? CreateTipAction(r.text, &problem) != nullptr
                         : CreateTipCondition(r.text, &problem) != nullptr;
    EXPECT_EQ(made, r.made) << r.text;
    if (*r.problem == '\0') {
      EXPECT_EQ(problem, "") << r.text;
    } else {
      EXPECT_NE(problem.find(r.problem), std::string::npos) << r.text << ": " << problem;
    }
  }
}

TEST_F(Tips, EachConditionHoldsOnlyInItsOwnSituation) {
  TM3Game g;
  m3test::AddKinds(g);
  auto level = m3test::MakeKinds(g, {"1 2 3", "4 5 1"}, 2, "1 2 3 4 5");
  TM3Game empty;
  m3test::AddKinds(empty);
  auto emptyLevel = m3test::MakeKinds(empty, {"1 2 3", "4 1 2"});
  TScreen play, map;
  play.Init(1, "MainGame", 1);
  map.Init(2, "MapScreen", 1);

  struct Row {
    const char* condition;
    std::function<void()> situation;
    int holds;
  };
  const Row rows[] = {
      {"LEVELSTAGE 3 2", [&] { profile.CurrLevelId = 3, profile.CurrStageID = 2; }, 1},
      {"LEVELSTAGE 3 2", [&] { profile.CurrLevelId = 2, profile.CurrStageID = 3; }, 0},
      {"TIPDONE 2",
       [&] {
         profile.Tips = {1, 3};
       },
       1},
      {"TIPDONE 2",
       [&] {
         profile.Tips = {3, 2};
       },
       0},
      {"CHIPPRESENT 5", [&] { board = &g; }, 1},
      {"CHIPPRESENT 5", [&] { board = &empty; }, 0},
      {"CHIPPRESENT 5", [&] { board = nullptr; }, 0},
      // The file counts the buttons from 1.
      {"POWERUPCHARGED 1", [&] { activeButton = 0; }, 1},
      {"POWERUPCHARGED 1", [&] { activeButton = 1; }, 0},
      {"POWERUPCHARGED 6", [&] { activeButton = 5; }, 1},
      {"POWERUPCHARGED 0", [&] { activeButton = -1; }, 0},
      {"SCREEN maingame", [&] { Control::CurrScreen = &play; }, 1},
      {"SCREEN MainGame", [&] { Control::CurrScreen = &map; }, 0},
      {"SCREEN Nowhere", [&] { Control::CurrScreen = nullptr; }, 0},
      {"CANAFFORDUPGRADE", [&] { profile.Cash = 1000000; }, 0},
  };
  for (const Row& r : rows) {
    r.situation();
    std::unique_ptr<TTipC> c = CreateTipCondition(r.condition, nullptr);
    ASSERT_NE(c, nullptr) << r.condition;
    EXPECT_EQ(c->isChecked(), r.holds) << r.condition;
  }
  Control::CurrScreen = nullptr;
}

TEST_F(Tips, EachActionDoesItsOwnThing) {
  TM3Game g;
  m3test::AddKinds(g);
  auto level = m3test::MakeKinds(g, {"1 2 3", "4 5 1"}, 2, "1 2 3 4 5");
  level->mx = 100;
  level->my = 50;
  board = &g;
  struct Row {
    const char* action;
    std::function<void(const TTip&)> check;
  };
  const Row rows[] = {
      {"SHOW", [](const TTip& t) { EXPECT_EQ(t.dAlpha, 1); }},
      {"SHOWHINT", [&](const TTip&) { EXPECT_EQ(hints, 1); }},
      {"LIGHTUPREDS", [&](const TTip&) { EXPECT_EQ(reds, std::vector<int>{3000}); }},
      {"ARROW 300 200 90",
       [](const TTip& t) {
         ASSERT_EQ(t.Arrows.size(), 1u);
         EXPECT_EQ(t.Arrows[0].x, 300);
         EXPECT_EQ(t.Arrows[0].y, 200);
         EXPECT_EQ(t.Arrows[0].rot, 90);
       }},
      // The 5 stands in row 1, column 1 of 60-pixel cells: 64 above its centre, down.
      {"CHIPARROW 5",
       [](const TTip& t) {
         ASSERT_EQ(t.Arrows.size(), 1u);
         EXPECT_EQ(t.Arrows[0].x, 160);
         EXPECT_EQ(t.Arrows[0].y, 110 - 64);
         EXPECT_EQ(t.Arrows[0].rot, 0);
       }},
      {"CHIPARROW 7", [](const TTip& t) { EXPECT_TRUE(t.Arrows.empty()); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    hints = 0;
    reds.clear();
    TTip tip;
    std::unique_ptr<TTipA> a = CreateTipAction(r.action, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->isDone(), 1);
    a->Run(tip);
    r.check(tip);
  }
  // No board: a chip arrow points at nothing.
  board = nullptr;
  TTip tip;
  CreateTipAction("CHIPARROW 5", nullptr)->Run(tip);
  EXPECT_TRUE(tip.Arrows.empty());
}

TEST_F(Tips, TheScriptRunsInOrderAndTheArrowWaitsForTheDelay) {
  profile.Tips = {2};  // tip 1 already shown
  Frame();
  ASSERT_EQ(Shown(), 2);
  const int shownAt = GameMilliSecs();
  int frames = 0;
  while (GameMilliSecs() < shownAt + 2000) {
    EXPECT_TRUE(popup->CurrTip->Arrows.empty()) << "at " << GameMilliSecs() - shownAt << " ms";
    Frame();
    ++frames;
  }
  EXPECT_EQ(popup->CurrTip->Alpha, 1);  // it faded in meanwhile
  for (int i = 0; i < 3 && popup->CurrTip->Arrows.empty(); ++i) Frame();
  ASSERT_EQ(popup->CurrTip->Arrows.size(), 1u);
  EXPECT_LE(GameMilliSecs() - shownAt, 2000 + 3 * 16);
  EXPECT_EQ(popup->CurrTip->Arrows[0].rot, 90);
  // The script is over; the tip stays until it is clicked away.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(popup->CurrTip->Arrows.size(), 1u);
  EXPECT_EQ(popup->CurrTip->Action, nullptr);
}

TEST_F(Tips, AClickTakesTheTipAwayOnlyOnceItHasFadedIn) {
  Frame();
  ASSERT_EQ(Shown(), 1);
  // Fading in, 0.05 a frame: the first 19 clicks do nothing.
  for (int i = 1; i < 20; ++i) {
    Frame(true);
    ASSERT_EQ(Shown(), 1) << "frame " << i;
    EXPECT_EQ(popup->CurrTip->isHiding, 0) << "frame " << i;
  }
  Frame(true);
  EXPECT_EQ(popup->CurrTip->Alpha, 1);
  EXPECT_EQ(popup->CurrTip->isHiding, 1);
  // It fades out over 20 frames, then the next tip, waiting for it, comes up.
  int frames = 0;
  while (Shown() == 1 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(Shown(), 0);
  Frame();
  EXPECT_EQ(Shown(), 2);
}

TEST_F(Tips, PendingTipsAreTriedInTheProfilesOrderAndAWaitingTipCannotBeClicked) {
  // Tip 5 has no conditions; its script waits 500 ms before it fades in.
  profile.Tips = {5, 1};
  Frame();
  ASSERT_EQ(Shown(), 5);
  EXPECT_EQ(profile.Tips, std::vector<int>{1});  // done from the moment it shows
  for (int i = 0; i < 25; ++i) Frame(true);      // 400 ms: still waiting, unseen
  EXPECT_EQ(popup->CurrTip->Alpha, 0);
  EXPECT_EQ(popup->CurrTip->isHiding, 0);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(popup->CurrTip->Alpha, 0);
}

TEST_F(Tips, ATipShowsOncePerProfileAcrossASaveAndALoad) {
  namespace fs = std::filesystem;
  const std::string savedUserDir = UserDir;
  fs::path dir = fs::temp_directory_path() / ("avalorn-tips-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  UserDir = dir.string() + "/";

  profile.FLOW_StartNew();
  EXPECT_EQ(profile.Tips, (std::vector<int>{1, 2, 3, 5}));
  Frame();
  ASSERT_EQ(Shown(), 1);
  EXPECT_TRUE(profile.isTipDone(1));
  ASSERT_TRUE(profile.Save());

  TProfile again;
  again.Name = profile.Name;
  ASSERT_TRUE(again.LoadData());
  EXPECT_EQ(again.Tips, (std::vector<int>{2, 3, 5}));
  CurrProfile = &again;
  popup->CurrTip = nullptr;
  Frame();
  EXPECT_EQ(Shown(), 2);  // the next one, not the first again

  // A new game shows them all again.
  again.FLOW_StartNew();
  EXPECT_FALSE(again.isTipDone(1));

  UserDir = savedUserDir;
  fs::remove_all(dir);
}

TEST_F(Tips, SwitchedOffItNeitherLooksNorDrawsButKeepsItsPlace) {
  const std::vector<int> pending = profile.Tips;
  TutorialOn = 0;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(profile.Tips, pending);

  TutorialOn = 1;
  for (int i = 0; i < 6; ++i) Frame();  // shown, then 5 frames of fading in
  ASSERT_EQ(Shown(), 1);
  const float alpha = popup->CurrTip->Alpha;
  EXPECT_FLOAT_EQ(alpha, 0.25f);
  gfx.rects.clear();
  DrawTutorial();
  ASSERT_EQ(gfx.rects.size(), 1u);  // the band across the whole canvas, at half the alpha
  EXPECT_EQ(gfx.rects[0].x, -171);
  EXPECT_EQ(gfx.rects[0].y, 100);
  EXPECT_EQ(gfx.rects[0].w, 1366);
  EXPECT_EQ(gfx.rects[0].h, 52);
  EXPECT_FLOAT_EQ(gfx.rects[0].alpha, 0.125f);

  TutorialOn = 0;
  for (int i = 0; i < 5; ++i) Frame(true);
  gfx.rects.clear();
  DrawTutorial();
  EXPECT_TRUE(gfx.rects.empty());
  EXPECT_EQ(popup->CurrTip->Alpha, alpha);  // held where it was

  TutorialOn = 1;
  Frame();
  EXPECT_FLOAT_EQ(popup->CurrTip->Alpha, 0.30f);
}

TEST_F(Tips, AScreenChangeDropsTheTipOnScreen) {
  Frame();
  ASSERT_EQ(Shown(), 1);
  TScreen from, to;
  TCrosser crosser;
  TCrosser* oldCrosser = Crosser;
  Crosser = &crosser;
  Control::CurrScreen = &from;
  ChangeScreen(&to);
  for (int i = 0; i < 200 && crosser.CrossState == 0; ++i) crosser.Update();
  EXPECT_EQ(crosser.CrossState, 1);
  EXPECT_EQ(popup->CurrTip, nullptr);
  EXPECT_TRUE(profile.isTipDone(1));  // it was seen
  Crosser = oldCrosser;
  Control::CurrScreen = nullptr;
}

TEST(TipArrow, PulsesAlongTheWayItPointsAndBack) {
  SetFrameDelta(1.0f);
  struct Row {
    float rot;
    float dx, dy;  // the push at the top of the pulse
  } rows[] = {{0, 0, 30}, {90, -30, 0}, {180, 0, -30}, {-90, 30, 0}};
  for (const Row& r : rows) {
    TArrow a(100, 200, r.rot);
    for (int i = 0; i < 20; ++i) a.update();
    EXPECT_NEAR(a.DrawX(), 100 + r.dx, 1e-3) << r.rot;
    EXPECT_NEAR(a.DrawY(), 200 + r.dy, 1e-3) << r.rot;
    for (int i = 0; i < 20; ++i) a.update();
    EXPECT_NEAR(a.DrawX(), 100, 1e-3) << r.rot;
    EXPECT_NEAR(a.DrawY(), 200, 1e-3) << r.rot;
  }
}

}  // namespace
