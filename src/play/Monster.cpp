/*
 * Runs the bosses of monster levels. A monster rises from StartY to EndY, sways and shakes, and
 * attacks on a timer through the shared Links hooks: a gather burst, a bolt to the player's life
 * panel whose strike calls HitPlayer, and a sound. Hit lowers HitPoints at once while the bar's
 * CurrHitPoints follows it frame by frame; when both reach zero, Lose starts the killed state,
 * which waits two seconds, sinks the monster and then calls Win. The five kinds differ only in id,
 * folder, start height, tunables and bolt colours, and FindMonster keeps only the wanted monster's
 * vector object loaded.
 */
#include "play/Monster.h"

#include <algorithm>
#include <cmath>

#include "app/Tunables.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/Log.h"
#include "data/MathUtil.h"
#include "data/SoundIds.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/AppVector.h"
#include "scene/AppVectorObj.h"

namespace {

// The player's life panel, where every bolt ends.
constexpr float kLifePanelX = 1164, kLifePanelY = 543;

// Bar pictures shared by every monster, empty until LoadBarImages; while the frame is empty
// DrawBar draws nothing.
plat::ImageRef barFrame, barFill;

int Now() { return GameMilliSecs(); }
// Looks only: the sway's start, the angry face's extra time, the shake's direction, where
// a chip lands on the monster.
int LooksRand(int lo, int hi) { return plat::Looks().Int(lo, hi); }

}  // namespace

// While this is false LoadObj loads nothing, so Draw shows only the bar.
bool TMonster::LoadPictures = true;

// One set of hooks shared by every monster; each hook is tested before it is called, so an unset
// hook is skipped.
TMonster::TLinks& TMonster::Links() {
  static TLinks links;
  return links;
}

TMonster::TMonster(int monsterId, const std::string& folder, float startY, float endY,
                   int hitPoints, int attackPower)
    : id(monsterId),
      url(BaseDir + "gfx/Enemy/" + folder + "/vectors.avo"),
      AttackPower(attackPower),
      StartY(startY),
      EndY(endY) {
  // A hit-point tunable of 0 or less would leave a monster that cannot be fought and a bar
  // that divides by zero: one hit point at least.
  MaxHitPoints = HitPoints = std::max(1, hitPoints);
  CurrHitPoints = static_cast<float>(HitPoints);
  y = StartY;
}

// Loads at most once per monster: after a failure loadFailed_ stays set, and ReleaseObj does not
// clear it, so no later call retries.
void TMonster::LoadObj() {
  if (Obj || loadFailed_ || !LoadPictures) return;
  Obj = TAppVectorObj::Load(url);
  if (!Obj) {
    LogLine("%s: the monster's vector object cannot be loaded; it fights unseen", url.c_str());
    loadFailed_ = true;
    return;
  }
  Angry = Obj->GetVector("ANGRY");
  HideAngry();
}

// Angry was taken from Obj, so it is cleared together with it.
void TMonster::ReleaseObj() {
  Angry = nullptr;
  Obj.reset();
}

TMonster::~TMonster() = default;

void TMonster::LoadBarImages() {
  auto& g = plat::Gfx();
  barFrame = g.LoadImage(plat::ResolvePath(BaseDir + "gfx/gui/mainGame/MonsterBar0.png"),
                         plat::ImgFiltered);
  barFill = g.LoadImage(plat::ResolvePath(BaseDir + "gfx/gui/mainGame/MonsterBar1.png"),
                        plat::ImgFiltered);
}

// Puts the monster back to rising with full hit points; its first attack comes AttackInterwal ms
// later, and lost_ is cleared so that Lose can run again.
int TMonster::Reset() {
  State = 0;
  per = 0;
  AttackTime = Now() + AttackInterwal;
  MoveX = MovePer = 0;
  dMovePer = LooksRand(0, 1) ? 1.0f : -1.0f;
  HitPoints = MaxHitPoints;
  CurrHitPoints = static_cast<float>(MaxHitPoints);
  y = StartY;
  isInstantAngry = 0;
  DelayTime = 0;
  AngryTime = 0;
  trzas = dTrzas = 0;
  trzasPer = 0;
  eCount = 0;
  lost_ = false;
  HideAngry();
  return 0;
}

