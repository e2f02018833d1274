// Lightning bolts: their shape, their reveal and erase, what they strike and when, the
// level screen's bolt list and the bounded chain of strikes.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "data/Approach.h"
#include "data/GameClock.h"
#include "effects/Lightning.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullGraphics.h"

namespace {

constexpr int kFrameMs = 16;

// Counts the cap and body pictures drawn (told apart by their width: the body is a slice).
class BoltRecorder : public plat::NullGraphics {
 public:
  void DrawImage(const plat::Image& img, float x, float y, int) override {
    float sx, sy;
    GetScale(sx, sy);
    (img.width == 1 ? bodies : caps).push_back({x, y, sx, sy, GetRotation(), GetBlend()});
  }
  struct Draw {
    float x, y, sx, sy, rot;
    plat::Blend blend;
  };
  std::vector<Draw> caps, bodies;
  void Forget() {
    caps.clear();
    bodies.clear();
  }
};

// A virtual game clock at 0, Delta 1.
class Lightning : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, nullptr, nullptr, &clock);
    GameClock = TGameClock{};
    ASSERT_EQ(GameMilliSecs(), 0);
    SetFrameDelta(1.0f);
    plat::Looks().Seed(11);
  }
  void TearDown() override { plat::Uninstall(); }

  plat::VirtualClock clock{1000};
  BoltRecorder gfx;
};

// How far p lies from the line through a and b, and where along it (0 at a, 1 at b).
std::pair<float, float> SideAndPos(TLGVector p, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float len = std::hypot(dx, dy);
  const float along = ((p.x - ax) * dx + (p.y - ay) * dy) / len;
  const float side = ((p.x - ax) * dy - (p.y - ay) * dx) / len;
  return {std::abs(side), along / len};
}

TEST_F(Lightning, BoltsAreJoinedLinesThatLandExactlyOnTheirEnds) {
  struct Row {
    float x1, y1, x2, y2;
    size_t lines;  // one per 10 px of length, and the last
  };
  const Row kRows[] = {
      {10, 10, 10, 10, 1},          // no length
      {0, 0, 6, 8, 2},              // 10 px exactly: one position, two lines
      {0.4f, 0.6f, 5.7f, 3.2f, 1},  // under 10 px: one line, ends rounded
      {100, 100, 109, 100, 1},
      {0, 0, 10, 1, 2},
      {50, 400, 350, 400, 31},
      {900, 100, 300, 580, 77},  // up-left to down-right, 768 px
      {0, 0, -200, -150, 26},
  };
  for (const Row& r : kRows) {
    for (int seed = 0; seed < 40; ++seed) {
      SCOPED_TRACE(testing::Message()
                   << r.x1 << "," << r.y1 << " -> " << r.x2 << "," << r.y2 << " seed " << seed);
      plat::Looks().Seed(static_cast<uint64_t>(seed));
      TLightningBolt bolt;
      bolt.Create(r.x1, r.y1, r.x2, r.y2, 0.2f, 255, 255, 0, 100, 0);
      // The first build and a rebuild keep the same shape rules.
      for (int build = 0; build < 2; ++build) {
        ASSERT_EQ(bolt.lines.size(), r.lines);
        EXPECT_EQ(bolt.lines.front().p1.x, std::round(r.x1));
        EXPECT_EQ(bolt.lines.front().p1.y, std::round(r.y1));
        EXPECT_EQ(bolt.lines.back().p2.x, std::round(r.x2));
        EXPECT_EQ(bolt.lines.back().p2.y, std::round(r.y2));
        for (size_t i = 1; i < bolt.lines.size(); ++i) {
          EXPECT_EQ(bolt.lines[i].p1.x, bolt.lines[i - 1].p2.x);
          EXPECT_EQ(bolt.lines[i].p1.y, bolt.lines[i - 1].p2.y);
        }
        const float length = std::hypot(r.x2 - r.x1, r.y2 - r.y1);
        if (length >= 100) {
          // The joints sway to the side, less and less over the last 5 %.
          for (size_t i = 0; i + 1 < bolt.lines.size(); ++i) {
            auto [side, pos] = SideAndPos(bolt.lines[i].p2, r.x1, r.y1, r.x2, r.y2);
            const float envelope = pos > 0.95f ? 20 * (1 - std::min(pos, 1.0f)) : 1;
            EXPECT_LE(side, 240 * envelope + 1.5f) << "joint " << i << " at " << pos;
          }
        }
        for (const TLGLine& l : bolt.lines) {
          EXPECT_GE(l.thick, 0.1f);
          EXPECT_LE(l.thick, 0.3f);
          EXPECT_NEAR(l.odl, std::hypot(l.p2.x - l.p1.x, l.p2.y - l.p1.y), 1e-3);
        }
        bolt.RandomizeMe();
      }
    }
  }
}

