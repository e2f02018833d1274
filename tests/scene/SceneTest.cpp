// Placement through the tree, inheritance of alpha but not colour, finding and the
// objects-file factory.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Approach.h"
#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "scene/AppObj.h"
#include "scene/GameUI.h"
#include "scene/UIImage.h"
#include "scene/UIText.h"

namespace {
// Copies the addresses of a node's direct children in stored order, so tests can compare order and
// identity while Objects keeps ownership.
std::vector<TAppObj*> Children(const TAppObj& node) {
  std::vector<TAppObj*> out;
  for (const auto& c : node.Objects) out.push_back(c.get());
  return out;
}

// Counts how often nodes of this kind are freed and destroyed.
struct Counted : TAppObj {
  static inline int freed = 0, destroyed = 0;
  ~Counted() override { ++destroyed; }
  // Counted apart from the destructor, so a test can see that freeing and destroying each happen
  // once per node.
  void OnFree() override { ++freed; }
};
}  // namespace

TEST(SceneTest, ChildIsPlacedInItsParentsRotatedAndScaledFrame) {
  struct Case {
    // Parent rotation and scale, the child's local position, then its expected placed position.
    float rot, sx, sy, cx, cy, ex, ey;
  };
  // The child's offset is turned by the parent's rotation, scaled by the scale of the axis it
  // lands on, then moved by the parent's (10, 20). With 90 and (2, 1), (100, 0) becomes (0, 100),
  // keeps scale 1 and lands at (10, 120). With -90 and (1, 3), (10, 0) becomes (0, -10), then (0,
  // -30), and lands at (10, -10).
  const Case cases[] = {
      {90, 2, 1, 100, 0, 10, 120},   // rotated onto the y axis, then scaled by y's 1
      {0, 2, 1, 100, 0, 210, 20},    // scaled by x's 2
      {180, 1, 1, 50, 10, -40, 10},  // turned half round
      {-90, 1, 3, 10, 0, 10, -10},   // onto -y, scaled by 3
  };
  for (const Case& c : cases) {
    TAppObj parent;
    parent.SetXY(10, 20);
    parent.SetRot(c.rot);
    parent.SetS(c.sx, c.sy);
    TAppObj* child = CreateAppObj("c", c.cx, c.cy, &parent);
    parent.Calculate();
    EXPECT_NEAR(child->x, c.ex, 1e-3) << c.rot;
    EXPECT_NEAR(child->y, c.ey, 1e-3) << c.rot;
    EXPECT_FLOAT_EQ(child->Rotation, c.rot);
    EXPECT_FLOAT_EQ(child->ScaleX, c.sx);
  }
}

TEST(SceneTest, AlphaMultipliesAndColourIsNotInherited) {
  TAppObj parent;
  parent.SetA(0.5f);
  parent.SetRGB(255, 0, 0);
  TAppObj* child = CreateAppObj("c", 0, 0, &parent);
  child->SetA(0.5f);
  TAppObj* grandchild = CreateAppObj("g", 0, 0, child);
  parent.Calculate();
  // 0.5 times 0.5. The grandchild sets no alpha of its own, so it takes its parent's placed 0.25
  // unchanged.
  EXPECT_FLOAT_EQ(child->Alpha, 0.25f);
  EXPECT_FLOAT_EQ(grandchild->Alpha, 0.25f);
  // The parent is red, yet the child still has 255 in green and blue: colour stays with the node
  // that set it.
  EXPECT_EQ(child->Green, 255);
  EXPECT_EQ(child->Blue, 255);
}

TEST(SceneTest, DisabledParentFreezesItsSubtree) {
  TAppObj root;
  auto* parent = CreateAppObj("p", 0, 0, &root);
  auto* child = CreateAppObj("c", 5, 5, parent);
  root.Calculate();
  // Once the parent is disabled, Update leaves the child's placed x at the 5 from Calculate and
  // ignores the new local (50, 50).
  parent->Disable();
  child->SetXY(50, 50);
  root.Update();
  EXPECT_FLOAT_EQ(child->x, 5.0f);
}

TEST(SceneTest, FindObjectPrefersADirectChildAndMatchesCase) {
  TAppObj root;
  TAppObj* group = CreateAppObj("Group", 0, 0, &root);
  TAppObj* deep = CreateAppObj("Ok", 0, 0, group);
  TAppObj* direct = CreateAppObj("Ok", 0, 0, &root);
  CreateAppObj("ok", 0, 0, &root);
  // Root holds Group, Ok and ok in that order. The direct child Ok wins, although Group was added
  // first and also holds an Ok.
  EXPECT_EQ(root.FindObject("Ok"), direct);
  EXPECT_EQ(group->FindObject("Ok"), deep);
  EXPECT_EQ(root.FindObject("OK"), nullptr);
  EXPECT_EQ(root.FindObjectInd(0), group);
  // FindObjectInd counts direct children only. There are three, so 3 and -1 are both out of range.
  EXPECT_EQ(root.FindObjectInd(3), nullptr);
  EXPECT_EQ(root.FindObjectInd(-1), nullptr);
}

TEST(SceneTest, AddObjectAtTheFrontDrawsUnderSiblings) {
  TAppObj root;
  TAppObj* a = CreateAppObj("a", 0, 0, &root);
  TAppObj* b = root.AddObject(std::make_unique<TAppObj>(), 0);
  EXPECT_EQ(Children(root), (std::vector<TAppObj*>{b, a}));
  std::unique_ptr<TAppObj> taken = b->RemoveFromParent();
  EXPECT_EQ(taken.get(), b) << "the caller owns what leaves the tree";
  EXPECT_EQ(b->Parent, nullptr);
  taken.reset();
  EXPECT_EQ(Children(root), std::vector<TAppObj*>{a});
}

