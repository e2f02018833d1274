/*
 * Tests the particle pool, its emitters and presets, and the loading of the particle picture list.
 * The fixture installs a recording drawing layer and a virtual clock. It swaps the global picture
 * list for sixteen small pictures and restores both on teardown. A typical test emits particles
 * into a package, moves the game clock with At, then calls Update or draw and checks each
 * particle's channels or the recorded draws. Preset tests count the slots taken in the alpha and
 * light arrays and the picture indexes used. A derived fixture writes real PNG files to a
 * temporary folder and points BaseDir at it to test list parsing; a last test loads the game's own
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/TestFiles.h"
#include "data/TextUtil.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/ImageDecode.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullGraphics.h"

namespace {

// What the drawing layer was asked to draw, with the state it was drawn in.
struct Drawn {
  float x, y;
  plat::Blend blend;
  float alpha;
  plat::Color color;
  float sx, sy, rot;
};

// Blend, alpha, colour, scale and rotation are state held by the drawing layer, so each DrawImage
// call reads them back through the getters at that moment, recording what the particle set just
// before it drew.
class RecordingGraphics : public plat::NullGraphics {
 public:
  void DrawImage(const plat::Image&, float x, float y, int) override {
    float sx, sy;
    GetScale(sx, sy);
    // The braces follow the field order of Drawn: position, blend, alpha, colour, scale x and y,
    // rotation.
    drawn.push_back({x, y, GetBlend(), GetAlpha(), GetColor(), sx, sy, GetRotation()});
  }
  std::vector<Drawn> drawn;
};

// A virtual game clock starting at 0, a recording drawing layer and picture 0..15 present.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the graphics and clock slots are filled; the others stay null for these tests.
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    RestartClock();
    // ParticleImages is global, so the old list is kept and put back in TearDown, leaving later
    // tests unaffected.
    oldImages = ParticleImages;
    ParticleImages.clear();
    // Four by four RGBA pixels, all 255: 64 bytes shared by every picture.
    const std::vector<uint8_t> px(4 * 4 * 4, 255);
    // Sixteen pictures make indexes 0 to 15 resolve, which covers every picture the presets below
    // use; an index past the end, such as 99, has none.
    for (int k = 0; k < 16; ++k) {
      auto img = std::make_shared<TImg>();
      img->image = gfx.CreateImage(4, 4, px.data(), -1);
      ParticleImages.push_back(img);
    }
  }
  void TearDown() override {
    // The list is restored before the platform is uninstalled, while the graphics layer that made
    // the pictures is still installed.
    ParticleImages = oldImages;
    plat::Uninstall();
  }
  void RestartClock() {
    GameClock = TGameClock{};
    ASSERT_EQ(GameMilliSecs(), 0);  // the first read starts the clock at 0
  }
  // Moves the game clock to t milliseconds.
  void At(int t) {
    // The virtual clock is advanced by the gap between t and the game clock's total, so the next
    // GameMilliSecs reads exactly t; tests call At only with rising times.
    clock.Sleep(t - GameClock.total);
    ASSERT_EQ(GameMilliSecs(), t);
  }
  // A route particle with every channel 0 -> 1 (alpha, scale, rotation 0 -> 100, colour
  // 0 -> 200), x 0 -> 100 on a straight line, alive from now + delay for life ms.
  TParticle* Plain(TParticlePackage& pool, int delay = 0, int life = 1000, int blend = 4) {
    // The final -1 picks the straight-line route, the shape whose control points are ignored.
    return EmitRouteParticle(0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 200, 200, 200, 0, 1, 0, 1, 0,
                             1, 0, 100, blend, delay, life, &pool, -1);
  }

  plat::VirtualClock clock{1000};
  RecordingGraphics gfx;
  std::vector<TImgRef> oldImages;
};

TEST_F(ParticleTest, EachChannelEasesOnItsOwnFlag) {
  // Sine easing at half the life stands at sin 45 deg = 0.7071 of the way; without it 0.5.
  struct Case {
    const char* channel;
    std::function<void(TParticle&)> ease;
    std::function<float(const TParticle&)> read;  // as a fraction of the way
  };
  // Each reader scales its channel so that 1 is the end value: rotation and x are divided by their
  // end of 100, colour green by its end of 200.
  const std::vector<Case> cases = {
      {"alpha", &TParticle::SetAlphaSin, [](const TParticle& p) { return p.alpha; }},
      {"scale x", &TParticle::SetScaleXSin, [](const TParticle& p) { return p.sx; }},
      {"scale y", &TParticle::SetScaleYSin, [](const TParticle& p) { return p.sy; }},
      {"rotation", &TParticle::SetRotationSin, [](const TParticle& p) { return p.rotation / 100; }},
      {"route", &TParticle::SetRouteSin, [](const TParticle& p) { return p.x / 100; }},
      {"colour", &TParticle::SetColorSin,
       [](const TParticle& p) { return static_cast<float>(p.g) / 200; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // The clock restarts per case, so both particles start at 0 and 500 ms is exactly half their
    // 1000 ms life.
    RestartClock();
    auto pool = CreateParticlePackage(4);
    TParticle* eased = Plain(*pool);
    TParticle* plain = Plain(*pool);
    ASSERT_TRUE(eased && plain);
    // Only the first particle gets the easing flag; the second stays linear as the yardstick.
    c.ease(*eased);
    At(500);
    pool->Update(GameMilliSecs());
    // The 0.006 margin covers colour rounding: 0.7071 x 200 = 141.42 is held as 141, which reads
    // back as 0.705.
    EXPECT_NEAR(c.read(*eased), 0.7071f, 0.006f);  // colour is rounded to whole steps
    EXPECT_NEAR(c.read(*plain), 0.5f, 0.006f);
    int easedChannels = 0;
    // A linear channel reads 0.5 and an eased one 0.7071, so a 0.6 threshold counts exactly the
    // eased channels.
    for (const Case& other : cases) easedChannels += other.read(*eased) > 0.6f;
    EXPECT_EQ(easedChannels, 1) << "the flag eases its own channel alone";
  }
}

TEST_F(ParticleTest, OrbitChannelsEaseOnTheirFlags) {
  auto pool = CreateParticlePackage(2);
  TParticle* p = EmitOrbitParticle(0, 0, 0, 0, 0, 100, 0, 100, 0, 0, 90, 90, 0, 0, 0, 0, 0, 0, 1, 1,
                                   1, 1, 1, 1, 0, 0, 4, 0, 1000, pool.get(), nullptr, 0, 0, 0, 0, 0,
                                   /*distWidthSin*/ 1, 0, 0, 0);
  ASSERT_TRUE(p);
  At(500);
  pool->Update(500);
  // Width eases by sine from 0 to 100, giving 100 x sin 45 deg = 70.71 at half life, while height
  // runs linearly to 50.
  EXPECT_NEAR(p->width, 70.71f, 0.01f);
  EXPECT_NEAR(p->height, 50.0f, 1e-4f);
  EXPECT_NEAR(p->x, 70.71f, 0.01f);  // cos 0 x width
  EXPECT_NEAR(p->y, 50.0f, 1e-3f);   // sin 90 x height
}

