#pragma once
// One piece on the board: its kind, its cell, its state machine (rest, falls, landing
// bounce, waiting for and running its destruction) and the per-frame easings.
//
// Chips live in the engine's pool. Objects that outlive a frame and point at a chip
// (swap pairs, hints) hold a TM3ChipRef, which stops resolving the moment the chip is
// removed from the board, so nothing can act on a chip that is gone.

#include <cstdint>

class TM3Game;
class TM3Level;
class TM3Tile;
class TM3ChipData;
class TM3AnimData;
class TM3Pair;

struct TM3ChipRef {
  int32_t slot = -1;
  uint32_t gen = 0;
  bool operator==(const TM3ChipRef&) const = default;
};

enum TM3ChipState {
  STATE_NOTHING = 0,
  STATE_FALL = 1,
  STATE_FALL_LEFT = 2,
  STATE_FALL_RIGHT = 3,
  STATE_WAIT_FOR_DESTROY = 4,
  STATE_DESTROY = 5,
  STATE_LAND = 6,  // the landing bounce
};

// How a chip is destroyed (destroyType): what it does besides shrinking away.
enum TM3DestroyType {
  DESTROY_ORDINARY = 0,    // scored, then collected, dropped or sent to the monster
  DESTROY_CROSS_FIRE = 1,  // nothing asks for it; the chip just shrinks
  DESTROY_BLAST = 2,       // caught by a cross or bomb: no score, no collection
  DESTROY_BURN = 5,        // nothing asks for it; the chip just shrinks
  DESTROY_HEAT = 6,        // struck by lightning: glows while it shrinks, no score
};

class TM3Chip {
 public:
  TM3Game* myM3Game = nullptr;
  TM3Level* myM3Level = nullptr;
  TM3Tile* myTile = nullptr;
  // The fly-out-and-in of a reshuffle, kept by the engine: while it runs the chip is
  // neither updated nor drawn, and at its end the chip takes the new kind.
  int myFlyOut = 0;
  int64_t flyOutEnd = 0;
  TM3ChipData* flyOutCD = nullptr;
  TM3ChipData* cd = nullptr;
  TM3Pair* _pair = nullptr;
  TM3ChipData* NextCD = nullptr;
  const TM3AnimData* actAnim = nullptr;
  int64_t actAnimTime = 0;
  int animFrame = 0;
  int actFrame = 0;
  int actAnimLoop = 0;
  int state = STATE_NOTHING;  // a TM3ChipState
  float statePer = 0, dStatePer = 0, statePerSpeed = 0;
  float rot = 0;
  float scale = 1, dScale = 1;
  float alpha = 1, dAlpha = 1;
  float lightAlpha = 0;
  float ChangePer = 0;
  float actDrawX = 0, actDrawY = 0;
  float adx = 0, ady = 0;
  float landVY = 0;
  float oAdx = 0, oAdy = 0, dOadx = 0, dOady = 0;
  float Heat = 0, dHeat = 0;
  int64_t waitTime = 0;
  int64_t partTime = 0;
  int destroyType = DESTROY_ORDINARY;  // a TM3DestroyType
  float actFallSpeed = 0;
  int MyPower = 0;        // strength mark a small bomb leaves on its centre chip; unread
  int CrossInterwal = 0;  // kept with the chip's fields; no rule reads it
  float pickedPer = 0.5f, dPickedPer = 0.5f;

  // Pool bookkeeping.
  int32_t slot = -1;
  uint32_t gen = 0;
  bool alive = false;
  TM3ChipRef Ref() const { return TM3ChipRef{slot, gen}; }

  float CountMyRot() const { return rot; }
  float CountMyScale() const { return scale; }
  float CountMyAlpha() const { return alpha; }
  float CountMyLightAlpha() const { return lightAlpha; }
  int CountDrawPosition();
  int draw();
  int drawInChain();
  int drawInGroup();
  int DrawHeat();

  bool isFree() const { return _pair == nullptr && state == STATE_NOTHING && NextCD == nullptr; }
  bool isDestroyed() const { return state == STATE_WAIT_FOR_DESTROY || state == STATE_DESTROY; }
  bool isFalling() const {
    return state == STATE_FALL || state == STATE_FALL_LEFT || state == STATE_FALL_RIGHT;
  }
  bool isMoving() const { return isFalling(); }
  bool isDoingNothing() const { return state == STATE_NOTHING; }

  int DestroyAsPowerUp();
  int update();
  int SetChipData(TM3ChipData* kind);
  int SetState(int s) {
    state = s;
    return 0;
  }
  int PlayAnim(int id, int loop);
  int SendToMonster();
  int StopFall();
  int Fall();
  int FallRight();
  int FallLeft();
  int StartDestroy();
  int DestroyNow();
  int Destroy(int delay, int type);  // delay in game ms; type a TM3DestroyType
  int DestroyByFall();
  int DestroyStart_MainGame();
  int HeatUp();
  int ChangeInto(TM3ChipData* kind);
  int ChangeInto_NOW(TM3ChipData* kind);
  int FlyOutAndFlyIn(TM3ChipData* kind, int delay);

 private:
  int _updateState();
  int _update_STATE_Fall();
  int _update_STATE_Fall_Side(int dir);
  int _update_STATE_Land();
  int _update_STATE_WaitForDestroy();
  int _update_STATE_Destroy();
  void _updateStatePer();
  void _updatePicked();
  void _updateOverAdd();
  void _updateAlpha();
  void _updateScale();
  void _updateAnim();
  void _updateHeat();
  void _updateChange();
  void _updateFlyOut();
  void _fallInto(TM3Tile* target, int newState);
};
