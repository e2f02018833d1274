// The click state machine of widgets, driven by scripted mouse sequences.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "scene/Mouse.h"
#include "scene/UIObject.h"

namespace {
// What the left button does during one frame. A tap goes down and up again before the
// frame's update, as a touchpad tap (or a quick click on a slow frame) does; ReleaseTap
// ends a hold and taps again within one frame.
enum Left { Up, Down, Tap, ReleaseTap };

// One frame of input: where the pointer is and what the left button does.
struct Step {
  float x, y;
  Left left;
};

struct ClickCase {
  const char* label;
  std::vector<Step> steps;
  std::vector<int> clickFrames;  // the frames in which the button is clicked
  bool activated = true;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.label; }

class ClickTest : public ::testing::TestWithParam<ClickCase> {
 protected:
  plat::ScriptedInput input;
  int clickSounds = 0;  // how often the click sound the game hangs on the widgets starts
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, nullptr, nullptr);
    TUIObject::ClickSound = [this] { ++clickSounds; };
    Mouse = TMouse();
  }
  void TearDown() override {
    TUIObject::ClickSound = nullptr;
    plat::Uninstall();
  }
};

// A 100 x 40 button at (200, 100).
constexpr float kIn = 250, kOut = 500;
}  // namespace

TEST_P(ClickTest, PressRegistersOnTheExpectedFrame) {
  const ClickCase& c = GetParam();
  TAppObj root;
  auto* button = root.AddObject(std::make_unique<TUIObject>());
  button->w = 100;
  button->h = 40;
  button->isAvailableForClicking = 1;
  button->SetXY(200, 100);
  root.Calculate();
  if (!c.activated) button->Deactivate();

  std::vector<int> clicks;
  for (size_t f = 0; f < c.steps.size(); ++f) {
    const Step& s = c.steps[f];
    input.Move(s.x, s.y);
    if (s.left == Up || s.left == ReleaseTap) input.Release(plat::MouseLeft);
    if (s.left != Up) input.Press(plat::MouseLeft);
    if (s.left == Tap || s.left == ReleaseTap) input.Release(plat::MouseLeft);
    Mouse.update();
    bool holding = button->isHolded != 0;
    root.Update();
    if (button->isPressed) clicks.push_back(static_cast<int>(f));
    if (holding) {
      EXPECT_EQ(button->isOver, 0) << "never hovered while a hold lasts";
    }
  }
  EXPECT_EQ(clicks, c.clickFrames);
  EXPECT_EQ(clickSounds, static_cast<int>(c.clickFrames.size())) << "one click sound a click";
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ClickTest,
    ::testing::Values(
        ClickCase{"PressAndReleaseOver", {{kIn, 120, Up}, {kIn, 120, Down}, {kIn, 120, Up}}, {2}},
        ClickCase{"HoldSeveralFrames",
                  {{kIn, 120, Down}, {kIn, 120, Down}, {kIn, 120, Down}, {kIn, 120, Up}},
                  {3}},
        ClickCase{"DragOffAndRelease", {{kIn, 120, Down}, {kOut, 120, Down}, {kOut, 120, Up}}, {}},
        ClickCase{"DragOffAndBack",
                  {{kIn, 120, Down}, {kOut, 120, Down}, {kIn, 120, Down}, {kIn, 120, Up}},
                  {3}},
        ClickCase{
            "CarriedInAlreadyHeld", {{kOut, 120, Down}, {kIn, 120, Down}, {kIn, 120, Up}}, {2}},
        ClickCase{"BottomRightEdgeCounts", {{300, 140, Down}, {300, 140, Up}}, {1}},
        ClickCase{"OnePastTheEdgeMisses", {{301, 140, Down}, {301, 140, Up}}, {}},
        ClickCase{"Deactivated", {{kIn, 120, Down}, {kIn, 120, Up}}, {}, false},
        ClickCase{
            "TapOverClicksInItsOwnFrame", {{kIn, 120, Up}, {kIn, 120, Tap}, {kIn, 120, Up}}, {1}},
        ClickCase{"TapOutsideDoesNothing", {{kOut, 120, Tap}, {kIn, 120, Up}}, {}},
        ClickCase{"TapOnTheBottomRightEdge", {{300, 140, Tap}}, {0}},
        ClickCase{"TapOnePastTheEdgeMisses", {{301, 140, Tap}}, {}},
        ClickCase{"TwoTapsTwoClicks", {{kIn, 120, Tap}, {kIn, 120, Tap}}, {0, 1}},
        ClickCase{
            "ReleaseAndTapInOneFrameClickOnce", {{kIn, 120, Down}, {kIn, 120, ReleaseTap}}, {1}},
        ClickCase{"TapOnDeactivated", {{kIn, 120, Tap}}, {}, false}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(MouseTest, ClearLeavesNothingUnderThePointer) {
  plat::ScriptedInput input;
  plat::Install(nullptr, nullptr, &input, nullptr, nullptr);
  TAppObj root;
  auto* button = root.AddObject(std::make_unique<TUIObject>());
  button->w = 100;
  button->h = 40;
  button->isAvailableForClicking = 1;
  root.Calculate();
  input.Move(10, 10);
  Mouse.update();
  Mouse.clear();
  root.Update();
  EXPECT_EQ(button->isOver, 0);
  Mouse.update();
  root.Update();
  EXPECT_EQ(button->isOver, 1);
  plat::Uninstall();
}
