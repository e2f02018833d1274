#pragma once
// Millisecond clocks. Nothing in the game reads the system clock directly: the real
// clock is used in a window, the virtual one headless and in tests.

#include <cstdint>

namespace plat {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t Millisecs() const = 0;
  // Sleeps (real) or advances (virtual) by ms.
  virtual void Sleep(int ms) = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  int64_t Millisecs() const override;
  void Sleep(int ms) override;

 private:
  int64_t start_;
};

// Advances only when told; headless presentation advances it one 60 Hz frame.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int64_t startMs = 1) : now_(startMs) {}
  int64_t Millisecs() const override { return now_; }
  void Sleep(int ms) override { now_ += ms; }
  void Advance(double ms) {
    frac_ += ms;
    auto whole = static_cast<int64_t>(frac_);
    now_ += whole;
    frac_ -= static_cast<double>(whole);
  }

 private:
  int64_t now_;
  double frac_ = 0;
};

}  // namespace plat
