// The pop-up stack, the sliding pop-ups, the transition and the load queue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AvalornPopUp.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Loader.h"
#include "app/LoadingScreen.h"
#include "app/PopUp.h"
#include "app/Screen.h"
#include "app/Tunables.h"
#include "scene/UIObject.h"

namespace {
// Shared log of the hook calls every Probe records, cleared in ScreenTest::SetUp; tests compare it
// with the exact order they expect.
std::vector<std::string> calls;

// Wraps a screen, pop-up or sliding pop-up so each hook records itself: update and input calls are
// counted, the others append "Name.Hook" to calls, and ClearButtons still reaches the base class
// so held states really clear.
template <class Base>
class Probe : public Base {
 public:
  explicit Probe(const std::string& n) {
    this->Name = n;
    // One child object gives each probe a button whose isHolded flag a test can set and then
    // check.
    button = this->AddObject(std::make_unique<TUIObject>());
  }
  TUIObject* button;
  int updates = 0, inputs = 0;
  void OnUpdate() override { ++updates; }
  void Interface() override { ++inputs; }
  void OnLeave() override { calls.push_back(this->Name + ".Leave"); }
  void OnPrepare() override { calls.push_back(this->Name + ".Prepare"); }
  void OnDraw() override { calls.push_back(this->Name + ".Draw"); }
  void OnSetup() override { calls.push_back(this->Name + ".Setup"); }
  void ClearButtons() override {
    calls.push_back(this->Name + ".ClearButtons");
    Base::ClearButtons();
  }
};
using ProbeScreen = Probe<TScreen>;
using ProbePopUp = Probe<TPopUp>;
using ProbeSlider = Probe<TAvalornPopUp>;

// Resets control, load and sound state and fixes Delta at 1 and both pop-up speeds, so frame
// counts follow from these numbers: at fade speed 0.05 the darkening takes 20 frames each way.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Control::Reset();
    ResetLoadState();
    GlobalSnd::Reset();
    calls.clear();
    Delta = 1.0f;
    POPUPDARKFADESPEED = 0.05f;
    POPUPSHOWSPEED = 0.025f;
    TAvalornPopUp::SideCounter = 0;
  }
  void TearDown() override {
    Control::Reset();
    ResetLoadState();
  }
};
}  // namespace

TEST_F(ScreenTest, OnlyTheTopPopUpUpdatesAndGetsInput) {
  ProbeScreen screen("Screen");
  ProbePopUp first("First"), second("Second");
  Control::SetStartScreen(&screen);
  first.Show();
  second.Show();
  ASSERT_EQ(screen.ShowedPopUps.size(), 2u);
  EXPECT_EQ(first.Screen, &screen);
  screen.Update();
  Control::Interface();
  EXPECT_EQ(second.updates, 1);
  EXPECT_EQ(second.inputs, 1);
  EXPECT_EQ(first.updates + first.inputs + screen.updates + screen.inputs, 0);

  // Lock stops input reaching the locked pop-up without passing it down to the pop-up or screen
  // below.
  second.Lock();
  Control::Interface();
  EXPECT_EQ(second.inputs, 1) << "a locked pop-up gets no input";
  EXPECT_EQ(first.inputs + screen.inputs, 0) << "nor does anything below it";

  second.Hide();
  first.Hide();
  screen.Update();
  Control::Interface();
  EXPECT_EQ(screen.updates, 1);
  EXPECT_EQ(screen.inputs, 1);
}

TEST_F(ScreenTest, HidingAPopUpClearsThePressesBelow) {
  ProbeScreen screen("Screen");
  ProbePopUp first("First"), second("Second");
  Control::SetStartScreen(&screen);
  first.Show();
  second.Show();
  first.button->isHolded = 1;
  screen.button->isHolded = 1;
  // Hiding second removes it from ShowedPopUps, disables it and clears held presses on every
  // object still shown below, both the first pop-up and the screen.
  second.Hide();
  EXPECT_EQ(first.button->isHolded, 0);
  EXPECT_EQ(screen.button->isHolded, 0);
  EXPECT_EQ(screen.ShowedPopUps, std::vector<TPopUp*>{&first});
  EXPECT_FALSE(second.isEnabled);
}

