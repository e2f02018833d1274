#pragma once
// A boss monster of a stage's last level: it rises from below the board, sways, and every
// 15 s without a hit hurls a bolt at the player's life panel; chips of the fight kind fly
// at it and each takes a hit point. When its hit points are gone it waits, shaking, then
// sinks, and the level is won.
//
// Every time here is the game clock's (GameMilliSecs), so a pause stops the monster and
// a headless run is the same every time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Dim.h"
#include "effects/Lightning.h"

class TAppVectorObj;
class TAppVector;

class TMonster {
 public:
  virtual ~TMonster();

  int id = 0;
  float x = 512, y = 0;                // drawing position (centre)
  std::string url;                     // its vector object
  std::unique_ptr<TAppVectorObj> Obj;  // loaded only while its level may need it
  TAppVector* Angry = nullptr;         // the angry face, shown while it attacks or is hit
  int AngryTime = 0;
  int AttackTime = 0;
  int AttackPower = 0;
  int AttackInterwal = 15000;
  float StartY = 0, EndY = 0;
  int State = 0;  // 0 rising, 1 fighting, 2 killed
  float per = 0;
  float Scale = 1.0f;
  int MaxHitPoints = 1, HitPoints = 1;
  float CurrHitPoints = 0;  // displayed, following HitPoints
  int isInstantAngry = 0;
  int DelayTime = 0;  // a killed monster waits until then before sinking
  float Anim = 0;
  float MoveX = 0;
  float MovePer = 0, dMovePer = 1;
  float trzas = 0, dTrzas = 0;  // the shake's oscillator and its target
  int eCount = 0;               // half-swings of the shake left
  float posA = 0, dPosA = 0;
  float shakePower = 0;
  float trSpeed = 0;
  float trzasPer = 0;  // the shake's fade-in
  int trzasStartTime = 0;
  int shakeDir = 0;
  int ShakingTime = 0;  // the next shake of the dying monster

  // What the level screen does for the fight: particles and bolts into its pools, the
  // player's loss of hit points, the win once the monster has sunk. Unset: nothing.
  struct TLinks {
    std::function<void(float x, float y, int r, int g, int b)> GatherBurst;
    std::function<void(float x, float y)> DeathBurst;
    // A bolt from (x1, y1) to the life panel; OnStrike once its reveal reaches the end.
    std::function<void(float x1, float y1, float thickness, int r, int g, int b,
                       std::function<void()> onStrike)>
        Bolt;
    std::function<void(int points)> HitPlayer;
    std::function<void(int id)> PlaySound;
    // Whether the level screen is in its normal state (the sunk monster wins only then),
    // and the win itself.
    std::function<bool()> LevelNormal;
    std::function<void()> Win;
  };
  static TLinks& Links();

  virtual int DrawBar();
  virtual int Draw();
  virtual int UpdateZatrzas();
  virtual int UpdateMove();
  virtual int Update_ShowUp();
  virtual int Update_Normal();
  virtual int Update_Killed();
  virtual int Update();
  virtual int HideAngry();
  virtual TDim GetRandHitDim();
  virtual int Reset();
  virtual int HitEffect();
  virtual int Hit(int points);
  virtual int AtackEffect();
  virtual int InflictDamage();
  virtual int Atack();
  virtual int Shake(float power, float speed, int delay);
  virtual float getShakeX();
  virtual float getShakeY();
  virtual int Lose();

  // The bars' pictures, "gfx/gui/mainGame/MonsterBar0.png" (frame) and "...1.png" (fill).
  static void LoadBarImages();
  // Whether monsters load their pictures (the headless autoplayer fights without).
  static bool LoadPictures;
  // Loads the object and its "ANGRY" vector, unless loaded, failed before, or pictures
  // are off.
  void LoadObj();
  // Gives the object and its pictures back.
  void ReleaseObj();

 protected:
  // Sets the hit points and attack power (at least 1 hit point, so the bar never divides
  // by zero). The object is loaded by LoadObj, when its level starts.
  TMonster(int monsterId, const std::string& folder, float startY, float endY, int hitPoints,
           int attackPower);
  // The bolt of its attack: burst and bolt colours, thickness, and how far below the
  // drawing point it starts.
  int Attack(int br, int bg, int bb, int r, int g, int b, float thickness, float dy);
  void ShowAngry(int ms);

 private:
  bool lost_ = false;
  bool loadFailed_ = false;
};

// The five, in the order the loader makes them.
class TArchdevil : public TMonster {
 public:
  TArchdevil();
  int AtackEffect() override;
};
class TCerber : public TMonster {
 public:
  TCerber();
  int AtackEffect() override;
};
class TManticore : public TMonster {
 public:
  TManticore();
  int AtackEffect() override;
};
class TPoseidon : public TMonster {
 public:
  TPoseidon();
  int AtackEffect() override;
};
class TSimurgh : public TMonster {
 public:
  TSimurgh();
  int AtackEffect() override;
};

// A new monster of kind id (1..5), or null.
std::unique_ptr<TMonster> MakeMonster(int id);
std::vector<std::unique_ptr<TMonster>>& MonsterList();
// A monster's bolt from (x, y) to the player's life panel into bolts: it gathers for
// 1.5 s, then strikes (onStrike) and holds for a second.
void FireMonsterBolt(TLightnings& bolts, float x, float y, float thickness, int r, int g, int b,
                     std::function<void()> onStrike);
// The monster of kind id with its pictures loaded, the other monsters' given back (one
// boss's pictures at a time); null when there is none.
TMonster* FindMonster(int id);
// The monster of a campaign level (stage, level), 0 for none.
int MonsterIdForLevel(int stage, int level);
