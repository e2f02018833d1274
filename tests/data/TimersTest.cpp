/*
 * Tests the frame-time helpers. ApproachValue and StepToward move a value toward a target, while
 * the percenter, timers and pulsars advance by the global frame delta set with SetFrameDelta.
 * TTrack and TTransform blend keyframes parsed from text. The WithDelta fixture puts the delta
 * back to 1 before and after each test, so no test leaks its delta into the next. At delta 1,
 * sixty updates make one second, which every frame count below relies on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestFiles.h"
#include "data/Approach.h"
#include "data/MathUtil.h"
#include "data/Timers.h"
#include "data/Track.h"
#include "data/Transform.h"

namespace {

class WithDelta : public ::testing::Test {
 protected:
  void SetUp() override { SetFrameDelta(1.0f); }
  void TearDown() override { SetFrameDelta(1.0f); }
};

// Each move is step times factor times delta. Passing the target, an infinite or NaN step, or a
// NaN value all land on the target. For example, 1 toward 0 by 0.3 times 2 gives 0.4.
TEST_F(WithDelta, ApproachNeverPassesNorMakesNaN) {
  struct Case {
    float value, target, step, factor, want;
  } cases[] = {
      {0, 1, 0.3f, 1, 0.3f},   {0.9f, 1, 0.3f, 1, 1},       {1, 0, 0.3f, 2, 0.4f},
      {0.1f, 0, 0.3f, 1, 0},   {0.5f, 0.5f, 0.3f, 1, 0.5f}, {0, 1, INFINITY, 0, 1},
      {0, 1, NAN, 1, 1},       {0, 1, 0.1f, 0, 0},          {NAN, 1, 0.1f, 1, 1},
      {0, 1, 1e30f, 1e30f, 1},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ApproachValue(c.value, c.target, c.step, c.factor), c.want)
        << c.value << "->" << c.target << " by " << c.step << "x" << c.factor;
  SetFrameDelta(0.0f);  // right after a reset of the frame time
  // With delta 0 an ordinary step doesn't move. StepForTime with zero or negative time gives a
  // step that arrives at once, and 1000 ms gives 1/60 per frame.
  EXPECT_FLOAT_EQ(ApproachValue(0, 1, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(ApproachValue(0, 1, StepForTime(0, 60)), 1.0f);
  EXPECT_FLOAT_EQ(ApproachValue(0, 1, StepForTime(-5, 60)), 1.0f);
  EXPECT_FLOAT_EQ(StepForTime(1000, 60), 1.0f / 60);
}

TEST(Angles, DegreesInRadiansOut) {
  struct Case {
    float got, want;
  } cases[] = {
      {SinD(30), 0.5f}, {SinD(90), 1},        {SinD(-90), -1},         {CosD(60), 0.5f},
      {CosD(180), -1},  {DegToRad(180), kPi}, {RadToDeg(kPi / 2), 90}, {RadToDeg(DegToRad(37)), 37},
  };
  // The 1e-6 margin allows for float rounding in the trigonometry.
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NEAR(cases[i].got, cases[i].want, 1e-6f) << "case " << i;
}

// The plain step keeps the arrival frame of the hand-written fades it replaced: a value
// that lands just short of its target stays short, where ApproachValue would snap it.
TEST(StepToward, ClampsAtTheTargetWithoutSnapping) {
  struct Case {
    float value, target, step, want;
  } cases[] = {
      {0, 1, 0.25f, 0.25f},  {0.875f, 1, 0.25f, 1},     {1, 0, 0.25f, 0.75f},
      {0.125f, 0, 0.25f, 0}, {0.5f, 0.5f, 0.25f, 0.5f}, {0.9999996f, 1, 0, 0.9999996f},
      {-2, 3, 10, 3},        {0, NAN, 0.25f, 0},
  };
  // Exact equality is required. StepToward clamps only when it would pass the target, so a zero
  // step leaves 0.9999996 short, and a NaN target leaves the value unchanged.
  for (const auto& c : cases)
    EXPECT_EQ(StepToward(c.value, c.target, c.step), c.want)
        << c.value << "->" << c.target << " by " << c.step;
  // A NaN value stays NaN here, where ApproachValue returns the target.
  EXPECT_TRUE(std::isnan(StepToward(NAN, 1, 0.25f)));

  // Counts updates until v equals 1 exactly, capped at 100.
  auto framesToArrive = [](auto step) {
    float v = 0;
    int frames = 0;
    while (v != 1 && frames < 100) v = step(v), ++frames;
    return frames;
  };
  // Forty float additions of 0.025 fall just short of 1, so StepToward needs a 41st step, while
  // ApproachValue snaps on the 40th.
  EXPECT_EQ(framesToArrive([](float v) { return StepToward(v, 1, 0.025f); }), 41);
  EXPECT_EQ(framesToArrive([](float v) { return ApproachValue(v, 1, 0.025f, 1); }), 40);
}

TEST_F(WithDelta, PercenterRunsItsTime) {
  TPercenter p = CreatePercenter(1000);
  // isWorking is 2 while running, 1 while waiting out a start delay, and 0 when idle.
  EXPECT_EQ(p.isWorking, 2);
  int updates = 0;
  float last = 0;
  while (p.isWorking && updates < 1000) last = p.Update(), ++updates;
  // 1000 ms at delta 1 takes 60 updates and ends exactly at 1.
  EXPECT_EQ(updates, 60);
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_FLOAT_EQ(p.p, 1.0f);
  EXPECT_FLOAT_EQ(p.Update(), 0.0f);  // idle

  TPercenter d = CreatePercenter(500, 250);
  EXPECT_EQ(d.isWorking, 1);
  // The 250 ms delay is 15 frames: 14 updates return 0, and the 15th switches to running.
  for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(d.Update(), 0.0f);
  EXPECT_EQ(d.isWorking, 1);
  d.Update();
  EXPECT_EQ(d.isWorking, 2);
  EXPECT_GT(d.Update(), 0.0f);

  EXPECT_EQ(CreatePercenter(0).isWorking, 0);
  SetFrameDelta(0);
  TPercenter zero;
  zero.Start(0, 0);  // no time at all: done on the first update, even with Delta 0
  EXPECT_FLOAT_EQ(zero.Update(), 1.0f);
  EXPECT_EQ(zero.isWorking, 0);
}

TEST_F(WithDelta, TimersTickByTimeNotFrames) {
  for (float delta : {1.0f, 2.0f, 0.5f}) {
    SetFrameDelta(delta);
    // A 500 ms timer ticks twice in a second at every delta: in 60, 30 or 120 frames.
    TAppTimer t = CreateAppTimer(500);
    int frames = static_cast<int>(std::lround(60 / delta));  // one second
    int ticks = 0;
    for (int i = 0; i < frames; ++i) ticks += t.Update();
    EXPECT_EQ(ticks, 2) << delta;
  }
  SetFrameDelta(1);
  TAppPerTimer per = CreateAppPerTimer(100);  // 6 frames a period
  float v = 0;
  // Count(true) wraps back to 0 at the end of the period. After Reset, Count(false) stops at 1
  // instead.
  for (int i = 0; i < 6; ++i) v = per.Count(true);
  EXPECT_FLOAT_EQ(v, 0.0f);  // wrapped
  per.Reset(100);
  for (int i = 0; i < 20; ++i) v = per.Count(false);
  EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(WithDelta, PulsarsSweep) {
  // Climbs by 0.25 an update to 1, turns down to 0, then climbs again.
  TPulsar p = CreatePulsar(0.25f, 0);
  std::vector<float> seen;
  for (int i = 0; i < 9; ++i) seen.push_back(p.Update());
  std::vector<float> want = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f};
  EXPECT_EQ(seen, want);

  TAdvTimePulsar a = CreateAdvTimePulsar(50, 50, 50, 50);  // 3 frames a phase
  std::vector<float> wave;
  for (int i = 0; i < 14; ++i) wave.push_back(a.Update());
  // The rise takes a third per frame and reaches the top on the third update, then holds there.
  EXPECT_NEAR(wave[0], 1.0f / 3, 1e-6);
  EXPECT_FLOAT_EQ(wave[2], 1.0f);  // reached the top
  EXPECT_FLOAT_EQ(wave[4], 1.0f);  // holding
  EXPECT_EQ(a.State == 0 || a.State == 1 || a.State == 2 || a.State == 3, true);
  int zeros = 0;
  for (float w : wave) {
    EXPECT_GE(w, 0.0f);
    EXPECT_LE(w, 1.0f);
    zeros += w == 0.0f;
  }
  EXPECT_GE(zeros, 3);  // the low hold
}

TEST(Track, LookupAndCurves) {
  TTrack t = TrackFromDims({CreateDimAt(0, 0, 0), CreateDimAt(100, 50, 0)});
  EXPECT_FLOAT_EQ(t.dim[1].position, 1.0f);  // 0 and 0 became 0 and 1
  TDim d = t.GetDim(0.25f);
  EXPECT_FLOAT_EQ(d.x, 25);
  EXPECT_FLOAT_EQ(d.y, 12.5f);
  EXPECT_FLOAT_EQ(d.position, 0.25f);
  EXPECT_FLOAT_EQ(t.GetDim(-0.5f).x, 100);  // before the first key: the last key
  EXPECT_FLOAT_EQ(t.GetDim(1.0f).x, 100);

  // A one-key track returns that key at any position.
  TTrack one = TrackFromText("7,8,1,1");
  EXPECT_FLOAT_EQ(one.GetDim(0.9f).x, 7);

  // The first key's extra fields bend the path, so halfway lands on y 50 although both keys have y
  // 0, and the size fields stay as they were.
  TTrack quad = TrackFromText("0,0,5,5,50,100,0,0,0,1|100,0,0,0,0,0,0,0,1");
  TDim q;
  q.w = 42;
  quad.PutDim(q, 0.5f);
  EXPECT_FLOAT_EQ(q.x, 50);
  EXPECT_FLOAT_EQ(q.y, 50);
  EXPECT_FLOAT_EQ(q.w, 42);  // curves leave the size alone
  TTrack cubic = TrackFromText("0,0,0,0,0,100,100,100,0,2|100,0,0,0,0,0,0,0,1");
  // The cubic key's controls give y 75 halfway.
  EXPECT_FLOAT_EQ(cubic.GetDim(0.5f).y, 75);

  TTrack empty;
  TDim kept = CreateDim(3, 4, 5, 6);
  // An empty track leaves the target unchanged.
  empty.PutDim(kept, 0.5f);
  EXPECT_FLOAT_EQ(kept.x, 3);
  // ToString output parses back to the same text.
  EXPECT_EQ(TrackFromText(quad.ToString()).ToString(), quad.ToString());
}

TEST(Track, SortInThousandthsAndSplit) {
  TTrack t;
  t.PutIn(CreateDimAt(3, 0, 0.5f));
  t.PutIn(CreateDimAt(1, 0, 0.0f));
  t.PutIn(CreateDimAt(2, 0, 0.5004f));  // same thousandth as 0.5: keeps its place after
  EXPECT_FLOAT_EQ(t.dim[0].x, 1);
  EXPECT_FLOAT_EQ(t.dim[1].x, 3);
  EXPECT_FLOAT_EQ(t.dim[2].x, 2);
  TTrack s = TrackFromDims({CreateDimAt(0, 0, 0), CreateDimAt(10, 0, 1)});
  // SplitIn adds a key at 0.3 holding the interpolated x 3 between the neighbours 0 and 10.
  s.SplitIn(0.3f);
  ASSERT_EQ(s.dim.size(), 3u);
  EXPECT_FLOAT_EQ(s.dim[1].x, 3);
  s.RemoveDim(1);
  // An index past the end is ignored.
  s.RemoveDim(9);
  EXPECT_EQ(s.dim.size(), 2u);
}

TEST(Transform, EasedBlend) {
  TTransform t = DefaultTransform();
  EXPECT_EQ(t.tfr.size(), 2u);
  TTransform e = TransformFromText("1,1,0,0,1#3,2,90,1,0");
  float sx = 0, sy = 0, rot = 0;
  e.PutToVar(sx, sy, rot, 1.0f / 3);  // sin(30 degrees) = 0.5
  EXPECT_NEAR(sx, 2.0f, 1e-5);
  EXPECT_NEAR(sy, 1.5f, 1e-5);
  EXPECT_NEAR(rot, 45.0f, 1e-4);
  // PutSolidToVar at 0.5 gives sx 1, the first key's scale, not a blend.
  e.PutSolidToVar(sx, sy, rot, 0.5f);
  EXPECT_FLOAT_EQ(sx, 1);
  TTFR kept = CreateTFR(5, 5, 5, 0);
  // An empty TTransform leaves the target unchanged.
  TTransform().PutTfr(kept, 0.5f);
  EXPECT_FLOAT_EQ(kept.sx, 5);
  EXPECT_EQ(TransformFromText(e.ToString()).ToString(), e.ToString());
}

TEST(Track, FileOfTracks) {
  TempDir dir;
  std::vector<TTrack> tracks = {TrackFromText("1,2|3,4,0,0,0,0,0,0,1"), TrackFromText("5,6")};
  // Tracks are saved as quoted Track entries and come back in the same order.
  ASSERT_TRUE(SaveTracks(tracks, dir.File("tracks.txt")));
  auto back = LoadTracks(dir.File("tracks.txt"));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].ToString(), tracks[0].ToString());
  EXPECT_EQ(back[1].ToString(), tracks[1].ToString());
  EXPECT_EQ(ReadAllBytes(dir.File("tracks.txt")).substr(0, 9), "Track = \"");
}

}  // namespace