TEST_F(ParticleTest, AlphaBackFadesInHoldsAndFadesOut) {
  auto pool = CreateParticlePackage(1);
  TParticle* p = EmitFadingCurveParticle(0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 1, 1, 1, 4, 0, 1000,
                                         pool.get());
  ASSERT_TRUE(p);
  // The fading-curve emitter turns on the back-and-forth alpha shape by itself.
  ASSERT_EQ(p->isAlphaBack, 1);
  // Alpha rises over the first quarter of the life, holds, then falls over the last quarter: 875
  // ms lies halfway down, and 999 ms leaves (1000 - 999) / 250 = 0.004.
  const std::vector<std::pair<int, float>> shape = {
      {0, 0}, {125, 0.5f}, {250, 1}, {500, 1}, {749, 1}, {875, 0.5f}, {999, 0.004f}, {1000, 0}};
  for (auto [t, alpha] : shape) {
    At(t);
    pool->Update(t);
    EXPECT_NEAR(p->alpha, alpha, 1e-3f) << "at " << t;
  }
}

TEST_F(ParticleTest, RouteShapesUseTheControlPointsTheyName) {
  // From (0, 0) to (100, 0), controls (0, 100) and (100, 100); read at half the life.
  struct Case {
    int bothPoints;
    float x, y;
  };
  const Case cases[] = {
      {-1, 50, 0},  // a line ignores both control points
      {0, 25, 50},  // quadratic through the first: 2 x 0.5 x 0.5 x (0, 100) + 0.25 x (100, 0)
      {1, 50, 75},  // cubic through both: 3/8 x 100 + 3/8 x 100 in y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bothPoints);
    // Restarting per case keeps 500 ms at half the life of each new particle.
    RestartClock();
    auto pool = CreateParticlePackage(1);
    TParticle* p = EmitRouteParticle(0, 0, 0, 0, 100, 0, 0, 100, 100, 100, 0, 0, 0, 0, 0, 0, 1, 1,
                                     1, 1, 1, 1, 0, 0, 4, 0, 1000, pool.get(), c.bothPoints);
    ASSERT_TRUE(p);
    At(500);
    pool->Update(500);
    EXPECT_NEAR(p->x, c.x, 1e-3f);
    EXPECT_NEAR(p->y, c.y, 1e-3f);
    // At the last millisecond every route, whichever shape it takes, must stand on its end point.
    At(1000);
    pool->Update(1000);
    EXPECT_NEAR(p->x, 100, 1e-3f) << "every shape ends on its end point";
    EXPECT_NEAR(p->y, 0, 1e-3f);
  }
}