TEST_F(ScreenTest, DarkeningFadesInAndOutOverTwentyFrames) {
  ProbeScreen screen("Screen");
  ProbePopUp popup("PopUp");
  Control::SetStartScreen(&screen);
  popup.Show();
  // At 0.05 per frame, ten updates bring PopUpFade to 0.5 and eleven more would pass 1.0, so it
  // must stop at 1; after Hide it falls at the same rate, still above 0 after 19 frames and at 0
  // after 21.
  for (int i = 0; i < 10; ++i) screen.Update();
  EXPECT_NEAR(screen.PopUpFade, 0.5f, 1e-5);
  for (int i = 0; i < 11; ++i) screen.Update();
  EXPECT_FLOAT_EQ(screen.PopUpFade, 1.0f);
  popup.Hide();
  for (int i = 0; i < 19; ++i) screen.Update();
  EXPECT_GT(screen.PopUpFade, 0.0f);
  for (int i = 0; i < 2; ++i) screen.Update();
  EXPECT_FLOAT_EQ(screen.PopUpFade, 0.0f);
  EXPECT_FLOAT_EQ(popup.PopUpFade, 0.0f) << "a pop-up does not darken anything";
}

TEST_F(ScreenTest, SlidingPopUpsComeFromEachSideInTurn) {
  ProbeScreen screen("Screen");
  ProbeSlider popup("Slider");
  Control::SetStartScreen(&screen);
  struct Case {
    int side;
    float x, y;
  };
  // Each GoShow advances Side by one, wrapping after side 3, and puts CenterPoint at that side's
  // start offset from the table; the fifth case checks the wrap back to side 0.
  const Case cases[] = {{0, 0, -768}, {1, 1366, 0}, {2, 0, 768}, {3, -1366, 0}, {0, 0, -768}};
  for (const Case& c : cases) {
    popup.GoShow();
    EXPECT_EQ(popup.Side, c.side);
    EXPECT_FLOAT_EQ(popup.CenterPoint->GetX(), c.x);
    EXPECT_FLOAT_EQ(popup.CenterPoint->GetY(), c.y);
    popup.Hide();
  }
}

TEST_F(ScreenTest, SlidingPopUpIsLockedWhileItMoves) {
  ProbeScreen screen("Screen");
  ProbeSlider popup("Slider");
  Control::SetStartScreen(&screen);
  popup.GoShow();
  int frames = 0;
  // The cap of 100 frames keeps a pop-up that never unlocks from hanging the test; the slide in
  // should take 40 to 42 frames and end at PopUpStatus 2 with CenterPoint at y 0.
  while (popup.isLocked && frames < 100) {
    screen.Update();
    ++frames;
  }
  EXPECT_GE(frames, 40);
  EXPECT_LE(frames, 42);
  EXPECT_EQ(popup.PopUpStatus, 2);
  EXPECT_FLOAT_EQ(popup.CenterPoint->GetY(), 0.0f);
  // Halfway out it is still shown, locked, and decelerates toward the edge it came from.
  popup.GoHide();
  for (int i = 0; i < 20; ++i) screen.Update();
  EXPECT_TRUE(popup.isLocked);
  EXPECT_LT(popup.CenterPoint->GetY(), -100.0f);
  EXPECT_GT(popup.CenterPoint->GetY(), -768.0f);
  for (int i = 0; i < 22 && !screen.ShowedPopUps.empty(); ++i) screen.Update();
  EXPECT_TRUE(screen.ShowedPopUps.empty());
  EXPECT_FALSE(popup.isLocked);
}

TEST_F(ScreenTest, PreparingAScreenHidesItsPopUps) {
  ProbeScreen screen("Screen");
  ProbePopUp a("A"), b("B");
  Control::SetStartScreen(&screen);
  a.Show();
  b.Show();
  Control::SetCurrScreen(&screen);
  EXPECT_TRUE(screen.ShowedPopUps.empty());
}

TEST_F(ScreenTest, GetScreenByNameIgnoresCaseAndSkipsPopUps) {
  ProbeScreen menu("unused");
  // Init registers each object under the given id and name: the screen lands in the screen list
  // and the pop-up in PopUpList, so the name lookup finds only the screen, whatever the letter
  // case.
  menu.Init(2, "MainMenu", 1);
  ProbePopUp options("unused");
  options.Init(101, "Options", 1);
  EXPECT_EQ(Control::GetScreenByName("mainmenu"), &menu);
  EXPECT_EQ(Control::GetScreenByName("Options"), nullptr);
  EXPECT_EQ(Control::PopUpList, std::vector<TPopUp*>{&options});
}

