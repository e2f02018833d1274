// The catalogue of map objects: what is read from the objects file and its texts, and
// what a damaged or missing file gives.

#include <algorithm>

#include "MapTestUtil.h"

using MapCatalogue = MapTest;

// Each catalogue entry must sit where its block sits in the file, and layers count up from 0 in
// that order across all classes.
TEST_F(MapCatalogue, ReadsEveryKnownBlockInFileOrderWithItsClassAndLayer) {
  struct Row {
    int id;
    const char* type;
    int layer;
  };
  // The block of an unknown type between 17 and 2 takes no layer.
  const Row rows[] = {{101, "MapObject", 0},  {1, "MapObject", 1},    {3, "MapObject", 2},
                      {10, "MapObject", 3},   {17, "MapObject", 4},   {2, "BuildObject", 5},
                      {4, "BuildObject", 6},  {7, "BuildObject", 7},  {8, "BuildObject", 8},
                      {5, "WarObject", 9},    {13, "WarObject", 10},  {18, "WarObject", 11},
                      {23, "WarObject", 12},  {105, "ExtObject", 13}, {111, "ExtObject", 14},
                      {112, "ExtObject", 15}, {113, "ExtObject", 16}, {114, "ExtObject", 17}};
  // The size is asserted first so that indexing MapObjects by the rows below stays in range.
  ASSERT_EQ(MapObjects.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].id);
    EXPECT_EQ(MapObjects[i]->id, rows[i].id);
    EXPECT_EQ(MapObjects[i]->GetType(), rows[i].type);
    EXPECT_EQ(MapObjects[i]->Layer, rows[i].layer);
  }
  // Id 60 is the block of unknown type, so it must be absent; 0 is no id at all.
  EXPECT_EQ(FindMapObject(60), nullptr);
  EXPECT_EQ(FindMapObject(0), nullptr);
}

TEST_F(MapCatalogue, UnknownTypesAndKindsAreSkippedWithOneMessageNamingTheFile) {
  auto mentions = [&](const std::string& a, const std::string& b) {
    // Counts captured load messages holding both strings and the objects file's name, so a
    // repeated or a missing message fails the count of one.
    return std::count_if(loadMessages.begin(), loadMessages.end(), [&](const std::string& l) {
      return l.find(a) != std::string::npos && l.find(b) != std::string::npos &&
             l.find("MapObjects.txt") != std::string::npos;
    });
  };
  // The block's type and its id must both appear in the same message.
  EXPECT_EQ(mentions("'TOWER'", "Id 60"), 1);
  // The unknown part kind is reported against its owning object, not as an object id.
  EXPECT_EQ(mentions("'LASER'", "object 2"), 1);
  // The part of the unknown kind is gone; its sibling stays.
  ASSERT_EQ(Obj(2)->DrawObjects.size(), 1u);
  EXPECT_EQ(Obj(2)->DrawObjects[0]->GetType(), "IMAGE");
}

TEST_F(MapCatalogue, PartsKeepTheirKindPlaceAndOwner) {
  struct Row {
    int id;
    size_t part;
    const char* kind;
    int x, y;
  };
  const Row rows[] = {{10, 1, "FIREPOINT", 420, 410}, {18, 0, "SHIP", 1600, 450},
                      {18, 1, "SHIP", 1700, 470},     {23, 1, "TWIRL", 1210, 200},
                      {105, 0, "FOUNTAIN", 760, 420}, {101, 0, "IMAGE", 40, 300}};
  // Each row picks one part by its index in DrawObjects and checks its kind, position and back
  // pointer to the object that owns it.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.id) + " part " + std::to_string(r.part));
    TMapObject* o = Obj(r.id);
    // Asserting here stops the row before the part index runs past the list.
    ASSERT_GT(o->DrawObjects.size(), r.part);
    const TMapDrawObj& p = *o->DrawObjects[r.part];
    EXPECT_EQ(p.GetType(), r.kind);
    EXPECT_EQ(p.x, r.x);
    EXPECT_EQ(p.y, r.y);
    EXPECT_EQ(p.MyObject, o);
  }
  // A reference dynamic_cast throws if part 1 of object 10 is not a fire, which fails the test
  // instead of reading a wrong field.
  EXPECT_EQ(dynamic_cast<TMapFire&>(*Obj(10)->DrawObjects[1]).FireType, 2);
  // Parts naming the same picture file share one picture.
  TLoadedImage::FreeAll();
  // The paths differ only in letter case, and after the cache is emptied both loads must give the
  // same picture.
  EXPECT_EQ(TLoadedImage::LoadSpecImage(BaseDir + "gfx/Map/x.png"),
            TLoadedImage::LoadSpecImage(BaseDir + "GFX/map/X.PNG"));
}

