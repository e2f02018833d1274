/*
 * Records named start-up steps with wall time and process CPU time until the first presented
 * frame, then prints them as a table. The state lives in one Profile, built from the environment
 * on first use. StartupFramePresented closes the profile, and every call after that does nothing.
 */
#include "platform/StartupProfile.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace plat {

namespace {

struct Step {
  std::string name;
  double atMs;
  double cpuMs;  // processor time of the whole process (every thread) by then
};

struct Profile {
  bool on = false;
  bool done = false;
  double originMs = -1;  // on the monotonic clock; below 0 until known
  std::vector<Step> steps;
};

double ClockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double MonotonicMs() { return ClockMs(CLOCK_MONOTONIC); }

Profile& Prof() {
  static Profile p = [] {
    Profile made;
    const char* env = std::getenv("AVALORN_STARTUP_PROFILE");
    made.on = env != nullptr && *env != 0;
    if (made.on) {
      char* end = nullptr;
      const long long ns = std::strtoll(env, &end, 10);
      // A launch time later than now is not one: count from the first mark instead.
      if (end && *end == 0 && ns > 1 && static_cast<double>(ns) / 1e6 <= MonotonicMs()) {
        made.originMs = static_cast<double>(ns) / 1e6;
      }
    }
    return made;
  }();
  return p;
}

void Print(const Profile& p) {
  std::fprintf(stderr, "Start-up profile (ms): %-21s %8s %8s %8s\n", "step", "wall", "at", "cpu");
  // The columns are time since the previous step, time since the origin, and CPU time since the
  // previous step. E.g. an origin of 100 with marks at 150 and 400 gives wall 50 then 250, at 50
  // then 300, and first frame 300.
  double last = p.originMs, lastCpu = 0;
  for (const Step& s : p.steps) {
    std::fprintf(stderr, "  %-40s %8.1f %8.1f %8.1f\n", s.name.c_str(), s.atMs - last,
                 s.atMs - p.originMs, s.cpuMs - lastCpu);
    last = s.atMs;
    lastCpu = s.cpuMs;
  }
  std::fprintf(stderr, "first frame: %.1f ms\n", last - p.originMs);
}

}  // namespace

void StartupMark(const char* step) {
  Profile& p = Prof();
  if (!p.on || p.done) return;
  const double now = MonotonicMs();
  if (p.originMs < 0) p.originMs = now;
  p.steps.push_back({step, now, ClockMs(CLOCK_PROCESS_CPUTIME_ID)});
}

void StartupFramePresented() {
  Profile& p = Prof();
  if (!p.on || p.done) return;
  StartupMark("first frame presented");
  p.done = true;
  Print(p);
}

}  // namespace plat