// A bolt rebuilt every 40 ms flickers in place: new joints, the same storage.
TEST_F(Lightning, RebuildsEveryFortyMsReusingItsLines) {
  TLightningBolt bolt;
  bolt.Create(0, 0, 500, 0, 0.2f, 0, 255, 0, 5000, 0);
  const TLGLine* storage = bolt.lines.data();
  const size_t capacity = bolt.lines.capacity();
  int rebuilds = 0;
  float lastJoint = bolt.lines[10].p2.y;
  for (int now = 0; now <= 1000; now += kFrameMs) {
    bolt.Update(now);
    if (bolt.lines[10].p2.y != lastJoint) ++rebuilds;
    lastJoint = bolt.lines[10].p2.y;
  }
  // 1000 ms / 40 ms, in 16 ms frames: a rebuild every third frame at most.
  EXPECT_GE(rebuilds, 15);
  EXPECT_LE(rebuilds, 22);
  EXPECT_EQ(bolt.lines.data(), storage);
  EXPECT_EQ(bolt.lines.capacity(), capacity);
}

TEST_F(Lightning, ABoltRevealsHoldsThenErasesAndStrikesOnlyWhenFullyRevealed) {
  int heat = 0, strikes = 0, done = 0;
  int firstHeat = -1, strikeAt = -1, doneAt = -1;
  int now = 0;
  TLightningBolt bolt;
  bolt.Create(0, 0, 300, 0, 0.2f, 255, 255, 0, 200, 100,
              {[&] {
                 ++heat;
                 if (firstHeat < 0) firstHeat = now;
                 // Only when every line is shown.
                 EXPECT_EQ(bolt.n, static_cast<float>(bolt.lines.size()));
               },
               [&] {
                 ++strikes;
                 strikeAt = now;
               },
               [&] {
                 ++done;
                 doneAt = now;
               }});
  const int lines = static_cast<int>(bolt.lines.size());
  ASSERT_EQ(lines, 31);
  int finishedAt = -1;
  for (now = 0; now <= 2000 && finishedAt < 0; now += kFrameMs) {
    if (bolt.Update(now)) finishedAt = now;
    if (now < 100) {
      // Delayed: nothing shown, nothing struck.
      EXPECT_EQ(bolt.n, 0);
      EXPECT_EQ(heat + strikes, 0);
    }
  }
  ASSERT_GE(finishedAt, 0);
  // 31 lines at 10 a frame: fully shown on the fourth active frame.
  EXPECT_EQ(strikeAt, 112 + 3 * kFrameMs);
  EXPECT_EQ(firstHeat, strikeAt);
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(doneAt, finishedAt);
  // Held for 200 ms from its first active frame, then erased at 10 lines a frame.
  EXPECT_GT(finishedAt, 112 + 200);
  EXPECT_LE(finishedAt, 112 + 200 + 5 * kFrameMs);
  // Heated on every frame from the full reveal until it was gone.
  EXPECT_EQ(heat, (finishedAt - strikeAt) / kFrameMs);
  // Finished stays finished and strikes nothing more.
  EXPECT_EQ(bolt.Update(now + 100), 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(strikes, 1);
}

TEST_F(Lightning, ShownLinesRunFromTheEraseToTheReveal) {
  TLightningBolt bolt;
  bolt.Create(0, 0, 95, 0, 0.2f, 255, 255, 255, 0, 0);  // ten lines
  struct Row {
    float e, n;
    int firstShown, lastShown;  // -1: none
  };
  const Row kRows[] = {{0, 0.5f, 0, 0}, {0, 3, 0, 2},       {0, 10, 0, 9},
                       {2, 10, 2, 9},   {9.5f, 10, -1, -1}, {10, 10, -1, -1}};
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::Message() << "e " << r.e << " n " << r.n);
    bolt.e = r.e;
    bolt.n = r.n;
    int first = -1, last = -1;
    for (int i = 0; i < 10; ++i) {
      if (bolt.CountAlpha(i) > 0) {
        if (first < 0) first = i;
        last = i;
      }
    }
    EXPECT_EQ(first, r.firstShown);
    EXPECT_EQ(last, r.lastShown);
  }
}