TEST_F(ParticleTest, OrbitWithGrowingAnglesTracesACircle) {
  auto pool = CreateParticlePackage(1);
  // Centre (200, 100), radius 50 on both axes, angle 0 to 360 over 1000 ms.
  TParticle* p = EmitOrbitParticle(0, 0, 200, 100, 50, 50, 50, 50, 0, 360, 0, 360, 0, 0, 0, 0, 0, 0,
                                   1, 1, 1, 1, 1, 1, 0, 0, 4, 0, 1000, pool.get());
  ASSERT_TRUE(p);
  // y grows downward, so a quarter turn lies below the centre.
  const std::vector<std::tuple<int, float, float>> path = {
      {0, 250, 100}, {250, 200, 150}, {500, 150, 100}, {750, 200, 50}, {999, 250, 99.7f}};
  for (auto [t, x, y] : path) {
    At(t);
    pool->Update(t);
    EXPECT_NEAR(p->x, x, 0.02f) << "at " << t;
    EXPECT_NEAR(p->y, y, 0.02f) << "at " << t;
    // Besides the sampled points, every sample must stay on the radius.
    EXPECT_NEAR(std::hypot(p->x - 200, p->y - 100), 50, 1e-3f);
  }
}

TEST_F(ParticleTest, DelayedParticleIsNeitherDrawnNorCountedUntilItsTime) {
  auto pool = CreateParticlePackage(4);
  Plain(*pool, 200, 1000);
  Plain(*pool, 0, 1000);
  At(100);
  // Counter counts the particles handled in this pass, not a running total: only the undelayed one
  // at 100 ms.
  pool->draw();
  EXPECT_EQ(pool->Counter, 1);
  EXPECT_EQ(gfx.drawn.size(), 1u);
  At(200);
  // At 200 ms the delayed particle starts, and Counter holds 2 for this pass alone.
  pool->draw();
  EXPECT_EQ(pool->Counter, 2);
}

TEST_F(ParticleTest, DyingParticleIsDrawnOnceAtItsEndValuesThenFreed) {
  auto pool = CreateParticlePackage(2);
  Plain(*pool, 0, 1000);
  At(400);
  pool->draw();
  // Not drawn for a while: the clock, not the frame count, says where it is.
  At(5000);
  pool->draw();
  // One draw at 400 ms and one at 5000 ms; the late one shows the end values, alpha 1, x 100 and
  // red 200, not where the frame count would put it.
  ASSERT_EQ(gfx.drawn.size(), 2u);
  EXPECT_FLOAT_EQ(gfx.drawn[1].alpha, 1.0f);
  EXPECT_FLOAT_EQ(gfx.drawn[1].x, 100.0f);
  EXPECT_EQ(gfx.drawn[1].color.r, 200);
  // The particle is freed in the same draw that showed it last, so the next pass counts none.
  EXPECT_EQ(pool->LiveCount(), 0);
  pool->draw();
  EXPECT_EQ(pool->Counter, 0);
}

TEST_F(ParticleTest, DrawPutsAlphaBlendedUnderLightWithThePoolsAlphaAndOffset) {
  auto pool = CreateParticlePackage(4);
  Plain(*pool, 0, 1000, 4);
  Plain(*pool, 0, 1000, 3);
  pool->PackageAlpha = 0.5f;
  pool->Ax = 10;
  pool->Ay = -20;
  At(500);
  pool->draw();
  ASSERT_EQ(gfx.drawn.size(), 2u);
  // The alpha-blended particle was emitted second yet drawn first: the alpha array is drawn before
  // the light array.
  EXPECT_EQ(gfx.drawn[0].blend, plat::Blend::Alpha);
  EXPECT_EQ(gfx.drawn[1].blend, plat::Blend::Light);
  for (const Drawn& d : gfx.drawn) {
    // The particle's 0.5 at half life times the pool's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(d.alpha, 0.25f);
    // x is 50 at half life plus the pool's Ax of 10; y is 0 plus Ay of -20.
    EXPECT_FLOAT_EQ(d.x, 60.0f);
    EXPECT_FLOAT_EQ(d.y, -20.0f);
    EXPECT_FLOAT_EQ(d.sx, 0.5f);
    EXPECT_FLOAT_EQ(d.rot, 50.0f);
    EXPECT_EQ(d.color.g, 100);
  }
}

