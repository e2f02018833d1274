// The city map behind the main menu, through the links the menu uses: its own start map
// while there is no profile, else the profile's map read from its stored block; either
// pans by itself, with the dark layer standing at its target from the first frame.

#include <memory>

#include "data/BlockFile.h"
#include "map/MapTestUtil.h"
#include "map/MenuMap.h"
#include "profile/MainMenu.h"

namespace {

class MenuMapTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    mapScreenCurrent = false;
    LinkMenuToMap();
  }
  void TearDown() override {
    MenuMapLinks() = TMenuMapLinks{};
    MenuMap.reset();
    MenuProfileMap.reset();
    MapTest::TearDown();
  }

  static TBlockFileRef StoredMap(const std::string& objects) {
    TBlockFileRef b = NewBlock("Map", nullptr);
    SetBlockString(b, "Objects", objects, 0, 0);
    return b;
  }
  void Frames(bool profile, int n) {
    for (int i = 0; i < n; ++i) {
      clock.Sleep(16);
      MenuMapLinks().Draw(profile);
    }
  }
};

TEST_F(MenuMapTest, WithoutAProfileTheMenuPansItsOwnStartMap) {
  TMap::DarkAlpha = 0;
  MenuMapLinks().Prepare(nullptr, false);
  ASSERT_TRUE(MenuMap);
  EXPECT_FALSE(MenuProfileMap);
  // The fixture's start map has all four dark clouds: 0.4 + 4 x 0.15, at once.
  EXPECT_FLOAT_EQ(TMap::DarkAlpha, 1.0f);
  const float from = MenuMap->Mx;
  Frames(false, 60);
  EXPECT_EQ(TMap::CurrentMap, MenuMap.get());
  EXPECT_LT(MenuMap->Mx, from) << "the panorama pans by itself";
  EXPECT_FLOAT_EQ(TMap::DarkAlpha, 1.0f);
}

TEST_F(MenuMapTest, TheProfilesMapIsReadFromItsBlockAndKeepsTheViewWhenThePlayerChanges) {
  TMap::DarkAlpha = 1;
  MenuMapLinks().Prepare(StoredMap("1 3 105"), false);
  ASSERT_TRUE(MenuProfileMap);
  ASSERT_TRUE(MenuMap) << "the menu's own map is made anew too";
  EXPECT_EQ(MenuProfileMap->GetObjectsString(), "1 3 105");
  EXPECT_FLOAT_EQ(TMap::DarkAlpha, 0.4f) << "no dark cloud: the lightest dark layer, at once";
  Frames(true, 120);
  EXPECT_EQ(TMap::CurrentMap, MenuProfileMap.get());
  const float mx = MenuProfileMap->Mx;
  EXPECT_LT(mx, kMapLeftMx);

  // Another player chosen on the menu: that map, from where the view was.
  MenuMapLinks().Prepare(StoredMap("1 111"), true);
  EXPECT_EQ(MenuProfileMap->GetObjectsString(), "1 111");
  EXPECT_FLOAT_EQ(MenuProfileMap->Mx, mx);
  EXPECT_FLOAT_EQ(TMap::DarkAlpha, 0.55f);

  // A fresh visit starts at the left end.
  MenuMapLinks().Prepare(StoredMap("1 111"), false);
  EXPECT_FLOAT_EQ(MenuProfileMap->Mx, kMapLeftMx);
}

// The story or the level that follows the menu has no use for the panorama, the map's
// largest picture; the menu's next frame has it again.
TEST_F(MenuMapTest, LeavingTheMenuGivesBackThePanoramaUntilItsNextFrame) {
  MenuMapLinks().Prepare(nullptr, false);
  Frames(false, 1);
  ASSERT_NE(TMap::LandsImg, nullptr);
  MenuMapLinks().Leave();
  EXPECT_EQ(TMap::LandsImg, nullptr);
  Frames(false, 1);
  EXPECT_NE(TMap::LandsImg, nullptr);
}

}  // namespace