// The face stays up for ms plus 100 to 500 ms: for example 500 plus 3 × 100 gives 800 ms, after
// which Update hides it.
void TMonster::ShowAngry(int ms) {
  if (Angry) Angry->isImageDisabled = 0;
  AngryTime = Now() + ms + 100 * LooksRand(1, 5);
}

int TMonster::HideAngry() {
  if (Angry) Angry->isImageDisabled = 1;
  return 0;
}

int TMonster::HitEffect() {
  if (Links().PlaySound) Links().PlaySound(SND_MONSTER_HIT);
  return 0;
}

// Hit points stop at zero; the attack timer restarts, so a steady stream of hits holds the
// monster's attack back.
int TMonster::Hit(int points) {
  HitPoints = std::max(0, HitPoints - points);
  HitEffect();
  Shake(3.0f, 0.3f, 0);
  ShowAngry(500);
  AttackTime = Now() + AttackInterwal;
  return 0;
}

// The bolt leaves from x without the sway offset, dy below the centre. Damage is dealt only when
// the bolt strikes, through InflictDamage, not when it is fired.
int TMonster::Attack(int br, int bg, int bb, int r, int g, int b, float thickness, float dy) {
  TLinks& l = Links();
  float sx = x, sy = y + dy;
  if (l.GatherBurst) l.GatherBurst(sx, sy, br, bg, bb);
  if (l.Bolt) l.Bolt(sx, sy, thickness, r, g, b, [this] { InflictDamage(); });
  if (l.PlaySound) l.PlaySound(SND_MONSTER_ATTACK);
  return 0;
}

// The base monster fires nothing: its attack is only the shake and the angry face.
int TMonster::AtackEffect() { return 0; }

int TMonster::InflictDamage() {
  if (Links().HitPlayer) Links().HitPlayer(AttackPower);
  return 0;
}

int TMonster::Atack() {
  AtackEffect();
  Shake(5.0f, 0.3f, 0);
  ShowAngry(1200);
  AttackTime = Now() + AttackInterwal;
  return 0;
}

// Sets up seven swings starting after delay ms; trzasPer restarts at zero, so the shake's size
// grows in again.
int TMonster::Shake(float power, float speed, int delay) {
  trzasStartTime = Now() + delay;
  shakePower = power;
  trzas = 0;
  dTrzas = 1;
  eCount = 7;
  dPosA = 1;
  trSpeed = speed;
  trzasPer = 0;
  return 0;
}

// Maps trzas 0..1 onto a swing: at 0.75 it gives sin 45° × power ≈ 0.71 × power, at 0.25 the same
// negated, and at 0.5 it gives zero.
float TMonster::getShakeX() {
  if (trzas > 0.5f) return SinD((trzas - 0.5f) / 0.5f * 90.0f) * shakePower;
  return -SinD((1 - trzas / 0.5f) * 90.0f) * shakePower;
}

float TMonster::getShakeY() { return 0; }

// A random point within 64 px of the monster's centre.
TDim TMonster::GetRandHitDim() {
  float a = static_cast<float>(LooksRand(0, 360));
  float r = static_cast<float>(LooksRand(0, 64));
  TDim d;
  d.x = x + r * CosD(a);
  d.y = y + r * SinD(a);
  return d;
}

// trzasPer grows by 0.015 per delta unit up to 1. Each swing takes trzas up to 1 and back to 0;
// every return to 0 uses up one eCount and picks a new one of Draw's six directions. posA rises to
// 1 once and then falls back.
int TMonster::UpdateZatrzas() {
  if (Now() < trzasStartTime) return 0;
  trzasPer = std::min(1.0f, trzasPer + 0.015f * Delta);
  if (eCount > 0 || trzas > 0) {
    trzas = ApproachValue(trzas, dTrzas, trSpeed);
    if (dTrzas == 1 && trzas >= 1) {
      dTrzas = 0;
    } else if (dTrzas == 0 && trzas <= 0) {
      --eCount;
      shakeDir = LooksRand(0, 5);
      if (eCount > 0) dTrzas = 1;
    }
  }
  posA = ApproachValue(posA, dPosA, 0.025f);
  if (dPosA == 1 && posA >= 1) dPosA = 0;
  return 0;
}

// MovePer travels between −1 and 1 in steps of 0.005 and turns at each end, so MoveX sways within
// ±64 px.
int TMonster::UpdateMove() {
  MovePer = ApproachValue(MovePer, dMovePer, 0.005f);
  if (MovePer == dMovePer) dMovePer = -dMovePer;
  MoveX = SinD(90.0f * MovePer) * 64.0f;
  return 0;
}

