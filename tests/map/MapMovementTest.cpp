// Moving the panorama: the centring glide, the player's scrolling and the auto-pan
// behind other screens.

#include <cmath>

#include "MapTestUtil.h"

using MapMovement = MapTest;

TEST_F(MapMovement, CenteringGlidesToTheClampedTargetAndStops) {
  struct Row {
    float startMx;
    float centreOn;
    float target;
  };
  // Each target is 512 minus the centre, held between the ends: 512 - 1200 = -688, while 512 -
  // 2000 = -1488 stops at kMapRightMx.
  const Row rows[] = {
      {-500, 100, kMapLeftMx},    // 512 - 100 = 412, past the left end
      {-171, 2000, kMapRightMx},  // past the right end
      {-171, 1200, -688},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.centreOn);
    TMap map;
    map.Mx = r.startMx;
    map.CenterAt(r.centreOn);
    EXPECT_EQ(map.dmX, r.target);
    float last = map.Mx;
    int frames = 0;
    // The glide is over once dmX goes back to kMapNoCentring; the 1000-frame cap turns a glide
    // that never ends into a failure rather than a hang.
    while (map.dmX != kMapNoCentring && frames < 1000) {
      map.Update();
      ++frames;
      EXPECT_GE(map.Mx, kMapRightMx);
      EXPECT_LE(map.Mx, kMapLeftMx);
      // Never back the other way.
      EXPECT_GE((map.Mx - last) * (r.target - r.startMx), 0);
      last = map.Mx;
    }
    EXPECT_NEAR(frames, 100, 1);  // 0.01 a frame
    EXPECT_FLOAT_EQ(map.Mx, r.target);
  }
}

TEST_F(MapMovement, ScrollStaysWithinTheEnds) {
  struct Row {
    float delta;
    float dx;
    int frames;
    float endMx;
  };
  // Each Scroll call moves Mx by dx times the frame delta: 10 calls of -8 at 2.5 give -200, so
  // -171 becomes -371, while 100 calls of -8 stop at the right end.
  const Row rows[] = {
      {1, -8, 100, kMapRightMx}, {1, 8, 10, kMapLeftMx},     {2.5f, -8, 10, -371},
      {1, 1e9f, 1, kMapLeftMx},  {1, -1e9f, 1, kMapRightMx},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dx << " x " << r.frames);
    TMap map;
    SetFrameDelta(r.delta);
    for (int k = 0; k < r.frames; ++k) {
      map.Scroll(r.dx);
      EXPECT_GE(map.Mx, kMapRightMx);
      EXPECT_LE(map.Mx, kMapLeftMx);
    }
    EXPECT_FLOAT_EQ(map.Mx, r.endMx);
  }
}

// CenterAt(1500) aims past the right end; thirty frames later the scroll cancels that glide.
TEST_F(MapMovement, AScrollDuringAGlideEndsTheGlideWhereTheScrollLeftIt) {
  TMap map;
  map.CenterAt(1500);
  for (int k = 0; k < 30; ++k) map.Update();
  map.Scroll(8);
  const float left = map.Mx;
  for (int k = 0; k < 100; ++k) {
    map.Update();
    ASSERT_FLOAT_EQ(map.Mx, left) << "frame " << k;
  }
}

TEST_F(MapMovement, AutoPanRunsOnlyBehindOtherScreens) {
  TMap map;
  mapScreenCurrent = true;
  for (int k = 0; k < 100; ++k) Frame(map);
  EXPECT_EQ(map.Mx, kMapLeftMx);

  mapScreenCurrent = false;
  Frame(map);
  // One frame off the map screen pans 0.35 to the left.
  EXPECT_FLOAT_EQ(map.Mx, kMapLeftMx - 0.35f);
  // Right end, a rest of 3 s, then back.
  int frames = 1;
  while (map.Mx > kMapRightMx && frames < 5000) {
    Frame(map);
    ++frames;
  }
  // The trip from -171 to -853 at 0.35 a frame takes about 1949 frames.
  EXPECT_NEAR(frames, (853 - 171) / 0.35f, 2);
  const int arrived = Now();
  while (map.Mx == kMapRightMx && Now() < arrived + 10000) Frame(map);
  EXPECT_GE(Now(), arrived + 3000);
  // The rest of 3000 ms may run up to three 16 ms frames over.
  EXPECT_LE(Now(), arrived + 3000 + 3 * 16);
  EXPECT_GT(map.Mx, kMapRightMx);

  // A scroll on the map screen holds the pan for 3 s.
  mapScreenCurrent = true;
  // Even a scroll of zero counts, pushing AutoTime ahead of the clock.
  map.Scroll(0);
  mapScreenCurrent = false;
  const float held = map.Mx;
  Frame(map);
  EXPECT_LT(Now(), map.AutoTime);
  Frame(map);
  EXPECT_EQ(map.Mx, held);
}
