// Buying on the map: fades in and out, what happens when they end, hide and show lists,
// battle objects, and the objects that are paid for but still fading out.

#include <algorithm>

#include "MapTestUtil.h"
#include "profile/Profile.h"

using MapBuying = MapTest;

namespace {

float AlphaOf(const TMapObject* o) { return o->DrawObjects.front()->Alpha; }

}  // namespace

TEST_F(MapBuying, FadeStepsByDeltaAndEndsExactly) {
  struct Row {
    float delta;
    int frames;  // to full alpha
  };
  const Row rows[] = {{1.0f, 400}, {2.5f, 160}, {0.5f, 800}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.delta);
    TMap map;
    SetFrameDelta(r.delta);
    TMapObject* o = Obj(4);
    BuyOnScreen(map, o);
    Frame(map);
    EXPECT_NEAR(AlphaOf(o), 0.0025f * r.delta, 1e-6f);
    int frames = 1;
    while (AlphaOf(o) < 1 && frames < 2000) {
      Frame(map);
      ++frames;
    }
    // Float steps may take one frame more to land exactly on 1, never fewer.
    EXPECT_GE(frames, r.frames);
    EXPECT_LE(frames, r.frames + 1);
    EXPECT_EQ(AlphaOf(o), 1);
    map.RemoveObject(o);
  }
}

TEST_F(MapBuying, FinishShowComesTwoSecondsAfterFullAlphaNotBefore) {
  TMap map;
  TMapObject* o = Obj(4);
  BuyOnScreen(map, o);
  while (AlphaOf(o) < 1) Frame(map);
  const int full = Now();
  EXPECT_EQ(o->WaitForShowTime, full + 2000);
  while (Now() + 16 < full + 2000) {
    Frame(map);
    ASSERT_TRUE(events.empty()) << "at " << Now() - full << " ms";
  }
  while (Now() < full + 2000) Frame(map, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"build 4", "ui"}));
  EXPECT_EQ(o->WaitForShowTime, 0);
  for (int k = 0; k < 200; ++k) Frame(map);
  EXPECT_EQ(events.size(), 2u);  // once
}

TEST_F(MapBuying, ABuildingWithABackgroundShowsItInsteadOfItsDialogs) {
  TProfile profile;
  CurrProfile = &profile;
  profile.CurrBG = 2;
  TMap map;
  TMapObject* o = Obj(8);
  BuyOnScreen(map, o);
  EXPECT_EQ(profile.CurrBG, 3);
  while (o->WaitForShowTime == 0) Frame(map);
  while (events.empty()) Frame(map);
  EXPECT_EQ(events, (std::vector<std::string>{"background 8", "ui"}));
  CurrProfile = nullptr;
}

TEST_F(MapBuying, AReversedObjectFadesOutAndLeavesTheMap) {
  TMap map;
  TMapObject* o = Obj(1);
  BuyOnScreen(map, o);
  EXPECT_EQ(AlphaOf(o), 1);
  EXPECT_TRUE(Has(map, 1));  // not added twice, still standing
  EXPECT_EQ(std::count(map.Objects.begin(), map.Objects.end(), o), 1);
  const float before = map.CountProgress();
  int frames = 0;
  while (Has(map, 1) && frames < 1000) {
    Frame(map);
    ++frames;
    if (Has(map, 1)) {
      EXPECT_EQ(map.CountProgress(), before);
    }
  }
  EXPECT_GE(frames, 400);
  EXPECT_LE(frames, 401);
  EXPECT_FALSE(map.isLeaving(o));
  EXPECT_FLOAT_EQ(map.CountProgress(), before + 1 / 32.0f);
  EXPECT_EQ(map.isObject_ForPowerUp(1), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"build 1", "ui"}));
}

