// The map screen as the player uses it: slots rising with the row of the building queue,
// the buy window with enough and too little gold, a purchase kept in the profile at once,
// the queue moving on when its row is bought, and the end of the campaign asking for the
// whole city. The small catalogue of tests/fixtures/map stands in for the game's; its
// queue offers 1 (a ruin, 30 gold), 2 (60), an id the catalogue lacks and 4 (110), then
// 5 (a battle) and 7 (100).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Application.h"
#include "app/Control.h"
#include "app/Paths.h"
#include "data/Approach.h"
#include "data/BlockFile.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "map/LoadedImage.h"
#include "map/Map.h"
#include "map/MapBuyButton.h"
#include "map/MapBuyWindow.h"
#include "map/MapHooks.h"
#include "map/MapObject.h"
#include "map/MapScreen.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "story/WarStory.h"

namespace {

std::string FixtureDir() { return std::string(AVALORN_FIXTURES) + "/map/"; }

class MapScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, &clock);
    GameClock = TGameClock{};
    SetFrameDelta(1.0f);
    Mouse = TMouse();
    oldBase = BaseDir;
    oldLang = LangDir;
    BaseDir = FixtureDir();
    LangDir = "en";
    savedLinks = ProfileLinks();
    MapHooks() = TMapHooks{};
    MapHooks().CheckChapterDialogs = [this] { ++chapterChecks; };

    screen = std::make_unique<TMapScreen>();
    {
      TDataMessageCapture capture;
      screen->Setup();
      messages = capture.lines;
    }
    LinkProfileToMap();
    profile = std::make_unique<TProfile>();
    profile->Name = "MAP";
    profile->CurrStageID = 1;
    profile->CurrLevelId = 4;
    profile->Map = NewBlock("Map", nullptr);
    ProfileLinks().CreateStartMap(profile->Map);
    CurrProfile = profile.get();
    Control::SetStartScreen(screen.get());
    screen->Prepare();
  }

  void TearDown() override {
    CurrProfile = nullptr;
    Control::Reset();
    screen.reset();
    TMap::CurrentMap = nullptr;
    CurrentWarObject = nullptr;
    MapObjects.clear();
    TLoadedImage::FreeAll();
    MapHooks() = TMapHooks{};
    ProfileLinks() = savedLinks;
    BaseDir = oldBase;
    LangDir = oldLang;
    Mouse = TMouse();
    plat::Uninstall();
  }

  // One turn of the main loop.
  void Frame() {
    clock.Advance(1000.0 / 60);
    Control::Update();
    screen->Draw();
    Control::Interface();
  }
  void Run(int ms) {
    for (int t = 0; t < ms; t += 17) Frame();
  }
  void Click(float x, float y) {
    input.Move(x, y);
    Frame();
    input.Press(plat::MouseLeft);
    Frame();
    input.Release(plat::MouseLeft);
    Frame();
    input.Move(-500, 300);  // off every slot and button (and short of the scroll edge)
    Frame();
  }
  void ClickCentre(const TUIObject* w) {
    ASSERT_NE(w, nullptr);
    Click(w->x + static_cast<float>(w->w) / 2, w->y + static_cast<float>(w->h) / 2);
  }
  // The slot offering that id, or null.
  TMapBuyButton* SlotOf(int id) {
    for (auto& b : screen->ButtonMap)
      if (b->MapObject && b->MapObject->id == id) return b.get();
    return nullptr;
  }
  void ClickSlot(int id) {
    TMapBuyButton* b = SlotOf(id);
    ASSERT_NE(b, nullptr) << "no slot offers " << id;
    ASSERT_TRUE(b->isUp());
    Click(b->x + 64, b->y + 48);
  }
  // Waits until every fade on the map has ended and the interface is back: a battle's
  // story (and its fade) starts once the buy window has gone, the end of a fade is seen
  // 2 s after it, and the slots take 1.7 s to slide back.
  void Settle() {
    for (int i = 0; i < 100 && screen->BuyWindow->isShown(); ++i) Frame();
    Run(100);
    for (int i = 0; i < 1200 && screen->isSomethingBuildNow(); ++i) Frame();
    Run(4500);
  }
  std::string StoredObjects() const { return BlockString(profile->Map, "Objects"); }
  bool Stored(int id) const {
    for (const std::string& piece : SplitNonEmpty(StoredObjects(), ' '))
      if (TextToInt(piece) == id) return true;
    return false;
  }
  std::vector<int> Offered() const {
    std::vector<int> ids;
    for (const auto& b : screen->ButtonMap)
      if (b->MapObject && b->dpf == 1) ids.push_back(b->MapObject->id);
    return ids;
  }

  plat::VirtualClock clock{1000};
  plat::NullGraphics gfx;
  plat::ScriptedInput input;
  std::string oldBase, oldLang;
  TProfileLinks savedLinks;
  std::unique_ptr<TMapScreen> screen;
  std::unique_ptr<TProfile> profile;
  std::vector<std::string> messages;
  int chapterChecks = 0;
};