TEST_F(Lightning, AFullyRevealedBoltIsDrawnFromStartToEndInLight) {
  SetupLightning();
  TLightningBolt bolt;
  bolt.Create(100, 100, 400, 100, 0.25f, 255, 255, 0, 1000, 50);
  EXPECT_EQ(bolt.draw(), 0);  // waiting for its start
  EXPECT_TRUE(gfx.caps.empty());
  EXPECT_TRUE(gfx.bodies.empty());
  clock.Sleep(50);
  for (int frame = 0; frame < 5; ++frame) {
    gfx.Forget();
    bolt.draw();
    clock.Sleep(kFrameMs);
  }
  ASSERT_TRUE(bolt.isRevealed());
  ASSERT_EQ(gfx.bodies.size(), bolt.lines.size()) << "are the lightning pictures baked?";
  ASSERT_EQ(gfx.caps.size(), bolt.lines.size());
  EXPECT_EQ(gfx.caps.front().x, 100);
  EXPECT_EQ(gfx.caps.front().y, 100);
  float drawnLength = 0;
  for (size_t i = 0; i < gfx.bodies.size(); ++i) {
    const auto& d = gfx.bodies[i];
    EXPECT_EQ(d.blend, plat::Blend::Light);
    EXPECT_FLOAT_EQ(d.sy, bolt.lines[i].thick);
    EXPECT_FLOAT_EQ(d.rot, bolt.lines[i].rot);
    drawnLength += d.sx;  // the one-pixel slice stretched along its line
  }
  float length = 0;
  for (const TLGLine& l : bolt.lines) length += l.odl;
  EXPECT_NEAR(drawnLength, length, 1e-2);
  EXPECT_EQ(gfx.GetBlend(), plat::Blend::Alpha);  // left for the next drawer
}

TEST_F(Lightning, TheListReusesFinishedSlotsAndDropsBeyondItsCapacity) {
  TLightnings list;
  int done = 0;
  for (int i = 0; i < TLightnings::kCapacity; ++i) {
    ASSERT_NE(list.Add(0, 0, 100, 0, 0.2f, 255, 255, 0, i < 10 ? 0 : 10000, 0,
                       {nullptr, nullptr, [&] { ++done; }}),
              nullptr);
  }
  EXPECT_EQ(list.Add(0, 0, 100, 0, 0.2f, 255, 255, 0, 100), nullptr);
  EXPECT_EQ(list.Dropped(), 1);
  EXPECT_EQ(list.size(), TLightnings::kCapacity);
  // The ten short ones finish and leave; their slots take new bolts.
  for (int now = 0; now < 400; now += kFrameMs) list.Update(now);
  EXPECT_EQ(done, 10);
  EXPECT_EQ(list.size(), TLightnings::kCapacity - 10);
  for (int i = 0; i < 10; ++i) EXPECT_NE(list.Add(0, 0, 100, 0, 0.2f, 0, 255, 0, 100), nullptr);
  EXPECT_EQ(list.Add(0, 0, 100, 0, 0.2f, 0, 255, 0, 100), nullptr);
  // A level start forgets every bolt without striking with it.
  list.Clear();
  EXPECT_TRUE(list.empty());
  for (int now = 400; now < 20000; now += 1000) list.Update(now);
  EXPECT_EQ(done, 10);
  for (int i = 0; i < TLightnings::kCapacity; ++i) EXPECT_EQ(list.Slot(i), nullptr);
}

