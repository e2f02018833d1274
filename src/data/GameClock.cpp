/*
 * Accumulates game time in the shared GameClock from the platform clock's difference between
 * reads; freezing only forgets the last reading, so the gap is skipped.
 */
#include "data/GameClock.h"

#include <cstdlib>

#include "platform/Platform.h"

TGameClock GameClock;

int GameMilliSecs() {
  int now = static_cast<int>(plat::Time().Millisecs());
  if (GameClock.last == 0) GameClock.last = now;
  GameClock.step = std::abs(now - GameClock.last);
  GameClock.total += GameClock.step;
  GameClock.last = now;
  return GameClock.total;
}

void FreezeGameClock() { GameClock.last = 0; }