TEST_F(ParticleTest, ParticleWithoutAPictureLivesOutItsTimeUnseen) {
  auto pool = CreateParticlePackage(1);
  TParticle* p = Plain(*pool);
  // Picture 99 lies outside the sixteen loaded, so the particle is skipped by drawing but still
  // counted live.
  p->n = 99;
  At(500);
  pool->draw();
  EXPECT_TRUE(gfx.drawn.empty());
  EXPECT_EQ(pool->LiveCount(), 1);
}

TEST_F(ParticleTest, FullArrayDropsOnlyEmissionsOfItsBlend) {
  // A capacity of 3 gives each blend array three slots of its own, so the light array can be full
  // while the alpha one is empty.
  auto pool = CreateParticlePackage(3);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(Plain(*pool, 0, 1000, 4));
  EXPECT_EQ(Plain(*pool, 0, 1000, 4), nullptr);
  TParticle* alpha = Plain(*pool, 0, 1000, 3);
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->blend, 3);
  EXPECT_EQ(alpha, &pool->alphaBlend_particles[0]);
  EXPECT_EQ(Plain(*pool, 0, 1000, 2), nullptr) << "only blends 3 and 4 are pooled";
  // Asking for any blend other than 3 or 4 yields no slot.
  EXPECT_EQ(pool->GetMyFreeParticle(5), nullptr);
  // Three light particles plus the one alpha particle.
  EXPECT_EQ(pool->LiveCount(), 4);
}

TEST_F(ParticleTest, EmissionTakesTheFirstFreeSlot) {
  auto pool = CreateParticlePackage(8);
  Plain(*pool, 0, 1000);
  Plain(*pool, 0, 300);
  Plain(*pool, 0, 1000);
  At(400);
  // The 300 ms particle in slot 1 has ended by 400 ms and its slot is freed.
  pool->Update(400);  // slot 1 dies
  TParticle* next = Plain(*pool);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->myPackageIndex, 1);
  // Slots 0, 1 and 2 are now taken, so the next free one is 3.
  EXPECT_EQ(Plain(*pool)->myPackageIndex, 3);
  pool->Clear();
  EXPECT_EQ(pool->LiveCount(), 0);
  EXPECT_EQ(Plain(*pool)->myPackageIndex, 0) << "after Clear the first slot again";
  pool->draw();
  EXPECT_EQ(pool->Counter, 1) << "cleared particles are gone at once";
}

TEST_F(ParticleTest, HighSlotsKeepRunningWhenTheLowOnesFree) {
  // The walk stops at the highest taken slot; it must follow that slot as it moves.
  auto pool = CreateParticlePackage(100);
  // Fifty short particles fill slots 0 to 49; the long one lands in slot 50.
  for (int k = 0; k < 50; ++k) Plain(*pool, 0, 200);
  TParticle* last = Plain(*pool, 0, 2000);
  At(500);
  // Update returns 51 here: the fifty ending in this pass plus the survivor; the next pass returns
  // only 1.
  EXPECT_EQ(pool->Update(500), 51);
  EXPECT_EQ(pool->LiveCount(), 1);
  // 500 ms of a 2000 ms life is a quarter of the way to x 100.
  EXPECT_NEAR(last->x, 25, 1e-3f);
  At(1000);
  EXPECT_EQ(pool->Update(1000), 1);
  EXPECT_NEAR(last->x, 50, 1e-3f);
  // Destroying slot 50 leaves no slot taken, so the fresh particle goes back to slot 0 and the
  // walk must still reach it.
  last->destroy();
  TParticle* fresh = Plain(*pool, 0, 1000);
  EXPECT_EQ(fresh->myPackageIndex, 0);
  At(1500);
  EXPECT_EQ(pool->Update(1500), 1);
  // The fresh particle began at 1000 ms with a 1000 ms life, so at 1500 ms it is halfway, at x 50.
  EXPECT_NEAR(fresh->x, 50, 1e-3f);
}

