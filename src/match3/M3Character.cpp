/*
 * Gives a board character its per-frame walk and its drawing. Each pass `update` runs
 * `_updateAnim`, `_updateMove` and `_updateState` in that order. A standing player reads its next
 * route cell, `Move` takes that cell at once and sets the step's end on the game clock, and the
 * state pass slides the drawn offset from the old cell to the new one. `draw` places the current
 * animation frame at the cell's position plus that offset and the level origin. Hit points, mana
 * and the trait array change only through small clamping setters.
 */
#include "match3/M3Character.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/Img.h"
#include "match3/M3CharacterData.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"

int64_t TM3Character::Now() const { return myM3Game ? myM3Game->GameMs : 0; }

float TM3Character::StepMs() const {
  // The kind's walk time, or 1 ms when there is no kind or its time is not positive, so
  // `CountMovePer` never divides by zero.
  return static_cast<float>(cd && cd->moveTime > 0 ? cd->moveTime : 1);
}

int TM3Character::GetStandardAnim() {
  actAnim = cd ? cd->standardAnim : nullptr;
  return 0;
}

TImg* TM3Character::GetActFrame() const {
  if (!cd || !actAnim) return nullptr;
  return cd->GetGFX(actAnim->FrameIndex(actDir, actFrame));
}

float TM3Character::GetHpPer() const {
  return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

float TM3Character::GetManaPer() const {
  return maxMana > 0 ? static_cast<float>(mana) / static_cast<float>(maxMana) : 0.0f;
}

float TM3Character::CountAtLevelPosX() const { return (myTile ? myTile->drawX : 0) + adx; }
float TM3Character::CountAtLevelPosY() const { return (myTile ? myTile->drawY : 0) + ady; }

int TM3Character::CountDrawPosition() {
  actDrawX = CountAtLevelPosX() + (myM3Level ? myM3Level->mx : 0);
  // The screen position is the cell's draw position, plus the step offset (`adx`, `ady`), plus the
  // level origin.
  actDrawY = CountAtLevelPosY() + (myM3Level ? myM3Level->my : 0);
  // The wide canvas reaches past the frame on both sides; a cell's width more keeps a
  // character walking in from the edge visible.
  const float w = myTile ? myTile->tileW : 0, h = myTile ? myTile->tileH : 0;
  const bool off = actDrawX < -plat::kWideFrameX - w ||
                   actDrawX > static_cast<float>(plat::kFrameW) + plat::kWideFrameX + w ||
                   actDrawY < -h || actDrawY > static_cast<float>(plat::kFrameH) + h;
  return off ? 1 : 0;
}

int TM3Character::CountDirection() {
  // Only the player turns to face its next cell; every other character keeps its facing.
  if (!isPlayer || !myTile || !myTile->nextTile) return 0;
  const TM3Tile* n = myTile->nextTile;
  // The row is tested before the column. A next cell equal to the current one leaves the facing as
  // it was.
  if (n->r > myTile->r) {
    actDir = DIR_DOWN;
  } else if (n->r < myTile->r) {
    actDir = DIR_UP;
  } else if (n->c > myTile->c) {
    actDir = DIR_RIGHT;
  } else if (n->c < myTile->c) {
    actDir = DIR_LEFT;
  }
  return 0;
}

int TM3Character::CountMovePer() {
  const int64_t now = Now();
  // Once the game clock reaches the step's end, the step counts as done.
  if (now >= moveTime) {
    movePer = 1;
    return 0;
  }
  // With a 1000 ms step begun 250 ms ago, 750 ms are left and `movePer` is 1 - 0.75 = 0.25.
  const float left = static_cast<float>(moveTime - now);
  movePer = std::min(1.0f, 1.0f - left / StepMs());
  return 0;
}

int TM3Character::CountAnimFrameByPer(float per) {
  const int frames = actAnim ? actAnim->frames : 0;
  // With 8 frames, per 0.5 gives int(0.5 * 7) = 3, and per 1 gives the last frame, 7. An animation
  // of one frame or none stays on frame 0.
  actFrame = frames > 1 ? static_cast<int>(per * static_cast<float>(frames - 1)) : 0;
  return 0;
}

int TM3Character::CountStats() {
  // Mana capacity is the magic trait times 15, so `cechy[3]` = 4 gives 60. Mana itself is not
  // lowered to fit here.
  maxMana = cechy[3] * 15;
  ResetMoves();
  return 0;
}

int TM3Character::ResetMoves() {
  ActMoves = cechy[1];
  return 0;
}

int TM3Character::draw() {
  if (!actAnim || !cd) return 0;
  // A character off the frame is skipped entirely.
  if (CountDrawPosition()) return 0;
  plat::Graphics& g = plat::Gfx();
  g.SetScale(scale, scale);
  g.SetAlpha(alpha);
  g.SetRotation(0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  if (TImg* img = GetActFrame()) img->draw(actDrawX, actDrawY);
  // The facing, for whoever draws the characters' pictures: only with developer keys.
  if (myM3Game && myM3Game->MarkerCheats && g.GetFont()) {
    g.SetScale(1, 1);
    g.DrawText(std::to_string(actDir), actDrawX, actDrawY);
  }
  g.SetScale(1, 1);
  g.SetAlpha(1);
  return 0;
}

int TM3Character::_updateAnim() {
  // Only when no animation plays is the standard one taken. If the kind has none, this repeats
  // every pass.
  if (!actAnim) {
    GetStandardAnim();
    CountDirection();
  }
  return 0;
}

int TM3Character::_updateMove() {
  // Cleared on every pass; `_updateState` sets it again while a step runs.
  isMoving = 0;
  // A new step starts only from standing, so a step under way always finishes first.
  if (!isPlayer || !myTile || !myTile->nextTile || state != STATE_STAND) return 0;
  TM3Tile* next = myTile->nextTile;
  switch (next->isBlockedForWalk()) {
    case 1:
      return 0;  // an obstacle or an overlay: wait until it is gone
    case 2:
      // Walking into another character reports the encounter, then the walk goes on into that cell
      // on this same pass.
      if (myM3Game) myM3Game->EVENT_EnemyEncounter(next->character);
      break;
    default:
      break;
  }
  // `Move` walks the way `CountDirection` has just set, toward the next route cell.
  CountDirection();
  Move(actDir);
  return 0;
}

int TM3Character::_update_STATE_Up() {
  const float h = myTile ? myTile->tileH : 0;
  adx = 0;
  // The offsets measure from the new cell, which `Move` has already taken. Walking up, the
  // character is drawn a full cell below at `movePer` 0 (where it came from) and reaches 0 at
  // `movePer` 1.
  ady = h * (1 - movePer);
  return 0;
}

int TM3Character::_update_STATE_Down() {
  const float h = myTile ? myTile->tileH : 0;
  adx = 0;
  // Walking down starts a full cell above the new cell.
  ady = h * movePer - h;
  return 0;
}

int TM3Character::_update_STATE_Left() {
  const float w = myTile ? myTile->tileW : 0;
  // Walking left starts a cell to the right; walking right, below, starts a cell to the left.
  adx = w * (1 - movePer);
  ady = 0;
  return 0;
}

int TM3Character::_update_STATE_Right() {
  const float w = myTile ? myTile->tileW : 0;
  adx = w * movePer - w;
  ady = 0;
  return 0;
}

int TM3Character::_updateState() {
  // Only the walking states 0..3 are animated; standing (4) returns at once.
  if (state < DIR_UP || state > DIR_RIGHT) return 0;
  isMoving = 1;
  CountMovePer();
  CountAnimFrameByPer(movePer);
  switch (state) {
    case DIR_UP:
      _update_STATE_Up();
      break;
    case DIR_LEFT:
      _update_STATE_Left();
      break;
    case DIR_DOWN:
      _update_STATE_Down();
      break;
    default:
      _update_STATE_Right();
      break;
  }
  // Standing is set at the end of this pass. Because `_updateMove` runs before `_updateState`, the
  // next step begins on the following pass.
  if (movePer >= 1) state = STATE_STAND;
  return 0;
}

int TM3Character::update() {
  _updateAnim();
  _updateMove();
  _updateState();
  return 0;
}

int TM3Character::SetMaxHP(int v) {
  // The maximum is at least 1, and `hp` is lowered to fit it.
  maxHp = std::max(1, v);
  hp = std::min(hp, maxHp);
  return 0;
}

int TM3Character::SetHp(int v) {
  hp = std::clamp(v, 0, maxHp);
  return 0;
}

int TM3Character::SetC(const int* values, int n) {
  // At most four values are copied; `values` must hold `n` entries.
  for (int i = 0; i < n && i < 4; ++i) cechy[i] = values[i];
  return 0;
}

int TM3Character::SetAnim(const std::string& name) {
  std::string upper = name;
  // Names are upper-cased to match the stored animation names.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // An unknown name keeps the current animation, but the frame still restarts at 0.
  if (const TM3CharAnim* a = cd ? cd->FindAnim(upper) : nullptr) actAnim = a;
  actFrame = 0;
  return 0;
}

int TM3Character::SetData(int newHp, int newMaxHp, const int* values, int n) {
  // Stored as given, without the clamping that `SetMaxHP` and `SetHp` apply.
  hp = newHp;
  maxHp = newMaxHp;
  SetC(values, n);
  return 0;
}

int TM3Character::Move(int dir) {
  // One row per facing, in `DIR_` order: up is -1 row, left -1 column, down +1 row, right +1
  // column.
  static const int kStep[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  if (!myTile || dir < DIR_UP || dir > DIR_RIGHT) return 0;
  TM3Tile* next = myTile->GetTileNeighbor(kStep[dir][0], kStep[dir][1]);
  if (!next) return 0;  // the board's edge
  state = dir;
  moveTime = Now() + static_cast<int64_t>(StepMs());
  // The cell left behind may have been taken over by another character (an encounter
  // lets the walker step into an occupied cell); only our own mark is cleared.
  if (myTile->character == this) myTile->SetCharacter(nullptr, 1);
  // The character holds its new cell from the start of the step, so the cell reads as occupied for
  // the whole walk.
  next->SetCharacter(this, 1);
  myTile = next;
  r = next->r;
  c = next->c;
  SetAnim("WALK");
  // With `movePer` at 0 the offsets start a full cell back, and the walk animation starts at frame
  // 0.
  movePer = 0;
  return 0;
}

int TM3Character::Hit(int n) {
  // Hit points never drop below 0.
  hp = std::max(0, hp - n);
  return 0;
}

int TM3Character::Heal(int n) {
  // `Heal` and `RiseMana` do nothing when already full, and otherwise stop at the maximum.
  if (hp == maxHp) return 0;
  hp = std::min(maxHp, hp + n);
  return 0;
}

int TM3Character::RiseMana(int n) {
  if (mana == maxMana) return 0;
  mana = std::min(maxMana, mana + n);
  return 0;
}
