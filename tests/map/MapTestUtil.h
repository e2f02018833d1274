#pragma once
// The map tests' set-up: the small catalogue of tests/fixtures/map read as the game reads
// its own, the headless drawing layer, a virtual game clock at 0 with Delta 1, and hooks
// that write down what the model asked of the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Paths.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "map/LoadedImage.h"
#include "map/Map.h"
#include "map/MapHooks.h"
#include "map/MapObject.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullGraphics.h"

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    GameClock = TGameClock{};
    ASSERT_EQ(GameMilliSecs(), 0);
    SetFrameDelta(1.0f);
    plat::Looks().Seed(11);
    oldBase = BaseDir;
    oldLang = LangDir;
    BaseDir = std::string(AVALORN_FIXTURES) + "/map/";
    LangDir = "en";
    MapHooks() = TMapHooks{};
    TMapHooks& h = MapHooks();
    h.CheckBuildDialogs = [this](int id) { events.push_back("build " + std::to_string(id)); };
    h.ShowBackgroundPopUp = [this](TMapObject* o) {
      events.push_back("background " + std::to_string(o->id));
    };
    h.ShowUI = [this] { events.push_back("ui"); };
    h.ArrangeWarStory = [this](TWarObject* o) { events.push_back("war " + std::to_string(o->id)); };
    h.isMapScreenCurrent = [this] { return mapScreenCurrent; };
    {
      TDataMessageCapture capture;
      ASSERT_GT(LoadMapObjects(), 0);
      loadMessages = capture.lines;
    }
    TMap::CurrentMap = nullptr;
  }
  void TearDown() override {
    TMap::CurrentMap = nullptr;
    CurrentWarObject = nullptr;
    MapObjects.clear();
    TLoadedImage::FreeAll();
    MapHooks() = TMapHooks{};
    BaseDir = oldBase;
    LangDir = oldLang;
    plat::Uninstall();
  }

  // One frame of ms game-clock milliseconds: the map drawn (which moves every fade).
  void Frame(TMap& map, int ms = 16) {
    clock.Sleep(ms);
    map.Draw();
  }
  int Now() { return GameMilliSecs(); }

  // What the map screen does when the player buys o on map.
  static void BuyOnScreen(TMap& map, TMapObject* o) {
    if (!o->isExistReversed) map.Objects.push_back(o);
    o->CenterAtMe(map);
    o->ResetShow();
    if (o->isExistReversed) {
      o->ShowReversed();
      map.MarkLeaving(o);
    } else {
      o->Show();
    }
    o->Buy(map);
  }

  static std::vector<int> Ids(const std::vector<TMapObject*>& list) {
    std::vector<int> ids;
    for (const TMapObject* o : list) ids.push_back(o->id);
    return ids;
  }
  static TMapObject* Obj(int id) {
    TMapObject* o = FindMapObject(id);
    EXPECT_NE(o, nullptr) << "no object " << id << " in the fixture";
    return o;
  }
  static bool Has(const TMap& map, int id) { return map.isObjectById(id) == 1; }

  plat::VirtualClock clock{1000};
  plat::NullGraphics gfx;
  std::string oldBase, oldLang;
  std::vector<std::string> events;
  std::vector<std::string> loadMessages;
  bool mapScreenCurrent = true;
};
