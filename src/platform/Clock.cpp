#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace plat {

namespace {
int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Starts at 1 so that 0 can keep meaning "not started" for the game clock.
RealClock::RealClock() : start_(SteadyMs() - 1) {}

int64_t RealClock::Millisecs() const { return SteadyMs() - start_; }

void RealClock::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace plat
