// The map's ambience (clouds, birds, waterfalls, sparks) and the whole panorama drawn
// frame after frame.

#include <algorithm>

#include "MapTestUtil.h"
#include "effects/Particles.h"

using MapAmbience = MapTest;

TEST_F(MapAmbience, CloudsCrossTheAreaFadingAtItsEdges) {
  TMapCloud clouds;
  clouds.Load(BaseDir + "gfx/Map/Clouds.txt", BaseDir + "gfx/Effects/MapClouds/");
  ASSERT_EQ(clouds.Images.size(), 1u);  // the missing picture is left out
  EXPECT_EQ(clouds.Dim.w, 400);
  // Speed 2 across 400 px: 200 frames from edge to edge; one cloud a second.
  float maxFade = 0;
  int frames = 0;
  while (clouds.LiveCount() == 0 && frames < 200) {
    clock.Sleep(16);
    clouds.Update();
    ++frames;
  }
  ASSERT_EQ(clouds.LiveCount(), 1);
  const TCloudObj2* c = nullptr;
  for (const TCloudObj2& k : clouds.Clouds) {
    if (k.alive) c = &k;
  }
  ASSERT_NE(c, nullptr);
  EXPECT_GE(c->y, 50);
  EXPECT_LE(c->y, 110);
  EXPECT_LT(c->x, 100 + 2 * 2);  // at the left edge: its speed is positive
  EXPECT_FLOAT_EQ(c->alpha, 0.5f);
  for (int k = 0; k < 32; ++k) clouds.Update();
  EXPECT_NEAR(c->fade, (c->x - 100) / 128, 1e-4f);  // fading in
  for (int k = 0; k < 100; ++k) {
    clouds.Update();
    maxFade = std::max(maxFade, c->fade);
  }
  EXPECT_EQ(maxFade, 1);
  // It leaves at the right edge, fading out; the clock has not moved, so no new cloud.
  for (int k = 0; k < 80 && c->alive; ++k) clouds.Update();
  EXPECT_FALSE(c->alive);
  clouds.Clear();
  EXPECT_EQ(clouds.LiveCount(), 0);
}

TEST_F(MapAmbience, BirdsFlyFromTheirAreaToTheTargetAndFade) {
  TMapBirdRoute route;
  route.Load(BaseDir + "gfx/Map/Birds-1.txt", BaseDir + "gfx/backgrounds/background-1/");
  ASSERT_EQ(route.Images.size(), 1u);
  EXPECT_EQ(route.TargetDim.x, 1000);
  EXPECT_EQ(route.Dim.w, 10);  // "0,0,10,10" read as one text
  clock.Sleep(16);
  route.Update();  // plans the first flock
  clock.Sleep(500);
  route.Update();
  ASSERT_EQ(route.LiveCount(), 3);
  for (const TMapBird& b : route.Birds) {
    if (!b.alive) continue;
    EXPECT_GE(b.x1, 0);
    EXPECT_LE(b.x1, 10);
    EXPECT_GE(b.x2, 1000);
    EXPECT_LE(b.x2, 1010);
    EXPECT_EQ(b.rotation, 15);
  }
  struct Row {
    float p, alpha;
  };
  for (const Row& r : {Row{0, 0}, Row{0.05f, 0.5f}, Row{0.5f, 1}, Row{0.95f, 0.5f}}) {
    TMapBird b;
    b.p = r.p;
    EXPECT_NEAR(b.Alpha(), r.alpha, 1e-5f) << r.p;
  }
  // Speed 0.01: a hundred frames there, then gone.
  for (int k = 0; k < 99; ++k) route.Update();
  EXPECT_EQ(route.LiveCount(), 3);
  route.Update();
  EXPECT_EQ(route.LiveCount(), 0);
}

TEST_F(MapAmbience, WaterfallEmitsItsDropsEachPeriod) {
  TMapWaterFall fall;
  fall.Load(BaseDir + "gfx/Map/WaterFall-1.txt");
  ASSERT_TRUE(fall.Package);
  EXPECT_EQ(fall.EmissionCount, 5);
  EXPECT_EQ(fall.Side, 1);
  for (int k = 0; k < 3; ++k) {
    fall.Update();
    clock.Sleep(100);
  }
  EXPECT_EQ(fall.Package->LiveCount(), 15);
  fall.Clear();
  EXPECT_EQ(fall.Package->LiveCount(), 0);
}

TEST_F(MapAmbience, ThePanoramaDrawsFrameAfterFrameWithoutItsPictures) {
  // The fixture has none of the panorama's pictures: the map draws what it has.
  TMap::Setup();
  TMap::SetupAmbience();
  ASSERT_EQ(TMap::SparkPoints.size(), 2u);
  EXPECT_EQ(TMap::SparkPoints[1].x, 30);
  EXPECT_EQ(TMap::SparkPoints[1].y, 40);
  TMap map;
  map.Objects.push_back(FindMapObject(105));  // a fountain
  map.Prepare();
  mapScreenCurrent = false;
  for (int k = 0; k < 600; ++k) Frame(map);
  EXPECT_EQ(TMap::CurrentMap, &map);
  EXPECT_GT(TMap::WaterLayer->LiveCount(), 0);
  EXPECT_GT(TMap::SparkLayer->LiveCount(), 0);
  EXPECT_GT(TMap::Clouds.LiveCount() + TMap::BirdRoutes[0].LiveCount(), 0);
  map.Prepare();
  EXPECT_EQ(TMap::WaterLayer->LiveCount(), 0);
  EXPECT_EQ(TMap::Clouds.LiveCount() + TMap::BirdRoutes[0].LiveCount(), 0);
  // The dark layer heads for its target at 0.0025 a frame.
  TMap::DarkAlpha = 0.4f;
  Frame(map);
  EXPECT_FLOAT_EQ(TMap::DarkAlpha, 0.4025f);
}
