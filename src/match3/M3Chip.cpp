/*
 * Runs one chip's life on the board. `update` eases its visual values each frame, then dispatches
 * on state to fall, land, wait or be destroyed. A fall moves the chip into its target cell at once
 * and carries the gap as a negative `ady`, which the state pass closes; `StopFall` turns the
 * arrival into a short bounce. `Destroy` waits on the game clock or starts at once, and
 * `StartDestroy` removes an obstacle instead when the cell has one. At the end the chip pays out
 * (to the monster, a power-up collector or a plain drop) and `DestroyNow` releases it to the game.
 */
#include "match3/M3Chip.h"

#include <cmath>

#include "data/Approach.h"
#include "data/MathUtil.h"
#include "data/SoundIds.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Pair.h"
#include "match3/M3Tile.h"
#include "platform/Platform.h"
#include "platform/Random.h"

int TM3Chip::CountDrawPosition() {
  if (!myTile) return 0;
  const float mx = myM3Level ? myM3Level->mx : 0;
  const float my = myM3Level ? myM3Level->my : 0;
  // The position adds the level origin, the cell, the fall offset (`adx`, `ady`) and the push
  // offset (`oAdx`, `oAdy`). With no tile, the last position stays.
  actDrawX = mx + myTile->drawX + adx + oAdx;
  actDrawY = my + myTile->drawY + ady + oAdy;
  return 0;
}

int TM3Chip::draw() {
  // A chip flying out, or one held in a swap pair, is not drawn here.
  if (myFlyOut || _pair || !cd) return 0;
  CountDrawPosition();
  plat::Graphics& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetRotation(rot);
  g.SetScale(scale, scale);
  g.SetBlend(plat::Blend::Alpha);
  const float x = std::trunc(actDrawX), y = std::trunc(actDrawY);
  // While changing kind, the two pictures cross-fade. At `ChangePer` 0.25 and alpha 1, the old one
  // draws at 0.75 and the new one at 0.25. The new kind always shows frame 0.
  if (NextCD) {
    g.SetAlpha(1 - alpha * ChangePer);
    cd->Draw(x, y, actFrame);
    g.SetAlpha(alpha * ChangePer);
    NextCD->Draw(x, y, 0);
  } else {
    g.SetAlpha(alpha);
    cd->Draw(x, y, actFrame);
  }
  if (Heat != 0) DrawHeat();
  if (lightAlpha != 0) {
    g.SetBlend(plat::Blend::Light);
    g.SetAlpha(lightAlpha * alpha);
    cd->DrawGFX(x, y, actFrame, 0);
    g.SetBlend(plat::Blend::Alpha);
  }
  g.SetAlpha(1);
  g.SetRotation(0);
  g.SetScale(1, 1);
  return 0;
}

// Saves alpha and scale, draws the light three times (red at full scale, yellow at half, white at
// a quarter), then restores them so `draw`'s later steps keep their own settings.
int TM3Chip::DrawHeat() {
  if (!myM3Game || !myM3Game->ChipLight) return 0;
  plat::Graphics& g = plat::Gfx();
  const float a = g.GetAlpha();
  float sx, sy;
  g.GetScale(sx, sy);
  g.SetAlpha(Heat * 0.75f);
  g.SetBlend(plat::Blend::Light);
  g.SetColor(255, 0, 0);
  myM3Game->ChipLight->draw(actDrawX, actDrawY);
  g.SetColor(255, 255, 0);
  g.SetScale(0.5f, 0.5f);
  myM3Game->ChipLight->draw(actDrawX, actDrawY);
  g.SetColor(255, 255, 255);
  g.SetScale(0.25f, 0.25f);
  myM3Game->ChipLight->draw(actDrawX, actDrawY);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(a);
  g.SetScale(sx, sy);
  return 0;
}