TEST_F(ParticleTest, MoveInTimeShiftsByWholeLives) {
  auto pool = CreateParticlePackage(1);
  TParticle* p = Plain(*pool, 100, 400);
  // The shift is the fraction times the life: 0.5 x 400 = 200 ms, moving start 100 to 300 and end
  // 500 to 700.
  pool->MoveInTime(0.5f);
  EXPECT_EQ(p->startTime, 300);
  EXPECT_EQ(p->endTime, 700);
}

TEST_F(ParticleTest, SubParticleTakesOverTheSlotOfItsParent) {
  auto pool = CreateParticlePackage(4);
  // The leading 1 makes this a sub-particle: delay 50 ms, life 100 ms, x 500 to 600.
  TParticle* sub = EmitRouteParticle(1, 0, 500, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,
                                     1, 1, 0, 0, 4, 50, 100, pool.get(), -1);
  ASSERT_TRUE(sub);
  EXPECT_EQ(pool->LiveCount(), 0) << "a sub-particle waits outside the arrays";
  TParticle* parent = EmitRouteParticle(0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1,
                                        1, 1, 1, 0, 0, 4, 0, 200, pool.get(), -1, sub);
  ASSERT_TRUE(parent);
  // Handing the sub-particle to a parent takes it off the pending list.
  EXPECT_TRUE(pool->pendingSubParts.empty());
  TParticle* other = Plain(*pool, 0, 5000);  // slot 1
  At(200);
  pool->Update(200);  // the parent dies; its sub-particle starts 50 ms later in slot 0
  TParticle& slot0 = pool->lightBlend_particles[0];
  EXPECT_EQ(slot0.isOnUse, 1);
  // Start 200 + 50 = 250, end 250 + 100 = 350.
  EXPECT_EQ(slot0.startTime, 250);
  EXPECT_EQ(slot0.endTime, 350);
  At(300);
  pool->Update(300);
  // At 300 ms the sub-particle is halfway: 500 + 0.5 x 100 = 550.
  EXPECT_NEAR(slot0.x, 550, 1e-3f);
  EXPECT_EQ(other->isOnUse, 1);
  At(400);
  pool->Update(400);
  // By 400 ms the sub-particle ended at 350 ms, leaving only the 5000 ms particle.
  EXPECT_EQ(pool->LiveCount(), 1);
}

TEST_F(ParticleTest, SubParticleOfTheOtherBlendTakesAFreeSlotOfItsOwnArray) {
  auto pool = CreateParticlePackage(2);
  // With a capacity of 2 per array, this leaves alpha slot 1 as the only free alpha slot.
  Plain(*pool, 0, 5000, 3);  // alpha slot 0 stays busy
  TParticle* sub = EmitRouteParticle(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                     1, 0, 0, 3, 0, 1000, pool.get(), -1);
  TParticle* parent = EmitRouteParticle(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,
                                        1, 1, 0, 0, 4, 0, 100, pool.get(), -1, sub);
  ASSERT_TRUE(parent);
  TParticle* beside = Plain(*pool, 0, 100, 4);  // light slot 1, ends in the same pass
  At(100);
  pool->Update(100);
  EXPECT_EQ(beside->isOnUse, 0) << "the walk goes on past the slot that handed over";
  EXPECT_EQ(pool->alphaBlend_particles[0].endTime, 5000) << "the busy slot is left alone";
  EXPECT_EQ(pool->alphaBlend_particles[1].isOnUse, 1);
  // The sub-particle, blend 3, took alpha slot 1 and runs from the parent's end at 100 ms for 1000
  // ms.
  EXPECT_EQ(pool->alphaBlend_particles[1].endTime, 1100);
}

TEST_F(ParticleTest, DefaultPoolServesEmittersAndDrawsGivenNoPool) {
  // The default pool is global, so it is emptied before and after to keep other tests out of its
  // count.
  ClearParticles();
  TParticle* p = EmitLineParticle(0, 0, 0, 10, 0, 255, 255, 255, 1, 0, 1, 1, 4, 0, 100);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->package, &DefaultParticlePackage());
  EXPECT_EQ(DefaultParticlePackage().Max_Particles, 1500);
  DrawParticles();
  EXPECT_EQ(DefaultParticlePackage().Counter, 1);
  ClearParticles();
  EXPECT_EQ(DefaultParticlePackage().LiveCount(), 0);
}

// ------------------------------------------------------------------------------ presets