TEST_F(Lightning, AMonsterBoltFiredLaterStillStrikesOnce) {
  // A bolt whose hook fires another into the same list (a screen reacting to a hit).
  TLightnings list;
  int hits = 0, echoes = 0;
  list.Add(
      0, 0, 500, 300, 0.3f, 255, 0, 0, 1000, 1500,
      {nullptr,
       [&] {
         ++hits;
         list.Add(500, 300, 0, 0, 0.1f, 0, 0, 255, 0, 0, {nullptr, [&] { ++echoes; }, nullptr});
       },
       nullptr});
  int now = 0;
  for (; now < 1500; now += kFrameMs) list.Update(now);
  EXPECT_EQ(hits, 0);
  for (; now < 6000 && !list.empty(); now += kFrameMs) list.Update(now);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(echoes, 1);
}

TEST_F(Lightning, AChainOfStrikesFiresOnePairPerTargetAndEnds) {
  struct Hit {
    int heat = 0, strikes = 0, done = 0;
  };
  std::vector<Hit> hits(3);
  std::vector<TLightningTarget> targets;
  const float kX[] = {200, 260, 320};
  for (int k = 0; k < 3; ++k) {
    Hit* h = &hits[k];
    targets.push_back(
        {kX[k], 300, {[h] { ++h->heat; }, [h] { ++h->strikes; }, [h] { ++h->done; }}});
  }
  TLightning chain(100, 100, std::move(targets));
  EXPECT_EQ(chain.life, 20 * 3 + 150);
  std::vector<int> firedAt;
  int now = 0, finishedAt = -1;
  for (; now < 5000; now += 10) {
    const int before = chain.Fired();
    if (chain.Step(now, false)) {
      finishedAt = now;
      break;
    }
    if (chain.Fired() != before) firedAt.push_back(now);
  }
  ASSERT_GE(finishedAt, 0) << "never finished";
  EXPECT_EQ(firedAt, (std::vector<int>{0, 50, 100}));
  // Each pair hops on from the last target, green then yellow.
  const float fromX[] = {100, 200, 260}, fromY[] = {100, 300, 300};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    for (int j = 0; j < 2; ++j) {
      const TLightningBolt& b = chain.lightnings[2 * k + j];
      EXPECT_EQ(b.x1, fromX[k]);
      EXPECT_EQ(b.y1, fromY[k]);
      EXPECT_EQ(b.x2, kX[k]);
      EXPECT_EQ(b.y2, 300);
      EXPECT_EQ(b._thick, 0.125f);
      EXPECT_EQ(b.red, j == 0 ? 0 : 255);
      EXPECT_EQ(b.green, 255);
      EXPECT_EQ(b.blue, 0);
      EXPECT_TRUE(b.finished);
    }
    EXPECT_EQ(hits[k].strikes, 1);
    EXPECT_EQ(hits[k].done, 1);
    EXPECT_GT(hits[k].heat, 2);
  }
  // Held 210 ms after the last pair, then erased.
  EXPECT_GT(finishedAt, 100 + 210);
  EXPECT_LT(finishedAt, 100 + 210 + 200);
  // Finished for good: nothing more is fired.
  for (int t = now; t < now + 1000; t += 10) EXPECT_TRUE(chain.Step(t, false));
  EXPECT_EQ(chain.Fired(), 3);
  EXPECT_EQ(chain.lightnings.size(), 6u);
}

TEST_F(Lightning, AChainWithNoTargetsIsFinishedAtOnce) {
  TLightning chain(0, 0, {});
  EXPECT_TRUE(chain.Step(0, false));
  EXPECT_EQ(chain.Fired(), 0);
}

}  // namespace
