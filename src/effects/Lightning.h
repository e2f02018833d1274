#pragma once
// Lightning bolts: a jagged line between two points, rebuilt every 40 ms so that it
// flickers, revealed from its start to its end, held for its lifetime and then erased from
// its start. When the reveal reaches the end the bolt strikes what it was fired at.
//
// This layer knows neither chips nor monsters: a bolt strikes through hooks that the one
// who fires it fills in (a chip glows, a monster takes damage, a chip is destroyed).

#include <functional>
#include <vector>

#include "data/Img.h"

// A point of a bolt.
struct TLGVector {
  float x = 0, y = 0;
  // Moves by distance along angle (degrees, y down).
  void Move(float angle, float distance);
};

// One segment of a bolt.
struct TLGLine {
  TLGVector p1, p2;
  float thick = 1;         // thickness scale of the cap and body pictures
  float odx = 0, ody = 0;  // p2 - p1
  float rot = 0;           // direction p1 -> p2, degrees
  float odl = 0;           // length
  float a = 0, da = 0;     // alpha now and the alpha it is heading for
  int r = 255, g = 255, b = 255;

  void Set(const TLGVector& from, const TLGVector& to, float thickness, int red, int green,
           int blue);
};

// What a bolt does to its target. Each may be empty. A hook may fire new bolts into the
// list that runs it.
struct TLightningHooks {
  std::function<void()> OnHeat;    // every frame on which the bolt is fully revealed
  std::function<void()> OnStrike;  // once, on the first such frame
  std::function<void()> OnDone;    // once, when the bolt has finished
};

class TLightningBolt {
 public:
  TLightningBolt() = default;

  // Segments, reveal order. Rebuilt in place: the storage is kept from strike to strike.
  std::vector<TLGLine> lines;
  TLightningHooks hooks;
  int lifetime2 = 0;  // ms the bolt stays fully shown
  int StartTime = 0;  // game-clock ms before which the bolt is inactive
  int lifeTime = 0;   // game-clock ms at which the hold ends, set on the first active frame
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float odx = 0, ody = 0;
  float length = 0;
  float _thick = 0;   // base thickness
  float rot = 0;      // direction start -> end, degrees
  float sideRot = 0;  // rot + 90: the side the bolt sways to
  int stepTime = 0;   // game-clock ms of the next rebuild
  float n = 0;        // reveal counter, in lines
  float e = 0;        // erase counter, in lines
  float w = 0;        // length / (odx + ody) x 10; kept for the record, not drawn with
  int _r = 255, _g = 255, _b = 255;        // colour of the current build
  int red = 255, green = 255, blue = 255;  // base colour the builds jitter around
  TLGVector firstPoint;
  bool active = false;    // the first active frame has passed
  bool struck = false;    // OnStrike has run
  bool finished = false;  // erased; OnDone has run

  // Sets the bolt up for a strike from (ax, ay) to (bx, by): thickness (the line pictures'
  // scale), base colour, how long it holds once revealed and how long after now it starts
  // (ms). The first build is made at once.
  void Create(float ax, float ay, float bx, float by, float thickness, int r, int g, int b,
              int lifetime, int delay, TLightningHooks strikeHooks = {});

  // Alpha of line i: lines [e, n) are shown, the rest not.
  float CountAlpha(int i) const;
  // One frame at game time now, without drawing: rebuilds, reveals, erases, runs the
  // hooks. 1 once the bolt is finished (and on every later call).
  int Update(int now);
  // One frame at GameMilliSecs(), then drawn. 1 once finished.
  int draw();
  // Draws the bolt as it stands (additive). Needs SetupLightning for its pictures.
  void Render() const;
  // Fully revealed: every line is shown or has been.
  bool isRevealed() const { return !lines.empty() && n >= static_cast<float>(lines.size()); }

  void CreateBasicInfo(float ax, float ay, float bx, float by, int r, int g, int b);
  // A new set of lines around the base colour (every 40 ms while active).
  void RandomizeMe();
  void CreateInitialization(float thickness, int r, int g, int b);
  void CreateBasicLine(float thickness, int r, int g, int b);

 private:
  std::vector<float> positions_;  // the build's sorted random positions, reused
};

// The level screen's bolt list (`Lightnings`, and `LightningsAtEnd` drawn over the panels).
// Its slots are made once; a finished bolt's slot is reused with its line storage, so
// firing bolts allocates nothing once every slot has been used at its length. A bolt
// beyond the capacity is dropped.
class TLightnings {
 public:
  static constexpr int kCapacity = 64;

  TLightnings();

  // Fires a bolt; see TLightningBolt::Create. Null when every slot is busy.
  TLightningBolt* Add(float x1, float y1, float x2, float y2, float thickness, int r, int g, int b,
                      int lifetime, int delay = 0, TLightningHooks hooks = {});
  // One frame at game time now without drawing; finished bolts leave.
  void Update(int now);
  // One frame at GameMilliSecs(), every bolt drawn; finished bolts leave.
  void Draw();
  // Forgets every bolt without running its hooks (level start).
  void Clear();

  bool empty() const { return count_ == 0; }
  int size() const { return count_; }
  int Dropped() const { return dropped_; }
  // The bolt in slot i (0..kCapacity-1), null when the slot is free.
  const TLightningBolt* Slot(int i) const;

 private:
  void Pass(int now, bool render);
  std::vector<TLightningBolt> slots_;
  std::vector<char> used_;
  int count_ = 0;
  int dropped_ = 0;
};

// A point struck by a TLightning, with what to do to it.
struct TLightningTarget {
  float x = 0, y = 0;
  TLightningHooks hooks;  // OnHeat per bolt frame; OnStrike and OnDone once for the target
};

// A chain of strikes: pairs of bolts (one green, one yellow, thickness 0.125) hop from the
// start point to the first target, from there to the second, and so on, a pair every
// 50 ms. Each bolt holds 20 ms per target plus 150 ms. A target's OnStrike runs when the
// first of its bolts is fully revealed, its OnDone once both its bolts are erased.
// The effect is bounded: it fires exactly one pair per target (the count it was given) and
// is finished once those bolts are done; it never fires on. Bolts live inside it, made at
// creation.
class TLightning {
 public:
  TLightning(float startX, float startY, std::vector<TLightningTarget> targets);
  TLightning(const TLightning&) = delete;
  TLightning& operator=(const TLightning&) = delete;

  std::vector<TLightningBolt> lightnings;  // two per target, in firing order
  float startX = 0, startY = 0;            // where the next pair starts
  int timeToNext = 0;                      // game-clock ms of the next pair (0: at once)
  int ActChip = 0;                         // the target of the next pair
  int wyn = 0;                             // 1 once every pair has been fired
  int life = 0;                            // ms each bolt holds

  // Fires the next pair when due. 1 once every pair has been fired.
  int update(int now);
  // update, then every fired bolt stepped (and drawn when render). True once finished.
  bool Step(int now, bool render);
  // Step at GameMilliSecs() with drawing.
  bool draw();
  bool isFinished() const;
  int Fired() const { return fired_; }  // pairs fired so far

 private:
  std::vector<TLightningTarget> targets_;
  std::vector<char> struck_;
  std::vector<char> done_;
  int fired_ = 0;
};

// Creates the line pictures "gfx/effects/Lightning/line0.png" (the round cap drawn at each
// joint) and "line1.png" (the body slice stretched along each segment), lazily loaded.
// "line2.png", the wider glow, is kept for the strike flashes of the screen. Safe to run
// again.
void SetupLightning();
// The line pictures, null before SetupLightning.
TImg* LightningImage(int i);
