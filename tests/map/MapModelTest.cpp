// One player's map: the start state, what a profile stores of it, progress and the
// queries the profile and the screen ask.

#include "MapTestUtil.h"

using MapModel = MapTest;

TEST_F(MapModel, StartMapHoldsTheStartIdsOfTheCatalogueInOrderFullyShown) {
  // Another map's fade must not leak into a new map: leave an object half gone first.
  Obj(1)->ResetShow();
  Obj(1)->DrawObjects[0]->Alpha = 0.5f;
  TMap map;
  // 102, 104, 106, 108, 109 and 110 are not in the fixture catalogue.
  EXPECT_EQ(Ids(map.Objects),
            (std::vector<int>{101, 18, 13, 23, 3, 17, 10, 5, 1, 111, 112, 113, 114}));
  for (const TMapObject* o : map.Objects) {
    for (const auto& part : o->DrawObjects) {
      EXPECT_EQ(part->Alpha, 1) << o->id;
      EXPECT_EQ(part->dAlpha, 1) << o->id;
    }
  }
  EXPECT_EQ(map.Etap, 0);
  EXPECT_EQ(map.Mx, kMapLeftMx);
  EXPECT_EQ(map.CountProgress(), 0);
  map.CountDarkMaskAlpha();
  EXPECT_FLOAT_EQ(TMap::DarkTarget, 1.0f);
}

TEST_F(MapModel, SaveAndLoadGiveBackTheSameMap) {
  TMap map;
  map.Etap = 3;
  map.RemoveObject(Obj(3));
  map.Objects.push_back(Obj(4));
  map.Objects.push_back(Obj(7));
  TBlockFileRef block = NewBlock("Map", nullptr);
  map.Save(block);
  EXPECT_EQ(BlockString(block, "Objects"), "101 18 13 23 17 10 5 1 111 112 113 114 4 7");
  EXPECT_EQ(BlockInt(block, "Etap"), 3);

  // Through the written text, as a profile file stores it.
  TBlockFileRef reread = ParseBlockText(block->ToString2(""), "profile");
  TMap back;
  back.Load(BlockPathNoNew(reread, "Map"));
  EXPECT_EQ(back.Etap, 3);
  EXPECT_EQ(Ids(back.Objects), Ids(map.Objects));
}

TEST_F(MapModel, LoadSkipsWhatItCannotPlace) {
  struct Row {
    const char* objects;
    int etap;
    std::vector<int> ids;
    int etapAfter;
  };
  const Row rows[] = {
      {"4  999 1 ", 2, {4, 1}, 2},  // unknown id, doubled and trailing blanks
      {"4 4 7", 1, {4, 7}, 1},      // an object stands once
      {"", 7, {}, 7},
      {"1", 12, {1}, 7},  // a row past the queue's last
      {"1", -1, {1}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.objects);
    TBlockFileRef block = NewBlock("Map", nullptr);
    SetBlockString(block, "Objects", r.objects);
    SetBlockInt(block, "Etap", r.etap);
    TMap map;
    map.Load(block);
    EXPECT_EQ(Ids(map.Objects), r.ids);
    EXPECT_EQ(map.Etap, r.etapAfter);
  }
  // No "Map" block at all.
  TMap map;
  map.Etap = 5;
  map.Load(nullptr);
  EXPECT_TRUE(map.Objects.empty());
  EXPECT_EQ(map.Etap, 0);
}

TEST_F(MapModel, LoadedObjectsAreShownWhateverAnotherMapLeftOnThem) {
  Obj(4)->ResetShow();  // transparent, as a building not yet bought anywhere
  TBlockFileRef block = NewBlock("Map", nullptr);
  SetBlockString(block, "Objects", "4");
  TMap map;
  map.Load(block);
  EXPECT_EQ(Obj(4)->DrawObjects[0]->Alpha, 1);
  for (int k = 0; k < 10; ++k) Frame(map);
  EXPECT_TRUE(Has(map, 4));
  EXPECT_TRUE(events.empty());  // no fade ended
}

TEST_F(MapModel, AStoredTownSurvivesARunWithoutItsCatalogue) {
  MapObjects.clear();
  TBlockFileRef block = NewBlock("Map", nullptr);
  SetBlockString(block, "Objects", "101 4 7");
  SetBlockInt(block, "Etap", 2);
  TMap map;
  map.Load(block);
  TBlockFileRef out = NewBlock("Map", nullptr);
  map.Save(out);
  EXPECT_EQ(BlockString(out, "Objects"), "101 4 7");
  EXPECT_EQ(BlockInt(out, "Etap"), 2);
}

TEST_F(MapModel, ProgressCountsNormalQueueObjectsPresentAndReversedOnesGone) {
  struct Row {
    std::vector<int> gone;   // start objects taken off
    std::vector<int> added;  // objects put on
    float progress;
  };
  const Row rows[] = {
      {{}, {}, 0},
      {{1}, {}, 1 / 32.0f},
      {{}, {4}, 1 / 32.0f},
      {{1, 3}, {2, 4, 7}, 5 / 32.0f},
      {{101, 111}, {105}, 0},  // not in the queue
      {{1, 3, 5, 10, 13, 17, 18, 23}, {2, 4, 7, 8}, 12 / 32.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.gone) + " " + testing::PrintToString(r.added));
    TMap map;
    for (int id : r.gone) map.RemoveObject(Obj(id));
    for (int id : r.added) map.Objects.push_back(Obj(id));
    EXPECT_FLOAT_EQ(map.CountProgress(), r.progress);
  }
}

TEST_F(MapModel, DarkLayerTargetFollowsTheDarkCloudsPresent) {
  TMap map;
  const float targets[] = {1.0f, 0.85f, 0.7f, 0.55f, 0.4f};
  for (int gone = 0; gone <= 4; ++gone) {
    if (gone > 0) map.RemoveObject(Obj(110 + gone));
    map.CountDarkMaskAlpha();
    EXPECT_FLOAT_EQ(TMap::DarkTarget, targets[gone]) << gone;
  }
}

TEST_F(MapModel, QueriesTellNormalFromReversedObjects) {
  struct Row {
    int id;
    bool present;
    int isObject, forPowerUp;
  };
  const Row rows[] = {
      {4, false, 0, 0}, {4, true, 1, 1},    {1, true, 0, 0},  // a ruin standing is not bought
      {1, false, 0, 1}, {999, false, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.id) + (r.present ? " present" : " absent"));
    TMap map;
    TMapObject* o = FindMapObject(r.id);
    if (o) {
      map.RemoveObject(o);
      if (r.present) map.Objects.push_back(o);
    }
    EXPECT_EQ(map.isObject(o), r.isObject);
    EXPECT_EQ(map.isObject_ForPowerUp(r.id), r.forPowerUp);
    EXPECT_EQ(map.isObjectById(r.id), r.present ? 1 : 0);
  }
}
