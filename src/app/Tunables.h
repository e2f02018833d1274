#pragma once
// Tunables: named global numbers that designers override in Game/Data/GlobalVars.txt
// without rebuilding, and the small section-and-key format of that file.

#include <memory>
#include <string>
#include <vector>

// ---- the tunables, with their defaults

extern int AutoProfileCreate;  // bool
extern float POPUPDARKFADESPEED;
extern float POPUPSHOWSPEED;
extern int PowerUp1CollectNeed, PowerUp2CollectNeed, PowerUp3CollectNeed, PowerUp4CollectNeed,
    PowerUp5CollectNeed, PowerUp6CollectNeed;
extern int PowerUpsAvailableDuringFight;  // bool
extern int FightChipId;
extern float PlayerHitPointsSpeed;
extern float EnemyHitPointsSpeed;
extern int ArchDevilHitPoints, CerberHitPoints, ManticoreHitPoints, PoseidonHitPoints,
    SimurghHitPoints;
extern int ArchDevilAttackPower, CerberAttackPower, ManticoreAttackPower, PoseidonAttackPower,
    SimurghAttackPower;
extern int PowerUp1Unlocker, PowerUp2Unlocker, PowerUp3Unlocker, PowerUp4Unlocker, PowerUp5Unlocker;
extern int isMusicContinued;  // bool
extern int DialogTextMoveX, DialogTextMoveY;
extern int DialogTextWidth;

// ---- the registry

class TRegVar {
 public:
  virtual ~TRegVar() = default;
  std::string name;  // upper-cased

  // Every registered tunable, in registration order.
  static std::vector<std::unique_ptr<TRegVar>>& List();
};

class TRegVarFloat : public TRegVar {
 public:
  float* v = nullptr;
  void SetFloatV(float value) { *v = value; }
};

class TRegVarInt : public TRegVar {
 public:
  int* v = nullptr;
  void SetIntV(int value) { *v = value; }
};

class TRegVarBool : public TRegVarInt {};

class GlobalVars {};

void RegisterFloatVar(const std::string& name, float* v);
void RegisterIntVar(const std::string& name, int* v);
void RegisterBoolVar(const std::string& name, int* v);
// Appends the records of every tunable above (once).
void RegisterTunables();
// Every tunable back to its default.
void ResetTunables();

// ---- the tunables file

class TIniParam {
 public:
  std::string id;
  std::string data;
  int GetBool() const;  // 1 only for "TRUE" in any case
  float GetFloat() const;
  int GetInt() const;
};

class TIniBlock {
 public:
  std::string name;
  std::vector<TIniParam> params;

  std::string GetParam(const std::string& id) const;  // "" when missing
  int GetParamInt(const std::string& id) const;
  float GetParamFloat(const std::string& id) const;
  void SetParam(const std::string& id, const std::string& text);
  void SetParamInt(const std::string& id, int value);
  void SetParamFloat(const std::string& id, float value);
  std::string ToString() const;
};

// Sections "[name]" holding words taken in threes: key, separator, value (key and value
// upper-cased). A missing file gives no sections and a message.
std::vector<TIniBlock> ReadIniFile(const std::string& path);
std::vector<TIniBlock> ParseIniText(const std::string& text);
// Sets every registered tunable the sections name; later settings of a name win.
void ApplyTunables(const std::vector<TIniBlock>& sections);
// Reads BaseDir + "Data/GlobalVars.txt" and applies it; a missing file keeps the
// defaults.
void LoadTunables();