namespace {
struct CrossCase {
  const char* label;
  int noPrepare;
  std::vector<std::string> expected;
};

// Each CrossCase runs the same switch through a real TCrosser, with or without the new screen's
// preparation, and checks the hook order seen when the first half ends.
class CrosserTest : public ScreenTest, public ::testing::WithParamInterface<CrossCase> {};
}  // namespace

TEST_P(CrosserTest, CallsHappenInOrderAtTheSwitch) {
  const CrossCase& c = GetParam();
  TCrosser crosser;
  Crosser = &crosser;
  ProbeScreen a("A"), b("B");
  Control::SetStartScreen(&a);
  auto end = [] { calls.push_back("end"); };
  if (c.noPrepare) {
    ChangeScreenNoPrepare(&b, end);
  } else {
    ChangeScreen(&b, end);
  }
  EXPECT_EQ(Control::CurrScreen, &crosser);
  int frames = 0;
  // CrossState stays 0 through the first half; the 100-frame cap stops a stuck transition, and
  // that half should take 50 to 52 frames at Delta 1.
  while (crosser.CrossState == 0 && frames < 100) {
    Delta = 1.0f;  // as the frame timer gives at 60 fps (the switch resets it)
    crosser.Update();
    ++frames;
  }
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 52);
  EXPECT_EQ(calls, c.expected);
  frames = 0;
  // The second half runs until the crosser hands CurrScreen to b, again within 50 to 52 frames.
  while (Control::CurrScreen == &crosser && frames < 100) {
    Delta = 1.0f;
    crosser.Update();
    ++frames;
  }
  EXPECT_EQ(Control::CurrScreen, &b);
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 52);
  EXPECT_EQ(b.updates, 0) << "the new screen is drawn but not updated while the iris opens";
  Crosser = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Transitions, CrosserTest,
                         ::testing::Values(CrossCase{"Prepared",
                                                     0,
                                                     {"A.Leave", "end", "B.ClearButtons",
                                                      "B.Prepare", "B.Draw"}},
                                           CrossCase{"NoPrepare", 1, {"A.Leave", "end", "B.Draw"}}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(ScreenTest, ChangeDuringATransitionNeverDrawsTheCrosserInsideItself) {
  TCrosser crosser;
  Crosser = &crosser;
  ProbeScreen a("A"), b("B"), c("C");
  Control::SetStartScreen(&a);
  ChangeScreen(&b);
  // A second ChangeScreen while the crosser is current must keep a, the screen shown before the
  // first change, as the old screen instead of the crosser itself.
  ChangeScreen(&c);
  EXPECT_EQ(crosser.OldScreen, &a);
  crosser.Draw();  // would recurse without end if the crosser were its own old screen
  Crosser = nullptr;
}

namespace {
class ProbeLoader : public TLoader {
 public:
  void OnSetup() override { calls.push_back(Name + ".Setup"); }
};
}  // namespace

TEST_F(ScreenTest, LoadQueueSetsUpScreensThenLoadersThenPopUps) {
  ProbeScreen s1("unused"), s2("unused");
  s1.Init(1, "", 1);
  s2.Init(2, "", 1);
  s1.Name = "S1";
  s2.Name = "S2";
  ProbePopUp p("unused");
  p.Init(101, "", 1);
  p.Name = "P";
  ProbeLoader l;
  l.Init(-1, "L", 1);
  EXPECT_EQ(Control::ScreenList.size(), 2u) << "a loader is not a registered screen";
  // The queue holds the two screens, then the loader, then the pop-up, four entries in all; each
  // LoadStep sets up one, so progress rises by 0.25 per step.
  BuildLoadQueue();
  EXPECT_FLOAT_EQ(LoadProgress(), 0.0f);
  std::vector<float> progress;
  while (!LoadQueue.empty()) {
    EXPECT_FALSE(LoadStep());
    progress.push_back(LoadProgress());
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"S1.Setup", "S2.Setup", "L.Setup", "P.Setup"}));
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  // Once the queue is empty, one more step loads the profile list and the next reports the load
  // done because no sounds are registered.
  EXPECT_FALSE(LoadStep()) << "the profile list loads after the queue";
  EXPECT_EQ(ProfilesLoaded, 1);
  EXPECT_TRUE(LoadStep()) << "no sounds left to load";
  EXPECT_FLOAT_EQ(LoadProgress(), 1.0f);
}
