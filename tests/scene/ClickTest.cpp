// The click state machine of widgets, driven by scripted mouse sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "scene/Mouse.h"
#include "scene/UIObject.h"

namespace {
// One frame of input: where the pointer is and whether the left button is down.
struct Step {
  float x, y;
  bool down;
};

struct ClickCase {
  const char* label;
  std::vector<Step> steps;
  int clickFrame;  // -1: no click
  bool activated = true;
};

class ClickTest : public ::testing::TestWithParam<ClickCase> {
 protected:
  plat::ScriptedInput input;
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, nullptr, nullptr);
    GlobalSnd::Reset();
    Mouse = TMouse();
  }
  void TearDown() override { plat::Uninstall(); }
};

// A 100 x 40 button at (200, 100).
constexpr float kIn = 250, kOut = 500;
}  // namespace

TEST_P(ClickTest, PressRegistersOnTheExpectedFrame) {
  const ClickCase& c = GetParam();
  TAppObj root;
  auto* button = new TUIObject();
  button->w = 100;
  button->h = 40;
  button->isAvailableForClicking = 1;
  button->SetXY(200, 100);
  root.AddObject(button, 1);
  root.Calculate();
  if (!c.activated) button->Deactivate();

  std::vector<int> clicks;
  for (size_t f = 0; f < c.steps.size(); ++f) {
    const Step& s = c.steps[f];
    input.Move(s.x, s.y);
    if (s.down) {
      input.Press(plat::MouseLeft);
    } else {
      input.Release(plat::MouseLeft);
    }
    Mouse.update();
    bool holding = button->isHolded != 0;
    root.Update();
    if (button->isPressed) clicks.push_back(static_cast<int>(f));
    if (holding) {
      EXPECT_EQ(button->isOver, 0) << "never hovered while a hold lasts";
    }
  }
  if (c.clickFrame < 0) {
    EXPECT_TRUE(clicks.empty());
  } else {
    EXPECT_EQ(clicks, std::vector<int>{c.clickFrame});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ClickTest,
    ::testing::Values(
        ClickCase{
            "PressAndReleaseOver", {{kIn, 120, false}, {kIn, 120, true}, {kIn, 120, false}}, 2},
        ClickCase{"HoldSeveralFrames",
                  {{kIn, 120, true}, {kIn, 120, true}, {kIn, 120, true}, {kIn, 120, false}},
                  3},
        ClickCase{
            "DragOffAndRelease", {{kIn, 120, true}, {kOut, 120, true}, {kOut, 120, false}}, -1},
        ClickCase{"DragOffAndBack",
                  {{kIn, 120, true}, {kOut, 120, true}, {kIn, 120, true}, {kIn, 120, false}},
                  3},
        ClickCase{
            "CarriedInAlreadyHeld", {{kOut, 120, true}, {kIn, 120, true}, {kIn, 120, false}}, 2},
        ClickCase{"BottomRightEdgeCounts", {{300, 140, true}, {300, 140, false}}, 1},
        ClickCase{"OnePastTheEdgeMisses", {{301, 140, true}, {301, 140, false}}, -1},
        ClickCase{"Deactivated", {{kIn, 120, true}, {kIn, 120, false}}, -1, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MouseTest, ClearLeavesNothingUnderThePointer) {
  plat::ScriptedInput input;
  plat::Install(nullptr, nullptr, &input, nullptr, nullptr);
  TAppObj root;
  auto* button = new TUIObject();
  button->w = 100;
  button->h = 40;
  button->isAvailableForClicking = 1;
  root.AddObject(button, 1);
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
