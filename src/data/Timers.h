#pragma once
// One-shot progress values, endless oscillators and periodic timers, all stepped once
// a frame by the frame delta.

#include <array>

#include "data/Approach.h"

// A 0..1 progress over TimeToElapse ms after an optional TimeDelay ms.
class TPercenter {
 public:
  int TimeDelay = 0;
  int TimeToElapse = 0;
  float p = 0;
  int isWorking = 0;  // 0 idle, 1 waiting out the delay, 2 running

  void Start(int timeToElapse, int delay = 0);
  float Update();  // 0 while idle or waiting
  void Finish();
};
TPercenter CreatePercenter(int timeToElapse, int delay = 0);

// p sweeps 0 -> 1 -> 0 forever at speed per frame.
class TPulsar {
 public:
  virtual ~TPulsar() = default;
  float p = 0;
  float dp = 0;  // the current target, 0 or 1
  float speed = 0;
  virtual float Update();
};
// start -1 picks 0 or 1 at random.
TPulsar CreatePulsar(float speed, float start);

// A pulsar whose sweep takes Time ms.
class TTimePulsar : public TPulsar {
 public:
  int Time = 0;
  float Update() override;
};
TTimePulsar CreateTimePulsar(int time);

// A trapezoid wave: rise over Time[0], hold 1 for Time[1], fall over Time[2], hold 0
// for Time[3].
class TAdvTimePulsar : public TPulsar {
 public:
  int State = 0;
  std::array<int, 4> Time{};
  float Update() override;
};
TAdvTimePulsar CreateAdvTimePulsar(int rise, int high, int fall, int low);

// Returns 1 on the frame each period of Time ms completes.
class TAppTimer {
 public:
  int Time = 0;
  float Per = 0;
  float dPer = 1.0f;
  void Start();
  int Update();
};
TAppTimer CreateAppTimer(int time);

// The progress through the period, 0..1.
class TAppPerTimer : public TAppTimer {
 public:
  float Count(bool loop);
  void Reset(int time);
};
TAppPerTimer CreateAppPerTimer(int time);