// Particles taken per array and the pictures used, after one preset on a fresh pool.
struct Emitted {
  int alpha = 0, light = 0;
  std::map<int, int> pictures;
};

// Walks both arrays, counting each taken slot and tallying its picture index n.
Emitted Count(const TParticlePackage& pool) {
  Emitted e;
  for (const TParticle& p : pool.alphaBlend_particles) {
    if (p.isOnUse) ++e.alpha, ++e.pictures[p.n];
  }
  for (const TParticle& p : pool.lightBlend_particles) {
    if (p.isOnUse) ++e.light, ++e.pictures[p.n];
  }
  return e;
}

TEST_F(ParticleTest, RingBurstEmitsOneRayPerStep) {
  // Rays are the whole steps in 360 deg: 360 / 25 = 14.4 gives 14; a step of 0 gives none.
  const std::vector<std::pair<int, int>> cases = {{25, 14}, {180, 2}, {10, 36}, {360, 1}, {0, 0}};
  for (auto [step, rays] : cases) {
    for (bool staggered : {false, true}) {
      SCOPED_TRACE(testing::Message() << "step " << step << (staggered ? " staggered" : ""));
      auto pool = CreateParticlePackage(100);
      (staggered ? EmitStaggeredRingBurst : EmitRingBurst)(50, 50, 64, 0, 600, step, 0, 255, 0, 1,
                                                           pool.get());
      Emitted e = Count(*pool);
      EXPECT_EQ(e.light, rays);
      EXPECT_EQ(e.alpha, 0);
      int maxDelay = 0;
      for (const TParticle& p : pool->lightBlend_particles) {
        if (p.isOnUse) maxDelay = std::max(maxDelay, p.startTime);
      }
      // The staggered burst spreads its start times over at most 200 ms; the plain one starts all
      // at once.
      EXPECT_LE(maxDelay, staggered ? 200 : 0);
    }
  }
}

TEST_F(ParticleTest, RingBurstRaysFlyOutAlongTheirAngles) {
  auto pool = CreateParticlePackage(8);
  // A step of 90 makes four rays at 0, 90, 180 and 270 deg, each travelling 40 from (100, 100).
  EmitRingBurst(100, 100, 40, 0, 1000, 90, 255, 150, 50, 2, pool.get());
  At(1000);
  pool->Update(1000);
  // y grows downward, so the 90 deg ray ends below the centre at (100, 140).
  const float ends[4][2] = {{140, 100}, {100, 140}, {60, 100}, {100, 60}};
  for (int k = 0; k < 4; ++k) {
    const TParticle& p = pool->lightBlend_particles[static_cast<size_t>(k)];
    EXPECT_NEAR(p.x, ends[k][0], 1e-3f);
    EXPECT_NEAR(p.y, ends[k][1], 1e-3f);
    // Each ray's rotation is its angle less 90 deg.
    EXPECT_FLOAT_EQ(p.rotation, 90.0f * static_cast<float>(k) - 90);
    EXPECT_FLOAT_EQ(p.sy, 12.0f);
    EXPECT_EQ(p.n, 7);
  }
}