TEST_F(MapBuying, HideAndShowListsSendAwayAndBringIn) {
  TMap map;
  BuyOnScreen(map, Obj(2));
  EXPECT_EQ(Obj(101)->DrawObjects[0]->dAlpha, 0);  // going
  ASSERT_TRUE(Has(map, 105));
  EXPECT_EQ(AlphaOf(Obj(105)), 0);  // coming
  for (int k = 0; k < 200; ++k) Frame(map);
  const float half = AlphaOf(Obj(105));
  EXPECT_NEAR(half, 0.5f, 0.01f);
  // The well square shows the same fountain: it is neither added again nor restarted.
  BuyOnScreen(map, Obj(7));
  EXPECT_EQ(std::count(map.Objects.begin(), map.Objects.end(), Obj(105)), 1);
  EXPECT_EQ(AlphaOf(Obj(105)), half);
  for (int k = 0; k < 210; ++k) Frame(map);
  EXPECT_FALSE(Has(map, 101));
  EXPECT_TRUE(Has(map, 105));
  EXPECT_TRUE(Has(map, 2));
}

TEST_F(MapBuying, ABattleStandsUntilItsWarStoryHasBeenTold) {
  TMap map;
  TMapObject* battle = Obj(5);
  BuyOnScreen(map, battle);
  EXPECT_EQ(CurrentWarObject, battle);
  EXPECT_EQ(events, (std::vector<std::string>{"war 5"}));
  battle->Hide();  // what the war story's end does to CurrentWarObject: ignored
  for (int k = 0; k < 600; ++k) Frame(map);
  EXPECT_EQ(AlphaOf(battle), 1);
  EXPECT_EQ(AlphaOf(Obj(111)), 1);  // its hide list waits too
  EXPECT_TRUE(Has(map, 5));
  EXPECT_FALSE(battle->isBuildNow());

  // The war story ends.
  battle->HideMyHidingObjects();
  dynamic_cast<TWarObject&>(*battle).HideAfterWarStory();
  for (int k = 0; k < 402; ++k) Frame(map);
  EXPECT_FALSE(Has(map, 5));
  EXPECT_FALSE(Has(map, 111));
  EXPECT_TRUE(map.Leaving.empty());
}

TEST_F(MapBuying, WhatIsPaidForIsNotSavedWhileItFadesAndPrepareFinishesIt) {
  TMap map;
  BuyOnScreen(map, Obj(1));  // a ruin
  BuyOnScreen(map, Obj(2));  // its hide list takes 101
  BuyOnScreen(map, Obj(5));  // a battle, its war story not yet told
  for (int k = 0; k < 50; ++k) Frame(map);
  ASSERT_TRUE(Has(map, 1) && Has(map, 101) && Has(map, 5) && Has(map, 111));

  TBlockFileRef block = NewBlock("Map", nullptr);
  map.Save(block);
  // (Drawing keeps the objects in their file order.)
  EXPECT_EQ(BlockString(block, "Objects"), "3 10 17 2 13 18 23 105 112 113 114");

  map.Prepare();
  EXPECT_EQ(map.GetObjectsString(), BlockString(block, "Objects"));
  EXPECT_TRUE(map.Leaving.empty());
  for (const TMapObject* o : map.Objects) EXPECT_EQ(AlphaOf(o), 1) << o->id;
  events.clear();
  for (int k = 0; k < 500; ++k) Frame(map);
  EXPECT_EQ(map.GetObjectsString(), BlockString(block, "Objects"));
}

TEST_F(MapBuying, AnotherMapKeepsWhatThisOneBought) {
  // The catalogue objects are shared: the main menu's map still shows the ruin.
  TMap player, menu;
  BuyOnScreen(player, Obj(1));
  for (int k = 0; k < 100; ++k) Frame(player);
  player.Prepare();
  EXPECT_FALSE(Has(player, 1));
  for (int k = 0; k < 500; ++k) Frame(menu);
  EXPECT_TRUE(Has(menu, 1));
  EXPECT_EQ(AlphaOf(Obj(1)), 1);
}
