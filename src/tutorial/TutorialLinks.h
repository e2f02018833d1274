#pragma once
// What the tutorial needs of the level screen, which sits above it: start-up fills these
// in. Unset (no level screen, tests): no board, no hint, no red tiles, no charged button.

#include <functional>

class TM3Game;

struct TTutorialLinks {
  // The engine of the level being played; null when there is none.
  std::function<TM3Game*()> Board;
  // The level screen's swap hint, shown now.
  std::function<void()> ShowHint;
  // The tiles still to clear lit for ms milliseconds.
  std::function<void(int ms)> ShowReds;
  // Whether power-up button index (0..5) is charged and can be clicked.
  std::function<bool(int index)> PowerUpActive;
};
TTutorialLinks& TutorialLinks();
