#pragma once
// A character standing on a board cell. The player's character walks the level's
// route cell by cell, knocking the chip of every cell it enters off the board; the
// others stand where the level puts them and are met on the way. Each has hit points,
// mana and four attribute values.
//
// Timing reads the engine's game clock (TM3Game::GameMs), so a paused game stops a walk
// and a headless run walks the same way every time.

#include <array>
#include <cstdint>
#include <string>

class TM3Game;
class TM3Level;
class TM3Tile;
class TM3CharacterData;
class TM3CharAnim;
class TImg;

class TM3Character {
 public:
  // Facings and states: a walking state is the facing it walks in.
  enum { DIR_UP = 0, DIR_LEFT = 1, DIR_DOWN = 2, DIR_RIGHT = 3 };
  enum { STATE_STAND = 4 };

  int id = 0;  // the character's id in the level file
  TM3Game* myM3Game = nullptr;
  TM3Level* myM3Level = nullptr;
  const TM3CharacterData* cd = nullptr;  // its kind; a character is never placed without
  const TM3CharAnim* actAnim = nullptr;  // the animation playing, or null
  float actAnimPer = 0;                  // kept with the fields; nothing reads it
  int actAnimFrame = 0;                  // kept with the fields; nothing reads it
  int actFrame = 0;                      // frame within actAnim
  int actDir = DIR_UP;                   // facing: 0 up, 1 left, 2 down, 3 right
  int state = STATE_STAND;               // 0..3 walking that way, 4 standing
  int64_t moveTime = 0;                  // game-clock time at which the current step ends
  float movePer = 0;                     // progress 0..1 of the current step
  // cechy ("traits"): [0] attack power, [1] moves per turn, [2] unread, [3] magic.
  std::array<int, 4> cechy{0, 0, 0, 0};
  int hp = 0, maxHp = 1;
  int mana = 0, maxMana = 1;
  int ActMoves = 0;  // moves left in the turn
  int r = 0, c = 0;  // its cell; 0 in either means "no position" in a level file
  TM3Tile* myTile = nullptr;
  float actDrawX = 0, actDrawY = 0;
  float scale = 1, alpha = 1;
  float adx = 0, ady = 0;  // offset from the cell while a step runs
  int isPlayer = 0;
  int isMoving = 0;  // set on the passes a step is under way

  int GetStandardAnim();
  TImg* GetActFrame() const;
  float GetHpPer() const;
  float GetManaPer() const;
  float CountMyScale() const { return scale; }
  float CountMyAlpha() const { return alpha; }
  float CountAtLevelPosX() const;
  float CountAtLevelPosY() const;
  // Returns 1 when the character stands outside the frame (and is not drawn).
  int CountDrawPosition();
  int CountDirection();
  int CountMovePer();
  int CountAnimFrameByPer(float per);
  int CountStats();
  int CountAtackPower() const { return cechy[0]; }
  int CountHealAddPower() const { return 1; }
  int CountGoldAddPower() const { return 1; }
  int CountMagicAddPower() const { return 1; }
  int CountMoveAddPower() const { return 1; }
  int ResetMoves();
  int draw();
  int _updateAnim();
  int _updateMove();
  int _update_STATE_Up();
  int _update_STATE_Down();
  int _update_STATE_Left();
  int _update_STATE_Right();
  int _updateState();
  int update();
  int SetMaxHP(int v);
  int SetHp(int v);
  // Copies up to four values into cechy.
  int SetC(const int* values, int n);
  int SetAnim(const std::string& name);
  int SetData(int newHp, int newMaxHp, const int* values, int n);
  int Move(int dir);
  int Hit(int n);
  int Heal(int n);
  int RiseMana(int n);

 private:
  int64_t Now() const;
  float StepMs() const;
};
