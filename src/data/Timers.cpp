/*
 * Drives value animations and repeating timers: each one moves a 0..1 progress toward a target
 * through ApproachValue, with a step derived from a duration in milliseconds. TPercenter runs once
 * after an optional delay, the pulsars swing between 0 and 1, TAdvTimePulsar cycles through rise,
 * hold, fall and rest, and the app timers signal or wrap each time progress reaches 1. None of
 * them reads a clock, so the durations hold only when callers call Update or Count once per step.
 */
#include "data/Timers.h"

#include <algorithm>

#include "platform/Random.h"

namespace {

float Step(int ms) { return StepForTime(static_cast<float>(ms), 60.0f); }

}  // namespace

// ---- TPercenter

void TPercenter::Start(int timeToElapse, int delay) {
  p = 0;
  TimeToElapse = timeToElapse;
  TimeDelay = delay;
  // 1 is the delay phase, 2 the running phase and 0 idle; a zero delay starts the running phase at
  // once.
  isWorking = delay != 0 ? 1 : 2;
}

float TPercenter::Update() {
  switch (isWorking) {
    case 1:
      // The delay phase reuses p as its own progress and reports 0 until it ends; p then restarts
      // from 0 for the running phase.
      p = ApproachValue(p, 1.0f, Step(TimeDelay));
      if (p >= 1.0f) {
        p = 0;
        isWorking = 2;
      }
      return 0.0f;
    case 2:
      p = ApproachValue(p, 1.0f, Step(TimeToElapse));
      // After Finish, p stays 1 but later Update calls return 0 from the idle state.
      if (p >= 1.0f) Finish();
      return p;
    default:
      return 0.0f;
  }
}

void TPercenter::Finish() {
  p = 1.0f;
  isWorking = 0;
}

TPercenter CreatePercenter(int timeToElapse, int delay) {
  TPercenter pc;
  // A zero duration leaves the percenter unstarted.
  if (timeToElapse != 0) pc.Start(timeToElapse, delay);
  return pc;
}

// ---- pulsars

float TPulsar::Update() {
  p = ApproachValue(p, dp, speed);
  if (p == dp) dp = dp == 0 ? 1.0f : 0.0f;
  return p;
}

TPulsar CreatePulsar(float speed, float start) {
  TPulsar ps;
  ps.speed = speed;
  // A start of -1 draws the start value from plat::Looks().Int(0, 1); the target is then the
  // opposite end.
  ps.p = start == -1 ? static_cast<float>(plat::Looks().Int(0, 1)) : start;
  ps.dp = ps.p == 0 ? 1.0f : 0.0f;
  return ps;
}

float TTimePulsar::Update() {
  p = ApproachValue(p, dp, Step(Time));
  if (p == dp) dp = dp == 0 ? 1.0f : 0.0f;
  return p;
}

TTimePulsar CreateTimePulsar(int time) {
  TTimePulsar ps;
  ps.Time = time;
  ps.p = static_cast<float>(plat::Looks().Int(0, 1));
  ps.dp = ps.p == 0 ? 1.0f : 0.0f;
  return ps;
}

float TAdvTimePulsar::Update() {
  State = std::clamp(State, 0, 3);
  // State is clamped first so the Time index stays within 0..3. In states 1 and 3, p only counts
  // the hold and rest times, while the output stays at 1 or 0.
  p = std::clamp(ApproachValue(p, dp, Step(Time[static_cast<size_t>(State)])), 0.0f, 1.0f);
  switch (State) {
    case 0:
      dp = 1;
      if (p < 1) return p;
      State = 1;
      p = 0;
      return 1.0f;
    case 1:
      if (p >= 1) {
        State = 2;
        p = 1;
        dp = 0;
      }
      return 1.0f;
    case 2:
      if (p <= 0) {
        State = 3;
        dp = 1;
      }
      return p;
    default:
      if (p >= 1) {
        State = 0;
        p = 0;
        dp = 1;
      }
      return 0.0f;
  }
}

TAdvTimePulsar CreateAdvTimePulsar(int rise, int high, int fall, int low) {
  TAdvTimePulsar ps;
  ps.Time = {rise, high, fall, low};
  ps.p = 0;
  ps.dp = 1;
  ps.State = 0;
  return ps;
}

// ---- timers

void TAppTimer::Start() {
  Per = 0;
  dPer = 1.0f;
}

int TAppTimer::Update() {
  Per = ApproachValue(Per, dPer, Step(Time));
  // Returns 1 once per completed period and restarts at once, so the timer repeats.
  if (Per == dPer) {
    Start();
    return 1;
  }
  return 0;
}

TAppTimer CreateAppTimer(int time) {
  TAppTimer t;
  t.Time = time;
  t.Start();
  return t;
}

float TAppPerTimer::Count(bool loop) {
  Per = ApproachValue(Per, dPer, Step(Time));
  // With loop, reaching 1 wraps Per back to 0; without it, Per stays where ApproachValue leaves
  // it.
  if (loop && Per >= 1) Per = 0;
  if (Per < 0) Per = 0;
  return Per;
}

void TAppPerTimer::Reset(int time) {
  Time = time;
  Start();
}

TAppPerTimer CreateAppPerTimer(int time) {
  TAppPerTimer t;
  t.Time = time;
  t.Start();
  return t;
}