TEST_F(MapScreenTest, QueueIdMissingFromTheCatalogueIsAnEmptySlotNamedOnce) {
  EXPECT_EQ(screen->BuyQueue[0][2], 0);
  EXPECT_EQ(screen->BuyQueue[1][0], 5);
  EXPECT_EQ(screen->BuyQueue[1][2], 0);  // a missing value
  auto named = std::count_if(messages.begin(), messages.end(), [](const std::string& m) {
    return m.find("ObjectsBuildingQue.txt") != std::string::npos &&
           m.find("999") != std::string::npos;
  });
  EXPECT_EQ(named, 1);
}

TEST_F(MapScreenTest, TheRowRisesSlotBySlotSkippingTheEmptyOne) {
  Run(1150);
  for (const auto& b : screen->ButtonMap) EXPECT_EQ(b->pf, 0) << "nothing moves before 1250 ms";
  Run(2500);
  EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 4}));
  for (int id : {1, 2, 4}) EXPECT_TRUE(SlotOf(id)->isUp()) << id;
  EXPECT_EQ(screen->ButtonMap[2]->MapObject, nullptr);
}

TEST_F(MapScreenTest, BuyingNeedsTheGoldAndIsKeptAtOnce) {
  profile->Cash = 40;
  Run(3500);

  // Too little gold: the greyed button, and a click there buys nothing.
  ClickSlot(2);
  Run(600);
  TMapBuyWindow* w = screen->BuyWindow;
  ASSERT_EQ(w->ShowPer, 1);
  EXPECT_EQ(w->CurrMapObj->id, 2);
  EXPECT_FALSE(w->BuyButton->isEnabled);
  EXPECT_TRUE(w->BuyUnactive->isEnabled);
  ClickCentre(w->BuyUnactive);
  Run(300);
  EXPECT_EQ(profile->Cash, 40);
  EXPECT_FALSE(screen->Map->isObjectById(2));
  ClickCentre(w->CancelButton);
  Run(600);
  EXPECT_FALSE(w->isShown());

  // Enough for the ruin: the gold goes, the ruin starts to fade and the profile already
  // holds the map without it, though it still stands on screen.
  ClickSlot(1);
  Run(600);
  ASSERT_TRUE(w->BuyButton->isEnabled);
  ClickCentre(w->BuyButton);
  EXPECT_EQ(profile->Cash, 10);
  EXPECT_TRUE(screen->Map->isObjectById(1));
  EXPECT_FALSE(Stored(1)) << StoredObjects();
  EXPECT_TRUE(Stored(3)) << StoredObjects();
  EXPECT_EQ(SlotOf(1)->dpf, 0) << "the bought slot goes down";

  Settle();
  EXPECT_FALSE(screen->Map->isObjectById(1)) << "gone once its fade ended";
  EXPECT_NEAR(screen->Map->CountProgress(), 1.0f / 32, 1e-6);
  EXPECT_EQ(screen->Map->Etap, 0) << "the row still offers 2 and 4";
}

