#pragma once
// The frame timer every animation scales by, and the pausable game clock that every
// timed behaviour reads so that it stops while the window is suspended.

#include <vector>

#include "data/Approach.h"
// The game clock (GameMilliSecs, FreezeGameClock) lives below, with the delta.
#include "data/GameClock.h"

class TDeltaTime {
 public:
  TDeltaTime();
  virtual ~TDeltaTime();

  int OldTime = 0;
  int ElapsedTime = 0;
  float dFps = 0;
  float dDelta = 0;
  int CurrFps = 0;
  int FPSCounter = 0;
  int CurrTime = 0;
  int CheckTime = 0;

  virtual void Destroy();
  static TDeltaTime* Create(float fps);
  virtual void Update();
  virtual int FPS() { return CurrFps; }
  virtual float CurrDelta();
  virtual void SetFPS(float fps);

  // Every live timer, in creation order.
  static std::vector<TDeltaTime*>& All();
};

// The one timer of the game, made during start-up.
extern TDeltaTime* DeltaTimer;
// Delta (data/Approach.h): 1.0 when the last frame took exactly 1/60 s; never clamped.

// Makes DeltaTimer (at 60 fps) when there is none yet.
void CreateDeltaTimer();
void UpdateFrameTime();
// Forgets the time a long blocking step took, so that Delta does not jump.
void ResetFrameTime();