// Eases y from StartY to EndY: the Archdevil goes from 1060 to 700, and at per 0.5 it is 1060 −
// 0.71 × 360 ≈ 805.
int TMonster::Update_ShowUp() {
  per = std::min(1.0f, per + 0.01f * Delta);
  y = StartY + SinD(90.0f * per) * (EndY - StartY);
  if (per >= 1) State = 1;
  return 0;
}

int TMonster::Update_Normal() {
  UpdateMove();
  UpdateZatrzas();
  if (Now() > AttackTime) Atack();
  return 0;
}

// Sinks back at half the rising speed, with a new shake every 400 ms. Once it is down, Win is
// called on every frame for as long as LevelNormal reports true.
int TMonster::Update_Killed() {
  if (per < 1) {
    per = std::min(1.0f, per + 0.005f * Delta);
    y = StartY + (EndY - StartY) * (1 - SinD(90.0f * per));
    if (Now() >= ShakingTime) {
      ShakingTime = Now() + 400;
      Shake(3.0f, 0.3f, 0);
    }
    UpdateZatrzas();
    return 0;
  }
  TLinks& l = Links();
  if (l.LevelNormal && l.LevelNormal() && l.Win) l.Win();
  return 0;
}

// Before DelayTime only a killed monster does anything, and it only shakes. State 0 is rising, 1
// is fighting and 2 is killed.
int TMonster::Update() {
  int now = Now();
  if (now >= DelayTime) {
    CurrHitPoints =
        ApproachValue(CurrHitPoints, static_cast<float>(HitPoints), EnemyHitPointsSpeed);
    // Both values must be zero, so the bar has fully emptied before the monster is beaten.
    if (CurrHitPoints <= 0 && HitPoints == 0 && State != 2) {
      Lose();
      return 0;
    }
    if (now > AngryTime && !isInstantAngry) HideAngry();
    switch (State) {
      case 0:
        Update_ShowUp();
        break;
      case 1:
        Update_Normal();
        break;
      case 2:
        Update_Killed();
        break;
      default:
        break;
    }
  } else if (State == 2) {
    // The beaten monster shakes while it waits to sink.
    if (now >= ShakingTime) {
      ShakingTime = now + 400;
      Shake(3.0f, 0.3f, 0);
    }
    UpdateZatrzas();
  }
  return 0;
}

// lost_ lets the defeat happen once; the angry face stays up because isInstantAngry stops Update
// from hiding it, and sinking waits 2000 ms.
int TMonster::Lose() {
  if (lost_) return 0;
  lost_ = true;
  Shake(3.0f, 0.3f, 0);
  if (Links().PlaySound) Links().PlaySound(SND_MONSTER_DEFEATED);
  isInstantAngry = 1;
  if (Angry) Angry->isImageDisabled = 0;
  State = 2;
  DelayTime = Now() + 2000;
  per = 0;
  if (Links().DeathBurst) Links().DeathBurst(x, y);
  return 0;
}