TEST_F(MapScreenTest, ABoughtRowMovesTheQueueOnAndEmptyRowsPassAtOnce) {
  profile->Cash = 10000;
  Run(3500);
  for (int id : {1, 2, 4}) {
    ClickSlot(id);
    Run(600);
    ClickCentre(screen->BuyWindow->BuyButton);
    Settle();
  }
  EXPECT_EQ(profile->Cash, 10000 - 30 - 60 - 110);
  EXPECT_EQ(screen->Map->Etap, 1);
  EXPECT_EQ(Offered(), (std::vector<int>{5, 7}));
  EXPECT_GE(chapterChecks, 1) << "a new row looks for its chapter dialogs";
  EXPECT_EQ(BlockInt(profile->Map, "Etap"), 1) << "the row reached is stored";

  for (int id : {5, 7}) {
    SCOPED_TRACE(id);
    ClickSlot(id);
    Run(600);
    ClickCentre(screen->BuyWindow->BuyButton);
    Settle();
  }
  // Rows 3 to 8 hold nothing: the queue runs through them and stays on the last.
  EXPECT_EQ(screen->Map->Etap, kBuyQueueRows - 1);
  EXPECT_TRUE(Offered().empty());
  Run(2000);
  EXPECT_EQ(screen->Map->Etap, kBuyQueueRows - 1);
  EXPECT_FALSE(screen->Map->isObjectById(5)) << "the camp is cleared with its battle";
  EXPECT_FALSE(Stored(5));
}

TEST_F(MapScreenTest, ABattlesStoryWaitsForTheBuyWindowToGo) {
  std::vector<int> stories;
  MapHooks().ShowWarStory = [&](TWarObject* o) { stories.push_back(o->id); };
  profile->Cash = 10000;
  SetBlockInt(profile->Map, "Etap", 1);
  screen->Prepare();
  Run(3500);
  ClickSlot(5);
  Run(600);
  ClickCentre(screen->BuyWindow->BuyButton);
  EXPECT_TRUE(stories.empty()) << "not while the window is still up";
  EXPECT_EQ(CurrentWarObject, FindMapObject(5));
  Run(600);
  EXPECT_EQ(stories, std::vector<int>{5});
  // The camp and its storm cloud stay until the story has been told.
  Run(5000);
  EXPECT_TRUE(screen->Map->isObjectById(5));
  EXPECT_TRUE(screen->Map->isObjectById(111));
  static_cast<TWarObject*>(FindMapObject(5))->HideAfterWarStory();
  Settle();
  EXPECT_FALSE(screen->Map->isObjectById(5));
  EXPECT_FALSE(screen->Map->isObjectById(111));
}

TEST_F(MapScreenTest, ABoughtBattleIsToldThenItsCampVanishes) {
  TWarStory war;
  war.OnSetup();
  TWarStory* oldWar = WarStory;
  WarStory = &war;
  MapHooks().ShowWarStory = TellWarStoryOnMap;
  profile->Cash = 10000;
  SetBlockInt(profile->Map, "Etap", 1);
  screen->Prepare();
  Run(3500);
  ClickSlot(5);
  Run(600);
  ClickCentre(screen->BuyWindow->BuyButton);
  Run(600);
  ASSERT_NE(war.CurrScene, nullptr) << "the story of scene 1 is told";
  // The scene runs 2 s before its fade; the camp stands meanwhile.
  Run(1500);
  EXPECT_NE(war.CurrScene, nullptr);
  EXPECT_TRUE(screen->Map->isObjectById(5));
  Run(1500);
  EXPECT_EQ(war.CurrScene, nullptr) << "told and faded out";
  EXPECT_EQ(CurrentWarObject, nullptr);
  Settle();
  EXPECT_FALSE(screen->Map->isObjectById(5));
  EXPECT_FALSE(screen->Map->isObjectById(111));
  WarStory = oldWar;
}

TEST_F(MapScreenTest, TheLastChapterWaitsForTheWholeCity) {
  profile->CurrStageID = 5;
  profile->CurrLevelId = kEndMarkerLevel;
  profile->Cash = 500;
  screen->Prepare();
  Run(3500);
  ClickCentre(screen->ButtonPlay);
  EXPECT_TRUE(screen->Notice->isEnabled);
  EXPECT_EQ(screen->Notice->Text, "Rebuild the whole city first.");
  // The player is not stuck: the slots still sell.
  ClickSlot(2);
  Run(600);
  ClickCentre(screen->BuyWindow->BuyButton);
  EXPECT_EQ(profile->Cash, 440);
}

// The panorama is the map's largest picture: a level or a story has no use for it, so it is
// given back when the screen is left, and the map is whole again at its next frame.
TEST_F(MapScreenTest, ThePanoramaIsGivenBackWhenLeftAndDrawnAgainOnReturn) {
  Frame();
  ASSERT_NE(TMap::LandsImg, nullptr);
  screen->Leave();
  EXPECT_EQ(TMap::LandsImg, nullptr);
  screen->Prepare();
  Frame();
  EXPECT_NE(TMap::LandsImg, nullptr);
}

}  // namespace
