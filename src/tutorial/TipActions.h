#pragma once
// The steps of a tip's script. They run one after another: each starts when the one
// before it is done, and only a delay takes time.

#include <memory>
#include <string>

class TTip;

class TTipA {
 public:
  virtual ~TTipA() = default;
  virtual void Run(TTip&) {}
  virtual int isDone() { return 1; }
};

// "SHOW": the tip fades in.
class TActShow : public TTipA {
 public:
  void Run(TTip& tip) override;
};

// "SHOWHINT": the level screen shows a swap that works.
class TActShowHint : public TTipA {
 public:
  void Run(TTip& tip) override;
};

// "DELAY ms": done once ms milliseconds of game time have passed since it started.
class TActDelay : public TTipA {
 public:
  int StartTime = 0;  // game time at which it is done
  int MyTime = 0;     // its length, ms
  void Run(TTip& tip) override;
  int isDone() override;
};

// "ARROW x y rot": an arrow at (x, y), in frame units, turned rot degrees (0 points down).
class TActArrow : public TTipA {
 public:
  int x = 0, y = 0, rot = 0;
  void Run(TTip& tip) override;
};

// "LIGHTUPREDS": the tiles still to clear light up for three seconds.
class TActLightUpReds : public TTipA {
 public:
  static constexpr int kMs = 3000;
  void Run(TTip& tip) override;
};

// "CHIPARROW kind": an arrow pointing down at a chip of that kind, 64 pixels above its
// cell. No such chip (or no board): no arrow.
class TActChipArrow : public TTipA {
 public:
  static constexpr int kAbove = 64;
  int idek = 0;  // chip kind
  void Run(TTip& tip) override;
};

// One action string of the file, read as CreateTipCondition reads a condition.
std::unique_ptr<TTipA> CreateTipAction(const std::string& text, std::string* problem);