// The shake offset, scaled by trzasPer, lies along one of six directions. Anim loops from 0 to 1,
// and SinD(180 × Anim) takes the animation 0→1→0. The scale is set back before the bar is drawn.
int TMonster::Draw() {
  float d = (shakePower + getShakeX()) * trzasPer;
  static const float kDir[6][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
  float ox = d * kDir[std::clamp(shakeDir, 0, 5)][0];
  float oy = d * kDir[std::clamp(shakeDir, 0, 5)][1];
  auto& g = plat::Gfx();
  g.SetAlpha(1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetColor(255, 255, 255);
  g.SetScale(Scale, Scale);
  if (Obj) {
    Obj->SetCurrAnimInd(0, SinD(180.0f * Anim));
    Obj->Draw(x + ox + MoveX, y + oy);
  }
  Anim += 0.0025f * Delta;
  if (Anim > 1) Anim = 0;
  g.SetScale(1, 1);
  DrawBar();
  return 0;
}

int TMonster::DrawBar() {
  if (!barFrame) return 0;
  auto& g = plat::Gfx();
  // Slides in from 900 to 700 while rising, holds at 700, and slides out after the killed delay
  // because per restarts at 0.
  float by = State == 2 ? 700 + 200 * per : 700 + 200 * (1 - per);
  float fx = x - static_cast<float>(barFrame->width) / 2;
  g.DrawImage(*barFrame, fx, by);
  if (!barFill) return 0;
  float share =
      std::clamp(CurrHitPoints / static_cast<float>(std::max(1, MaxHitPoints)), 0.0f, 1.0f);
  // The fill is cut to the shown share: 150 of 300 hit points on a 200 px fill gives 100 px.
  int w = static_cast<int>(static_cast<float>(barFill->width) * share);
  if (w > 0)
    g.DrawSubImageRect(*barFill, fx + 6, by + 6, static_cast<float>(w),
                       static_cast<float>(barFill->height), 0, 0, static_cast<float>(w),
                       static_cast<float>(barFill->height));
  return 0;
}

// ---------------------------------------------------------------- the five

TArchdevil::TArchdevil()
    : TMonster(1, "Archdevil", 1060, 700, ArchDevilHitPoints, ArchDevilAttackPower) {}
int TArchdevil::AtackEffect() { return Attack(255, 150, 50, 255, 150, 50, 1.0f, 0); }

TCerber::TCerber() : TMonster(2, "Cerber", 1060, 668, CerberHitPoints, CerberAttackPower) {}
int TCerber::AtackEffect() { return Attack(150, 255, 255, 150, 255, 255, 0.3f, 0); }

TManticore::TManticore()
    : TMonster(3, "Manticore", 1060, 668, ManticoreHitPoints, ManticoreAttackPower) {}
// Manticore and Poseidon fire their bolts from 64 px below the centre.
int TManticore::AtackEffect() { return Attack(255, 255, 255, 255, 255, 255, 0.2f, 64); }

TPoseidon::TPoseidon()
    : TMonster(4, "Poseidon", 1060, 668, PoseidonHitPoints, PoseidonAttackPower) {}
int TPoseidon::AtackEffect() { return Attack(0, 150, 255, 0, 150, 255, 0.5f, 64); }

// The Simurgh alone rises from 1160, and its burst colour differs from its bolt colour.
TSimurgh::TSimurgh() : TMonster(5, "Simurgh", 1160, 668, SimurghHitPoints, SimurghAttackPower) {
  LogLine("AttackPower = %d", AttackPower);
}
int TSimurgh::AtackEffect() { return Attack(255, 0, 0, 255, 150, 0, 0.5f, 0); }

// Ids 1 to 5 give the five monsters; any other id gives null.
std::unique_ptr<TMonster> MakeMonster(int id) {
  switch (id) {
    case 1:
      return std::make_unique<TArchdevil>();
    case 2:
      return std::make_unique<TCerber>();
    case 3:
      return std::make_unique<TManticore>();
    case 4:
      return std::make_unique<TPoseidon>();
    case 5:
      return std::make_unique<TSimurgh>();
    default:
      return nullptr;
  }
}

std::vector<std::unique_ptr<TMonster>>& MonsterList() {
  static std::vector<std::unique_ptr<TMonster>> list;
  return list;
}

// Only the first monster with the id loads its object; every other one, duplicates included,
// releases its own. When none matches, all are released and null is returned.
TMonster* FindMonster(int id) {
  TMonster* found = nullptr;
  for (auto& m : MonsterList()) {
    if (m->id == id && !found) {
      found = m.get();
      found->LoadObj();
    } else {
      m->ReleaseObj();
    }
  }
  return found;
}

// The bolt runs from (x, y) to the life panel, and onStrike goes with it as its strike hook.
void FireMonsterBolt(TLightnings& bolts, float x, float y, float thickness, int r, int g, int b,
                     std::function<void()> onStrike) {
  TLightningHooks hooks;
  hooks.OnStrike = std::move(onStrike);
  bolts.Add(x, y, kLifePanelX, kLifePanelY, thickness, r, g, b, 1000, 1500, std::move(hooks));
}

// Row s (s 1 to 5; row 0 is unused) holds stage s's one boss level and that boss's id. For
// example, stage 2, level 20 gives 4; stage 2, level 19 gives 0.
int MonsterIdForLevel(int stage, int level) {
  static const int kLevels[6][2] = {{0, 0}, {14, 5}, {20, 4}, {21, 3}, {22, 1}, {23, 2}};
  if (stage < 1 || stage > 5) return 0;
  return kLevels[stage][0] == level ? kLevels[stage][1] : 0;
}