// The reference casts throw, and so fail the test, if an object was read into the wrong class.
TEST_F(MapCatalogue, SubclassKeysAndListsAreResolved) {
  EXPECT_EQ(dynamic_cast<TBuildObject&>(*Obj(8)).BackGroundIndex, 3);
  EXPECT_EQ(dynamic_cast<TBuildObject&>(*Obj(4)).BackGroundIndex, -1);  // absent
  EXPECT_EQ(dynamic_cast<TWarObject&>(*Obj(18)).WarScene, 3);
  EXPECT_TRUE(Obj(18)->isBattleObject());
  // The ruin is read as existing reversed, which the buying tests rely on for its fade out.
  EXPECT_EQ(Obj(1)->isExistReversed, 1);
  EXPECT_EQ(Obj(4)->Price, 110);
  // "101 999 0": 999 names nothing and 0 is no id.
  EXPECT_EQ(Ids(Obj(2)->HideObjects), std::vector<int>{101});
  EXPECT_EQ(Ids(Obj(2)->ShowObjects), std::vector<int>{105});
  EXPECT_EQ(Ids(Obj(5)->HideObjects), std::vector<int>{111});
}

TEST_F(MapCatalogue, NamesAndDescriptionsComeFromTheirLines) {
  struct Row {
    int id;
    const char* name;
    const char* descr;
  };
  const Row rows[] = {
      {1, "Rubble at the gate", "Clear the stones from the road."},
      {2, "City gate", "The gate stands again."},
      {4, "Apothecary", ""},   // description line 99 is past the end
      {7, "Well square", ""},  // line 0 is no line
      {101, "", ""},
  };
  // Object 101 names no text lines, so both its name and its description must come back empty.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(Obj(r.id)->name, r.name);
    EXPECT_EQ(Obj(r.id)->Descr, r.descr);
  }
}

TEST_F(MapCatalogue, DamagedOrMissingFileGivesAnEmptyCatalogueAndSaysWhich) {
  const std::string texts = BaseDir + "local/en/txt/MapObjects.txt";
  struct Row {
    const char* file;
    const char* says;
  };
  // One file is present but cannot be parsed, the other does not exist; each must give its own
  // reason in the message.
  const Row rows[] = {{"damaged/MapObjects.txt", "(Line "},
                      {"nowhere/MapObjects.txt", "not found"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    const std::string path = BaseDir + r.file;
    TDataMessageCapture capture;
    // The load reports 0 objects and replaces the fixture's catalogue, which is why MapObjects is
    // checked empty next.
    EXPECT_EQ(LoadMapObjectsFrom(path, texts), 0);
    EXPECT_TRUE(MapObjects.empty());
    // A line counts only if it holds both the full path and the expected reason, so a message
    // naming another file does not pass.
    const bool named = std::any_of(capture.lines.begin(), capture.lines.end(), [&](const auto& l) {
      return l.find(path) != std::string::npos && l.find(r.says) != std::string::npos;
    });
    EXPECT_TRUE(named) << testing::PrintToString(capture.lines);
    // A map made now is empty and still works.
    TMap map;
    EXPECT_TRUE(map.Objects.empty());
  }
}
