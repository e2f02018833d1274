#pragma once
// Board break effects: when an obstacle breaks or a floor tile cracks into its younger
// kind, its art flies apart. A box is thrown up in three pieces that fall, the links of a
// chain spin away, a cracked tile bursts into sixteen small squares. The pieces live in
// one list that the level screen draws over the board and empties at every level start;
// the board counts as cleared only once the list is empty.
//
// The pieces are plain values in a list reserved once, so breaking things allocates
// nothing during play; a piece beyond the list's capacity is dropped.

#include <vector>

// What a piece is: it picks the motion, the fade and the picture.
enum class TBoardEffectKind {
  ChestEffect,      // a piece of a box: gravity, falling speed capped
  ChainEffect,      // a chain link: gravity without a cap
  CrashedTilePart,  // one 13 x 13 square of a cracked floor tile
};

// One piece in flight. A piece waits still in its start pose until startTime, then moves
// for MaxLifeTime ms, fading over the last quarter, and leaves the list on the pass after
// its progress reached 1.
struct TGameBoardEffect {
  TBoardEffectKind kind = TBoardEffectKind::ChestEffect;
  float x = 0, y = 0;
  float FlipScaleX = 1.0f;  // factor on the x scale: 1, or -1 to mirror the picture
  float rot = 0;            // degrees
  float scale = 1.0f;
  float alpha = 1.0f;
  int n = 0;             // board-effect picture (0..2 box pieces, 3..6 chain links)
  float per = 0;         // progress of the motion, 0..1
  int startTime = 0;     // game-clock ms at which the piece starts moving
  int lifeTime = 0;      // game-clock ms at which it did start (valid once started)
  int MaxLifeTime = 0;   // ms the motion lasts; a piece without one is never shown
  bool started = false;  // lifeTime is set (the clock may well read 0 at the start)
  bool dead = false;     // leaves the list at the end of the pass
  // Velocity in pixels per 60 Hz frame (a box piece's adx, ady) and spin in degrees.
  float ax = 0, ay = 0;
  float rotSpeed = 0;
  // A tile square: which crashed-tile picture (0, 1; -1 none) and its rectangle inside it.
  int myImg = -1;
  float DrawX = 0, DrawY = 0, DrawW = 0, DrawH = 0;

  // One pass at game time now: waits, starts, counts its progress, moves. Sets dead
  // instead of moving once the progress had reached 1 on an earlier pass. False while the
  // piece is waiting or gone (nothing moved).
  bool update(int now);
  // Draws the piece in its current pose (needs SetupBoardEffects for its pictures).
  void DrawNormal() const;
};

// The piece kinds, each with the way it is thrown. Every CreateNew adds the piece to
// BoardEffectList() and returns it (valid until the list's next pass or Clear), or null
// when the list is full.
struct TChestEffect {
  // dir -1 throws it left, 1 right, 0 straight up; delay and duration in ms.
  static TGameBoardEffect* CreateNew(int n, float x, float y, int delay, int duration, int dir);
};
struct TChainEffect {
  // angle in degrees (y grows downward); flipX 1 or -1 mirrors the link.
  static TGameBoardEffect* CreateNew(int n, float x, float y, int delay, int duration, float angle,
                                     float flipX);
};
struct TCrashedTilePart {
  // img: the crashed-tile picture (0, 1; -1 draws nothing). (x, y) is the square's
  // top-left corner on the board, (drawX, drawY) its corner inside the 52 x 52 picture.
  static TGameBoardEffect* CreateNew(int img, float x, float y, float drawX, float drawY,
                                     float size, int duration);
};

class TBoardEffectList {
 public:
  static constexpr int kCapacity = 1024;  // a bomb on cracking floors throws hundreds

  TBoardEffectList();

  // Appends a copy of e; null (and nothing added) when the list is full or e has no
  // positive MaxLifeTime.
  TGameBoardEffect* Add(const TGameBoardEffect& e);
  // Advances every piece at game time now as a drawing pass would, without drawing;
  // finished pieces leave.
  void Update(int now);
  // The drawing pass: every piece advanced at GameMilliSecs() and drawn, in list order.
  void Draw();
  void Clear();

  bool empty() const { return items_.empty(); }
  int size() const { return static_cast<int>(items_.size()); }
  const std::vector<TGameBoardEffect>& Items() const { return items_; }
  // Pieces refused because the list was full, since the last Clear.
  int Dropped() const { return dropped_; }

 private:
  void Pass(int now, bool draw);
  std::vector<TGameBoardEffect> items_;
  int dropped_ = 0;
};

// The one list of the level screen.
TBoardEffectList& BoardEffectList();

// Creates the pictures (lazily loaded, centre-handled): the seven break pieces
// "gfx/effects/Board/board-0..2.png", "chain-0..3.png" and the two crashed tiles
// "Tile0.png", "Tile1.png". Safe to run again.
void SetupBoardEffects();
// BoardEffectList().Draw().
void DrawBoardEffects();
// Empties the list (every level start).
void ClearBoardEffects();

// The break patterns, at the broken cell's centre. All pieces live 1500 ms; a box's pieces
// wait up to 100 ms, a chain's up to 50 ms.
void EmitBoxBreak(float x, float y);
// A chain running from the lower left to the upper right of the cell.
void EmitChainBreak(float x, float y);
// The same chain mirrored: from the lower right to the upper left.
void EmitMirroredChainBreak(float x, float y);
// A floor tile of kind `kind` cracking: the 52 x 52 tile centred on (x, y) bursts into
// sixteen squares. Kind 2 shows the first crashed-tile picture, kind 3 the second; any
// other kind throws squares without a picture (nothing shows, nothing is added).
void EmitTileCrash(int kind, float x, float y);
