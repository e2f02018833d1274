// How the widgets look in each state: the light button's glow, the text button's state
// styles, the star's fade.

#include <gtest/gtest.h>

#include <vector>

#include "data/Approach.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "scene/Mouse.h"
#include "scene/UILightButton.h"
#include "scene/UIStar.h"
#include "scene/UITextButton.h"

namespace {
// Keeps the alpha and blend of every picture drawn.
class RecordingGraphics : public plat::NullGraphics {
 public:
  struct Draw {
    float alpha;
    plat::Blend blend;
  };
  std::vector<Draw> draws;
  // Records the alpha and blend in force as each picture is drawn; the picture and its position
  // are ignored.
  void DrawImage(const plat::Image&, float, float, int) override {
    draws.push_back({GetAlpha(), GetBlend()});
  }
};

class WidgetTest : public ::testing::Test {
 protected:
  RecordingGraphics gfx;
  plat::ScriptedInput input;
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, nullptr);
    Mouse = TMouse();
    Delta = 1.0f;
  }
  void TearDown() override { plat::Uninstall(); }
  // The mouse is updated before the tree, so widgets read this frame's pointer and button.
  void Frame(TAppObj& root) {
    Mouse.update();
    root.Update();
  }
};

// Only the width and height are set, which is enough to size a widget.
plat::ImageRef Picture(int w, int h) {
  auto img = std::make_shared<plat::Image>();
  img->width = w;
  img->height = h;
  return img;
}
}  // namespace

TEST_F(WidgetTest, LightButtonGlowsUnderThePointerAndGoesOutOnAClick) {
  TAppObj root;
  TUILightButton* b = CreateUILightButton(Picture(100, 40), 0, 0, &root, 0.5f);
  EXPECT_EQ(b->isAvailableForClicking, 1);
  root.Calculate();
  input.Move(50, 20);
  // Hovering raises o frame by frame; 25 frames are enough for it to reach its top of 1.
  for (int i = 0; i < 25; ++i) Frame(root);
  EXPECT_FLOAT_EQ(b->o, 1.0f);
  gfx.draws.clear();
  root.Draw();
  // Two pictures: the button, then its glow in the light blend at the 0.5 given at creation.
  ASSERT_EQ(gfx.draws.size(), 2u);
  EXPECT_EQ(gfx.draws[1].blend, plat::Blend::Light);
  EXPECT_FLOAT_EQ(gfx.draws[1].alpha, 0.5f);

  input.Press(plat::MouseLeft);
  Frame(root);
  input.Release(plat::MouseLeft);
  Frame(root);
  // Pressed in one frame and released in the next, the click registers in the release frame.
  EXPECT_EQ(b->isPressed, 1);
  gfx.draws.clear();
  root.Draw();
  EXPECT_EQ(gfx.draws.size(), 1u) << "no light pass on the frame after a click";
}

TEST_F(WidgetTest, TextButtonTakesTheStyleOfItsState) {
  TAppObj root;
  std::array<TTextClassRef, 4> styles;
  for (auto& s : styles) s = std::make_shared<TTextClass>();
  TUITextButton* b = CreateUITextButton("Play", 0, 0, 100, 40, &root, styles);
  root.Calculate();
  struct Step {
    float x;
    bool down;
    bool active;
    int state;
  };
  // States: 0 at rest, 1 hovered, 2 pressed, 3 deactivated.
  const Step steps[] = {
      {500, false, true, 0},  // at rest
      {50, false, true, 1},   // under the pointer
      {50, true, true, 2},    // pressed
      {500, true, true, 2},   // held off the button
      {50, false, true, 2},   // released back over it: the click shows as pressed
      {50, false, true, 1},   // then hovered
      {50, false, false, 3},  // deactivated: grey, never hovered
      {50, false, true, 1},   // back at once after Activate
  };
  for (const Step& s : steps) {
    input.Move(s.x, 20);
    if (s.down) {
      input.Press(plat::MouseLeft);
    } else {
      input.Release(plat::MouseLeft);
    }
    // Activate or Deactivate runs before every frame, so the last two steps show the switch taking
    // effect in the same frame.
    if (s.active) {
      b->Activate();
    } else {
      b->Deactivate();
    }
    Frame(root);
    EXPECT_EQ(b->CurrState, s.state) << "pointer at " << s.x;
  }
}

TEST_F(WidgetTest, StarFadesInOverFortyFrames) {
  TAppObj root;
  TUIStar* star = CreateUIStar("[EMPTY]", 10, 10, &root);
  int bursts = 0;
  // Burst is static, so it is cleared at the end. It should fire once, at (35, 35), when Show is
  // called.
  TUIStar::Burst = [&](int x, int y) {
    ++bursts;
    EXPECT_EQ(x, 35);
    EXPECT_EQ(y, 35);
  };
  root.Calculate();
  star->Show();
  EXPECT_EQ(bursts, 1);
  for (int i = 0; i < 20; ++i) root.Update();
  // Halfway, after 20 of 40 frames, alpha is about 0.7071, the square root of 20/40, not 0.5.
  EXPECT_NEAR(star->GetA(), 0.7071f, 1e-3);
  for (int i = 0; i < 21; ++i) root.Update();
  EXPECT_FLOAT_EQ(star->GetA(), 1.0f);
  star->Hide();
  EXPECT_FALSE(star->isEnabled);
  TUIStar::Burst = nullptr;
}