int TM3Chip::drawInChain() {
  if (!cd) return 0;
  CountDrawPosition();
  plat::Graphics& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetRotation(rot);
  g.SetScale(scale, scale);
  g.SetAlpha(alpha * 0.5f);
  g.SetBlend(plat::Blend::Light);
  cd->DrawGFX(std::trunc(actDrawX), std::trunc(actDrawY), actFrame, 0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(1);
  g.SetRotation(0);
  g.SetScale(1, 1);
  return 0;
}

int TM3Chip::drawInGroup() { return drawInChain(); }

int TM3Chip::update() {
  if (!alive) return 0;
  // A chip in flight only waits for its flight to end.
  if (myFlyOut) {
    _updateFlyOut();
    return 0;
  }
  _updateHeat();
  // Heat can finish and drop the chip, so it may no longer be alive here.
  if (!alive) return 0;
  _updateStatePer();
  _updatePicked();
  _updateOverAdd();
  _updateAlpha();
  _updateScale();
  _updateAnim();
  _updateChange();
  // The state pass runs last, so it sees this frame's eased values. A fall returns 1 on the pass
  // it reaches its cell.
  return _updateState();
}

void TM3Chip::_updateFlyOut() {
  if (myM3Game->GameMs >= flyOutEnd) {
    // At the end of the flight, the chip takes the kind it flies back in as.
    if (flyOutCD) cd = flyOutCD;
    flyOutCD = nullptr;
    myFlyOut = 0;
  }
}

void TM3Chip::_updateHeat() {
  if (Heat < dHeat) {
    // Heat rises 0.02 per frame factor, so 0 to 1 takes 50 frames at delta 1. Reaching the target
    // drops the chip off the board.
    Heat = StepToward(Heat, dHeat, 0.02f * myM3Game->Delta);
    if (Heat == dHeat) DestroyByFall();
  }
}

// Plain steps where an arrival is waited on: a chip being destroyed goes when statePer
// reaches 1, and the picked chip turns round at each end of its rock.
void TM3Chip::_updateStatePer() {
  statePer = StepToward(statePer, dStatePer, statePerSpeed * myM3Game->Delta);
}

void TM3Chip::_updatePicked() {
  pickedPer = StepToward(pickedPer, dPickedPer, 0.05f * myM3Game->Delta);
  // A chip not on the picked tile settles at 0.5, which is rotation 0. The picked one swings
  // between 0 and 1, which is -15 to 15 degrees.
  if (myTile == nullptr || myM3Game->pTile != myTile) {
    dPickedPer = 0.5f;
  } else if (pickedPer == dPickedPer) {
    dPickedPer = (dPickedPer == 0) ? 1.0f : 0.0f;
  }
  // While being destroyed, the destroy animation owns the rotation.
  if (state != STATE_DESTROY) rot = -15 + 30 * pickedPer;
}

void TM3Chip::_updateOverAdd() {
  const float d = myM3Game->Delta;
  // Out fast, back slowly; cut to whole pixels where drawn, so a plain step.
  auto step = [d](float& v, float target) {
    // Moving away from the rest value is full speed; coming back is quarter speed. A push of 4
    // back to 0 takes 16 frames at delta 1.
    v = StepToward(v, target, v < target ? d : 0.25f * d);
  };
  step(oAdx, dOadx);
  step(oAdy, dOady);
}

void TM3Chip::_updateAlpha() { alpha = ApproachValue(alpha, dAlpha, 0.05f, myM3Game->Delta); }
void TM3Chip::_updateScale() {
  // While being destroyed, the destroy animation owns the scale.
  if (state != STATE_DESTROY) scale = ApproachValue(scale, dScale, 0.05f, myM3Game->Delta);
}

void TM3Chip::_updateAnim() {
  if (!cd || cd->anims.empty()) return;
  // Animation frames follow the system clock so they keep moving in a pause.
  const int64_t now = plat::Time().Millisecs();
  if (!actAnim) {
    PlayAnim(cd->standardAnim, 1);
    return;
  }
  // Advances at most one frame per pass. Past the last frame the animation restarts if it loops;
  // otherwise it stops, and the next pass starts the standard one again.
  if (now > actAnimTime) {
    ++animFrame;
    if (animFrame < static_cast<int>(actAnim->frame.size())) {
      actFrame = actAnim->frame[animFrame];
      actAnimTime = now + actAnim->frameTime[animFrame];
    } else if (actAnimLoop) {
      PlayAnim(actAnim->id, 1);
    } else {
      actAnim = nullptr;
    }
  }
}

void TM3Chip::_updateChange() {
  if (!NextCD) return;
  // A change takes 50 frames at delta 1. After it, the new kind shows from its standard animation.
  ChangePer = StepToward(ChangePer, 1.0f, 0.02f * myM3Game->Delta);
  if (ChangePer == 1) {
    cd = NextCD;
    NextCD = nullptr;
    actAnim = nullptr;
    actFrame = 0;
  }
}

int TM3Chip::_updateState() {
  switch (state) {
    case STATE_FALL:
      return _update_STATE_Fall();
    case STATE_FALL_LEFT:
      return _update_STATE_Fall_Side(-1);
    case STATE_FALL_RIGHT:
      return _update_STATE_Fall_Side(1);
    case STATE_WAIT_FOR_DESTROY:
      return _update_STATE_WaitForDestroy();
    case STATE_DESTROY:
      return _update_STATE_Destroy();
    case STATE_LAND:
      return _update_STATE_Land();
    default:
      return 0;
  }
}

int TM3Chip::_update_STATE_Fall() {
  TM3Game* g = myM3Game;
  dAlpha = 1;
  // Slow fall accelerates by `speedFallAcc` up to `speedFallChip`, and only when side falls are
  // off; otherwise the chip falls at constant speed.
  if (g->isSlowFallAvailable && !g->isSideFallAvailable) {
    ady += actFallSpeed * g->Delta;
    actFallSpeed += g->speedFallAcc * g->Delta;
    if (actFallSpeed > g->speedFallChip) actFallSpeed = g->speedFallChip;
  } else {
    ady += g->speedFallChip * g->Delta;
  }
  // `ady` is negative while the chip is above its cell; crossing 0 snaps it into place.
  if (ady > 0) {
    ady = 0;
    return 1;
  }
  return 0;
}

int TM3Chip::_update_STATE_Fall_Side(int dir) {
  TM3Game* g = myM3Game;
  dAlpha = 1;
  const float step = g->speedFallChip * g->Delta;
  ady += step;
  // Falling left the chip starts to the right of its new cell, and the reverse.
  if (dir < 0) {
    adx -= step;
    // The clamps stop the sideways offset at 0, so the chip never overshoots its column.
    if (adx < 0) adx = 0;
  } else {
    adx += step;
    if (adx > 0) adx = 0;
  }
  if (ady > 0) {
    ady = 0;
    adx = 0;
    return 1;
  }
  return 0;
}

int TM3Chip::_update_STATE_Land() {
  TM3Game* g = myM3Game;
  // `landVY` starts upward from `StopFall` and is pulled down by `speedLandAcc`, capped at half
  // the fall speed. Once `ady` passes 0 the chip rests.
  ady += landVY * g->Delta;
  landVY += g->speedLandAcc * g->Delta;
  if (landVY > g->speedFallChip / 2) landVY = g->speedFallChip / 2;
  if (ady > 0) {
    ady = 0;
    state = STATE_NOTHING;
  }
  return 0;
}

int TM3Chip::_update_STATE_WaitForDestroy() {
  // Waits on the game clock, so a paused game holds the chip.
  if (myM3Game->GameMs >= waitTime) StartDestroy();
  return 0;
}

int TM3Chip::_update_STATE_Destroy() {
  TM3Game* g = myM3Game;
  if (g->GameMs < waitTime) return 0;
  if (cd && cd->isPowerUp()) {
    // A power-up caught in a line or blast vanishes without firing.
    statePer = 1;
    DestroyNow();
    return 0;
  }
  // Ordinary destruction jumps `statePer` to 1. The chip pays out and leaves on this same pass,
  // and the grow-and-spin animation below plays only for the other types.
  if (destroyType == DESTROY_ORDINARY) {
    statePer = 1;
    CountDrawPosition();
    TM3Listener& s = g->Scr();
    // In a fight, chips of the fight kind fly to the monster instead of paying out or scoring.
    if (cd && s.HasMonster() && cd->id == s.FightChipId()) {
      SendToMonster();
      return 0;
    }
    // Collectors are used only without a monster. A chip with no collector becomes a plain drop,
    // and either way it scores 10.
    const int button = (cd && myTile && !s.HasMonster()) ? g->powerUps.CollectorFor(cd) : -1;
    if (button >= 0) {
      const int ms = g->powerUps.StartCollect(button, myTile->r, myTile->c, g->GameMs);
      s.CollectChip(cd, actDrawX, actDrawY, button, ms);
    } else {
      s.AddDrop(cd, actDrawX, actDrawY);
    }
    s.AddScore(actDrawX, actDrawY, 10);
  } else if (destroyType == DESTROY_HEAT) {
    // Heat climbs from 0 to 1 over the first 70% and falls back over the last 30%. At `statePer`
    // 0.35 and at 0.85 it is 0.5.
    Heat = (statePer <= 0.7f) ? statePer / 0.7f : 1 - (statePer - 0.7f) / 0.3f;
  }
  const float p = statePer;
  if (p < 0.3f) {
    // In the first 30% the chip grows to 1.25 and lights up. At p 0.15, sin 45 is about 0.707, so
    // the scale is about 1.18.
    const float s = SinD(p / 0.3f * 90);
    scale = 1 + 0.25f * s;
    rot = 0;
    lightAlpha = 0.75f * s;
  } else {
    // After that it shrinks to 0 while turning to -180 degrees; at p 1 the chip is released.
    const float s = SinD((p - 0.3f) / 0.7f * 90);
    scale = 1.25f - 1.25f * s;
    rot = -180 * s;
    lightAlpha = 0.75f - 0.75f * s;
  }
  if (p == 1) DestroyNow();
  return 0;
}

int TM3Chip::DestroyAsPowerUp() {
  TM3Game* g = myM3Game;
  TM3Tile* t = myTile;
  if (!alive || !cd || !t) return 0;
  // The swap pair is broken before the chip fires.
  if (_pair) _pair->destroy();
  const int id = cd->id;
  // Cross, Lightning and Bomb fire their effect; any other kind just leaves.
  if (id == CHIP_CROSS) g->Cross(t);
  if (id == CHIP_LIGHTNING) g->Lightning(t);
  if (id == CHIP_BOMB) g->Bomb(t);
  // The blast may have scheduled this chip too; it leaves now either way.
  if (alive) DestroyNow();
  return 0;
}

int TM3Chip::SetChipData(TM3ChipData* kind) {
  cd = kind;
  return 0;
}

int TM3Chip::PlayAnim(int id, int loop) {
  // Id 0 means no animation and is ignored.
  if (id == 0 || !cd || cd->anims.empty()) return 0;
  for (const TM3AnimData& a : cd->anims) {
    if (a.id == id && !a.frame.empty()) {
      actAnim = &a;
      animFrame = 0;
      actFrame = a.frame[0];
      actAnimTime = plat::Time().Millisecs() + a.frameTime[0];
      actAnimLoop = loop;
      return 0;
    }
  }
  // An id the kind lacks clears the animation.
  actAnim = nullptr;
  animFrame = 0;
  actFrame = 0;
  actAnimTime = 0;
  actAnimLoop = 0;
  return 0;
}

int TM3Chip::SendToMonster() {
  CountDrawPosition();
  // The flight to the monster lasts 1000 to 1500 ms, drawn from `Rules()`, while the sound choices
  // use `Looks()`.
  myM3Game->Scr().SendToMonster(cd, actDrawX, actDrawY, 1000 + plat::Rules().Int(0, 500));
  DestroyNow();
  return 0;
}

int TM3Chip::StopFall() {
  // A chip already being destroyed only snaps into its cell.
  if (isDestroyed()) {
    ady = 0;
    return 0;
  }
  state = STATE_LAND;
  ady = 0;
  // The bounce starts upward at a third of the fall speed.
  landVY = -myM3Game->speedFallChip / 3;
  actFallSpeed = 0;
  static const int kSounds[3] = {SND_CHIP_LAND, SND_CHIP_LAND_2, SND_CHIP_LAND_3};
  myM3Game->Scr().PlaySound(kSounds[plat::Looks().Int(0, 2)], 1.0f);
  return 0;
}

void TM3Chip::_fallInto(TM3Tile* target, int newState) {
  state = newState;
  // The chip moves between cells at once; only its drawing lags behind.
  myTile->SetChip(nullptr);
  target->SetChip(this);
  const float th = myM3Game->tileH;
  // A chip at rest (`ady` 0) starts one tile height above its new cell, which is where it was
  // drawn.
  ady = (ady == 0) ? -th : -th - ady;
}

int TM3Chip::Fall() {
  TM3Tile* below = myTile ? myTile->GetTileNeighbor(1, 0) : nullptr;
  if (!below) return 0;
  _fallInto(below, STATE_FALL);
  return 0;
}

int TM3Chip::FallLeft() {
  TM3Tile* t = myTile ? myTile->GetTileNeighbor(1, -1) : nullptr;
  if (!t) return 0;
  _fallInto(t, STATE_FALL_LEFT);
  adx = myM3Game->tileW;
  return 0;
}

int TM3Chip::FallRight() {
  TM3Tile* t = myTile ? myTile->GetTileNeighbor(1, 1) : nullptr;
  if (!t) return 0;
  _fallInto(t, STATE_FALL_RIGHT);
  adx = -myM3Game->tileW;
  return 0;
}

int TM3Chip::Destroy(int delay, int type) {
  // A chip already dead or being destroyed ignores further hits.
  if (!alive || isDestroyed()) return 0;
  // A hit on a chip in a swap cancels the swap: the pair has not exchanged the chips
  // yet, so both stay in their own cells and this one goes on to be destroyed.
  if (_pair) _pair->destroy();
  destroyType = type;
  // The delay runs on the game clock. `waitTime` becomes the start time that
  // `_update_STATE_WaitForDestroy` checks.
  if (delay > 0) {
    waitTime = myM3Game->GameMs + delay;
    state = STATE_WAIT_FOR_DESTROY;
  } else {
    StartDestroy();
  }
  return 0;
}

int TM3Chip::StartDestroy() {
  TM3Tile* t = myTile;
  if (!t) return 0;
  // An obstacle on the cell takes the hit instead: one obstacle is removed and the chip stays.
  if (!t->obstacles.empty()) {
    state = STATE_NOTHING;
    t->RemoveObstacle();
    return 0;
  }
  state = STATE_DESTROY;
  if (destroyType == DESTROY_ORDINARY) {
    static const int kSounds[3] = {SND_CHIP_DESTROY, SND_CHIP_DESTROY_2, SND_CHIP_DESTROY_3};
    myM3Game->Scr().PlaySound(kSounds[plat::Looks().Int(0, 2)], 0.3f);
  }
  DestroyStart_MainGame();
  t->MatchAtMe();
  return 0;
}

int TM3Chip::DestroyStart_MainGame() {
  statePer = 0;
  dStatePer = 1;
  // At 0.035 per frame factor, the non-ordinary destroy animation takes about 29 frames at delta
  // 1.
  statePerSpeed = 0.035f;
  return 0;
}

int TM3Chip::DestroyNow() {
  if (!alive) return 0;
  if (_pair) _pair->destroy();
  // The cell is cleared only if it still points at this chip.
  if (myTile && myTile->chip == this) myTile->SetChip(nullptr);
  myTile = nullptr;
  myM3Game->ReleaseChip(this);
  return 0;
}

int TM3Chip::DestroyByFall() {
  CountDrawPosition();
  myM3Game->Scr().AddDrop(cd, actDrawX, actDrawY);
  DestroyNow();
  return 0;
}

int TM3Chip::HeatUp() {
  // Sets the target; `_updateHeat` then raises `Heat` over about 50 frames and drops the chip.
  dHeat = 1;
  return 0;
}

int TM3Chip::ChangeInto(TM3ChipData* kind) {
  // Gradual: `_updateChange` cross-fades over about 50 frames. `ChangeInto_NOW` swaps at once.
  NextCD = kind;
  ChangePer = 0;
  return 0;
}

int TM3Chip::ChangeInto_NOW(TM3ChipData* kind) {
  cd = kind;
  NextCD = nullptr;
  actAnim = nullptr;
  actFrame = 0;
  return 0;
}

int TM3Chip::FlyOutAndFlyIn(TM3ChipData* kind, int delay) {
  CountDrawPosition();
  myFlyOut = 1;
  flyOutCD = kind;
  // The flight ends `delay` plus 4000 ms later on the game clock, the same 4000 ms given to the
  // listener.
  flyOutEnd = myM3Game->GameMs + delay + 4000;
  myM3Game->Scr().ChipFlyOut(cd, kind, actDrawX, actDrawY, delay, 4000);
  return 0;
}
