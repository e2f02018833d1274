#pragma once
// The pausable game clock every timed behaviour reads, so that it stops while the window
// is suspended. It lives in this layer, beside the frame delta, so that the scene tree
// and the widgets can time themselves without the application.

struct TGameClock {
  int total = 0;
  int last = 0;  // 0: not running, the next read adds nothing
  int step = 0;
};
extern TGameClock GameClock;

// Milliseconds of game time so far: the platform clock's time since the last read is
// added, except right after FreezeGameClock.
int GameMilliSecs();
// Leaves the time until the next read out of the game clock (a pause, a long load).
void FreezeGameClock();