TEST(SceneTest, EachNodeIsFreedAndDestroyedOnceByItsOwner) {
  Counted::freed = Counted::destroyed = 0;
  {
    TAppObj root;
    TAppObj* group = root.AddObject(std::make_unique<Counted>());
    TAppObj* inner = group->AddObject(std::make_unique<Counted>());
    group->AddObject(std::make_unique<Counted>(), 0);
    root.AddObject(std::make_unique<Counted>());
    // inner is root's grandchild, so root refuses it and returns nothing, and inner stays under
    // group.
    EXPECT_EQ(root.RemoveObject(inner), nullptr) << "only a parent gives a child away";
    EXPECT_EQ(inner->Parent, group);
    // Four Counted nodes hang below root: group, its two children and one sibling. FreeObjects
    // frees and destroys all of them.
    root.FreeObjects();
    EXPECT_EQ(Counted::freed, 4);
    EXPECT_EQ(Counted::destroyed, 4);
    EXPECT_TRUE(root.Objects.empty());
    // AddObject returns the added node, so this chain nests two Counted nodes. Both go when root
    // leaves scope, which makes 6.
    root.AddObject(std::make_unique<Counted>())->AddObject(std::make_unique<Counted>());
  }
  EXPECT_EQ(Counted::destroyed, 6) << "a node takes its whole subtree with it";
}

TEST(SceneTest, FactoryBuildsKnownBlocksAndSkipsUnknownOnes) {
  TBlockFileRef file = ParseBlockText(
      "Object {\n Name = \"Group\"\n XY = 10, 20\n Rotation = 45\n"
      " Text {\n Name = \"Caption\"\n Line = \"Play\"\n }\n}\n"
      "Button {\n Name = \"Nope\"\n Object {\n Name = \"Inner\"\n }\n}\n"
      "Image {\n Name = \"Pic\"\n Url = \"[EMPTY]\"\n Alpha = 0.5\n}\n",
      "Objects.txt");
  TAppObj root;
  root.LoadSubObjects(file);
  ASSERT_EQ(root.Objects.size(), 2u);
  TAppObj* group = root.FindObject("Group");
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->GetX(), 10);
  EXPECT_FLOAT_EQ(group->TFR.Rotation, 45);
  // Caption sits under Group, yet FindObject called on root still finds it, so the search goes
  // below direct children.
  auto* caption = dynamic_cast<TUIText*>(root.FindObject("Caption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Text, "Play");
  EXPECT_EQ(root.FindObject("Nope"), nullptr);
  EXPECT_EQ(root.FindObject("Inner"), nullptr) << "an unknown block's contents go with it";
  auto* pic = dynamic_cast<TUIImage*>(root.FindObject("Pic"));
  ASSERT_NE(pic, nullptr);
  EXPECT_FLOAT_EQ(pic->GetA(), 0.5f);
  EXPECT_EQ(pic->w, 0);
}

TEST(SceneTest, MissingPictureGivesAnEmptyWidgetThatDrawsNothing) {
  ForgetMissingWidgetImages();
  TAppObj root;
  TUIImage* img = CreateUIImage("Game/no/such/picture.png", 5, 5, &root);
  TUIImage* again = CreateUIImage("Game/no/such/picture.png", 5, 5, &root);
  EXPECT_EQ(img->obj, nullptr);
  EXPECT_EQ(img->w, 0);
  EXPECT_EQ(again->h, 0);
  root.Calculate();
  // Scale is set to 3 first, so the check below shows that drawing a picture-less widget returns
  // the scale to 1.
  plat::Gfx().SetScale(3, 3);
  root.Draw();  // must not crash; leaves the drawing state reset
  float sx, sy;
  plat::Gfx().GetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1.0f);
}

TEST(SceneTest, SlideInWaitsForItsDelayThenEasesIntoPlace) {
  plat::VirtualClock clock(1000);
  plat::Install(nullptr, nullptr, nullptr, nullptr, &clock);
  GameClock = TGameClock{};
  Delta = 1.0f;
  TGameUI ui;
  ui.SetXY(300, 200);
  ui.w = 120;
  ui.h = 50;
  ui.Init();
  ui.MoveIn(TUIDirection::Left, 0.25f, 500);
  // MoveIn starts the widget one width off to the left: 300 - 120 = 180.
  EXPECT_FLOAT_EQ(ui.GetX(), 180);
  clock.Sleep(499);
  ui.UpdateUIType();
  EXPECT_FLOAT_EQ(ui.GetX(), 180) << "waits out its delay";
  clock.Sleep(1);
  ui.UpdateUIType();
  // The first moving update covers more than a quarter of the 120 distance, so the easing starts
  // fast.
  EXPECT_GT(ui.GetX(), 180 + 120 * 0.25f) << "fast at first";
  for (int i = 0; i < 3; ++i) ui.UpdateUIType();
  EXPECT_NEAR(ui.GetX(), 300, 1e-3);
  EXPECT_EQ(ui.isMovingIn, 1);
  ui.UpdateUIType();
  EXPECT_EQ(ui.isMovingIn, 0) << "the flag clears one update after arrival";
  plat::Uninstall();
}