TEST_F(ParticleTest, PresetsEmitTheirPatterns) {
  struct Case {
    const char* name;
    std::function<void(TParticlePackage*)> emit;
    int alpha, light;
    // The set is an allowance, not a demand: a preset may leave some of its pictures unused.
    std::vector<int> pictures;  // every picture used lies in this set
  };
  const std::vector<Case> cases = {
      {"monster death",
       [](TParticlePackage* p) { EmitMonsterDeath(0, 0, p); },
       161,
       2 * (180 + 90 + 60) + 2,
       {7, 8, 9, 10, 11}},
      {"gather burst", [](TParticlePackage* p) { EmitGatherBurst(0, 0, 1, 2, 3, p); }, 0, 72, {7}},
      {"star burst", [](TParticlePackage* p) { EmitStarBurst(0, 0, p); }, 100, 100, {13}},
      {"rising sparkle", [](TParticlePackage* p) { EmitRisingSparkle(0, 0, p); }, 0, 2, {12}},
      {"appear sparkle", [](TParticlePackage* p) { EmitAppearSparkle(0, 0, p); }, 0, 2, {12}},
      {"vanish sparkle", [](TParticlePackage* p) { EmitVanishSparkle(0, 0, p); }, 0, 2, {12}},
      {"chip spark",
       [](TParticlePackage* p) { EmitChipSpark(0, 0, 16, 500, 0, p); },
       0,
       2,
       {5, 12}},
      {"hammer", [](TParticlePackage* p) { EmitHammerSpark(0, 0, 16, 500, 0, p); }, 0, 2, {5, 12}},
      {"potion", [](TParticlePackage* p) { EmitPotionSpark(0, 0, 16, 500, 0, p); }, 0, 2, {5, 12}},
      {"book", [](TParticlePackage* p) { EmitBookSpark(0, 0, 16, 500, 0, p); }, 0, 2, {5, 12}},
      {"cross fire",
       [](TParticlePackage* p) { EmitCrossFire(0, 0, 90, 200, 500, 64, 200, p); },
       0,
       64,
       {9}},
      {"bomb trail", [](TParticlePackage* p) { EmitBombTrail(0, 0, 1, 0, 500, p); }, 0, 1, {9, 10}},
      {"water", [](TParticlePackage* p) { EmitWaterSparkle(0, 0, 0, 500, p); }, 0, 1, {3}},
      {"falling drops",
       [](TParticlePackage* p) {
         EmitFallingDropSmall(0, 0, 0, 50, 0, 500, p);
         EmitFallingDropLarge(0, 0, 0, 50, 0, 500, p);
       },
       0,
       2,
       {3}},
      {"curved drops",
       [](TParticlePackage* p) {
         EmitCurvedDropSmall(0, 0, 9, 9, 1, 1, 2, 2, 0, 500, p);
         EmitCurvedDropLarge(0, 0, 9, 9, 1, 1, 2, 2, 0, 500, p);
       },
       0,
       2,
       {3}},
      {"fountain",
       [](TParticlePackage* p) { EmitFountainDrop(0, 0, 32, 8, 0, 250, p); },
       0,
       1,
       {3}},
      {"flame", [](TParticlePackage* p) { EmitFlame(0, 0, 2000, 0.3f, p); }, 0, 1, {9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A pool of 1000 per array leaves room for the largest preset, so no emission is dropped.
    auto pool = CreateParticlePackage(1000);
    c.emit(pool.get());
    Emitted e = Count(*pool);
    EXPECT_EQ(e.alpha, c.alpha);
    EXPECT_EQ(e.light, c.light);
    for (auto [n, count] : e.pictures) {
      EXPECT_NE(std::find(c.pictures.begin(), c.pictures.end(), n), c.pictures.end())
          << "picture " << n;
    }
  }
}

TEST_F(ParticleTest, PresetsDrawOnlyFromTheLooksStream) {
  // plat::Random is copied by value, so the copy replays the game's stream from this point.
  const plat::Random rulesBefore = plat::Rules();
  auto pool = CreateParticlePackage(1000);
  EmitMonsterDeath(0, 0, pool.get());
  EmitCrossFire(0, 0, 0, 100, 500, 64, 200, pool.get());
  plat::Random expected = rulesBefore;
  // If the presets had drawn from Rules, its next value would differ from the untouched copy's.
  EXPECT_EQ(plat::Rules().NextU32(), expected.NextU32()) << "the game's dice were not touched";
}

TEST_F(ParticleTest, PresetsGivenNoPoolUseTheDefaultOne) {
  ClearParticles();
  EmitChipSpark(0, 0, 16, 500, 0);
  // The chip spark emits two particles, both into the default pool.
  EXPECT_EQ(DefaultParticlePackage().LiveCount(), 2);
  ClearParticles();
}

TEST_F(ParticleTest, SparklesFadeInAndOutAndSkipADroppedGlow) {
  // With one slot per array, only one of the sparkle's glows finds a slot and the other is dropped
  // without failing the emission.
  auto pool = CreateParticlePackage(1);  // room for one glow of the two
  EmitAppearSparkle(10, 100, pool.get());
  const TParticle& glow = pool->lightBlend_particles[0];
  ASSERT_EQ(glow.isOnUse, 1);
  EXPECT_EQ(glow.isAlphaBack, 1);
  EXPECT_FLOAT_EQ(glow.a2, 0.5f);
  EXPECT_EQ(glow.g1, 255);
  EXPECT_FLOAT_EQ(glow.y2, 76.0f);
}

TEST_F(ParticleTest, CrossFireFlamesEndAlongTheirArm) {
  auto pool = CreateParticlePackage(64);
  EmitCrossFire(0, 0, 90, 200, 500, 64, 200, pool.get());
  for (const TParticle& p : pool->lightBlend_particles) {
    ASSERT_EQ(p.isOnUse, 1);
    // Each flame runs straight down its arm: x barely moves while y covers between 85 % and all of
    // the 200 length.
    EXPECT_NEAR(p.x2 - p.x1, 0, 1.01f);
    EXPECT_GE(p.y2 - p.y1, 200 * 0.85f - 1);
    EXPECT_LE(p.y2 - p.y1, 201);
    EXPECT_EQ(p.isUsingBothPoints, 1);
    EXPECT_EQ(p.isAlphaSin, 1);
    // The two control points lie on opposite sides of the way.
    EXPECT_LT((p.mx1 - p.x1) * (p.mx2 - p.x1), 0);
  }
}

// ------------------------------------------------------------------------- picture list

class ParticleListTest : public ParticleTest {
 protected:
  // Three PNG files, 8, 16 and 32 pixels wide, are written to a temporary folder that BaseDir
  // points at during the test.
  void SetUp() override {
    ParticleTest::SetUp();
    oldBase = BaseDir;
    BaseDir = dir.Path() + "/";
    for (const char* name : {"a.png", "b.png", "c.png"}) {
      const int w = name[0] == 'a' ? 8 : name[0] == 'b' ? 16 : 32;
      // Square pictures of w x w RGBA pixels, each byte 200.
      std::vector<uint8_t> px(static_cast<size_t>(w * w * 4), 200);
      ASSERT_TRUE(plat::WritePng(dir.File(name), w, w, px.data(), nullptr));
    }
  }
  void TearDown() override {
    // BaseDir is put back before the base teardown restores the picture list.
    BaseDir = oldBase;
    ParticleTest::TearDown();
  }
  // Reads the width of each loaded picture, in list order.
  std::vector<float> Widths() {
    std::vector<float> w;
    for (const TImgRef& img : ParticleImages) w.push_back(GetImgWidth(img.get()));
    return w;
  }
  TempDir dir;
  std::string oldBase;
};

TEST_F(ParticleListTest, ListLinesBecomeCentreHandledPicturesInOrder) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<float> widths;
  };
  const std::vector<Case> cases = {
      {"final line feed", "a.png\nb.png\nc.png\n", {8, 16, 32}},
      {"no final line feed", "a.png\nb.png\nc.png", {8, 16, 32}},
      {"CR LF and blanks", "a.png\r\n  b.png \r\nc.png\r\n", {8, 16, 32}},
      {"missing picture moves the rest down", "a.png\nnone.png\nc.png\n", {8, 32}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is written as List.txt but loaded below as list.txt.
    WriteBytes(dir.File("List.txt"), c.text);
    EXPECT_EQ(LoadParticleImages("list.txt"), static_cast<int>(c.widths.size()))
        << "the list name is matched without regard to case";
    // A line naming a missing file is skipped, so later pictures take lower indexes.
    EXPECT_EQ(Widths(), c.widths);
    for (const TImgRef& img : ParticleImages) {
      ASSERT_TRUE(img->image);
      // Each loaded picture is handled at its centre: an 8-pixel picture at 4, 4.
      EXPECT_FLOAT_EQ(img->image->handleX, img->w / 2);
      EXPECT_FLOAT_EQ(img->image->handleY, img->h / 2);
    }
  }
}

TEST_F(ParticleListTest, MissingListLeavesNoPictures) {
  EXPECT_EQ(LoadParticleImages("nothing.txt"), 0);
  // The pictures set up by the base fixture are gone too: a failed load leaves an empty list.
  EXPECT_TRUE(ParticleImages.empty());
}

TEST(ParticleGameListTest, GameListNamesAtLeastSixteenPicturesAndEveryOneLoads) {
  // The list is committed, the pictures are baked: a picture renamed on one side only
  // would shift every index after it.
  const std::string oldBase = BaseDir;
  const std::vector<TImgRef> oldImages = ParticleImages;
  // BaseDir now points at the game's data folder, so the committed list and pictures are read.
  BaseDir = std::string(AVALORN_SOURCE_DIR) + "/Game/";
  std::string text;
  ASSERT_TRUE(plat::ReadText(BaseDir + "gfx/Effects/Particles/ParticlesList.txt", &text));
  // One entry per line-feed-terminated line; every line must name a picture that loads, so the
  // loaded count equals the line count.
  const auto lines = SplitTerminated(text, '\n');
  EXPECT_GE(lines.size(), 16u);
  EXPECT_EQ(LoadParticleImages("gfx/Effects/Particles/ParticlesList.txt"),
            static_cast<int>(lines.size()));
  // Both globals are restored for the tests that follow.
  BaseDir = oldBase;
  ParticleImages = oldImages;
}

}  // namespace
