/*
 * Lets a data file override tuning values. Each tunable is a global with a default.
 * RegisterTunables adds a named entry pointing at each one to a single registry. LoadTunables
 * parses Data/GlobalVars.txt into sections of key and value pairs. ApplyTunables then writes each
 * value into the registered global of the same name, read as float, bool or int by the entry's
 * kind, so registering must come first. ResetTunables puts the defaults back.
 */
#include "app/Tunables.h"

#include "app/Paths.h"
#include "data/TextUtil.h"
#include "platform/Files.h"

int AutoProfileCreate = 1;
float POPUPDARKFADESPEED = 0.05f;
float POPUPSHOWSPEED = 0.025f;
int PowerUp1CollectNeed = 0, PowerUp2CollectNeed = 0, PowerUp3CollectNeed = 0,
    PowerUp4CollectNeed = 0, PowerUp5CollectNeed = 0, PowerUp6CollectNeed = 0;
int PowerUpsAvailableDuringFight = 0;
int FightChipId = 1;
float PlayerHitPointsSpeed = 0.5f;
float EnemyHitPointsSpeed = 0.5f;
int ArchDevilHitPoints = 6, CerberHitPoints = 6, ManticoreHitPoints = 6, PoseidonHitPoints = 6,
    SimurghHitPoints = 6;
int ArchDevilAttackPower = 5, CerberAttackPower = 5, ManticoreAttackPower = 5,
    PoseidonAttackPower = 5, SimurghAttackPower = 5;
int PowerUp1Unlocker = 0, PowerUp2Unlocker = 0, PowerUp3Unlocker = 0, PowerUp4Unlocker = 0,
    PowerUp5Unlocker = 0;
int isMusicContinued = 0;
int DialogTextMoveX = 0, DialogTextMoveY = 48;
int DialogTextWidth = 400;

// The list is made on first use, so it exists whenever a Register call runs; each entry is owned
// here, but the global it points at is not.
std::vector<std::unique_ptr<TRegVar>>& TRegVar::List() {
  static std::vector<std::unique_ptr<TRegVar>> list;
  return list;
}

void RegisterFloatVar(const std::string& name, float* v) {
  auto r = std::make_unique<TRegVarFloat>();
  // Names are kept upper case because ParseIniText upper-cases every key and ApplyTunables
  // compares them exactly.
  r->name = UpperCase(name);
  r->v = v;
  TRegVar::List().push_back(std::move(r));
}

void RegisterIntVar(const std::string& name, int* v) {
  auto r = std::make_unique<TRegVarInt>();
  r->name = UpperCase(name);
  r->v = v;
  TRegVar::List().push_back(std::move(r));
}

void RegisterBoolVar(const std::string& name, int* v) {
  auto r = std::make_unique<TRegVarBool>();
  r->name = UpperCase(name);
  r->v = v;
  TRegVar::List().push_back(std::move(r));
}

void RegisterTunables() {
  // Finding the first name already listed ends a second call with nothing added, so no name is
  // listed twice.
  for (const auto& r : TRegVar::List())
    if (r->name == "AUTOPROFILECREATE") return;  // already done
  RegisterBoolVar("AutoProfileCreate", &AutoProfileCreate);
  RegisterFloatVar("POPUPDARKFADESPEED", &POPUPDARKFADESPEED);
  RegisterFloatVar("POPUPSHOWSPEED", &POPUPSHOWSPEED);
  RegisterIntVar("PowerUp1CollectNeed", &PowerUp1CollectNeed);
  RegisterIntVar("PowerUp2CollectNeed", &PowerUp2CollectNeed);
  RegisterIntVar("PowerUp3CollectNeed", &PowerUp3CollectNeed);
  RegisterIntVar("PowerUp4CollectNeed", &PowerUp4CollectNeed);
  RegisterIntVar("PowerUp5CollectNeed", &PowerUp5CollectNeed);
  RegisterIntVar("PowerUp6CollectNeed", &PowerUp6CollectNeed);
  RegisterBoolVar("PowerUpsAvailableDuringFight", &PowerUpsAvailableDuringFight);
  RegisterIntVar("FightChipId", &FightChipId);
  RegisterFloatVar("PlayerHitPointsSpeed", &PlayerHitPointsSpeed);
  RegisterFloatVar("EnemyHitPointsSpeed", &EnemyHitPointsSpeed);
  RegisterIntVar("ArchDevilHitPoints", &ArchDevilHitPoints);
  RegisterIntVar("CerberHitPoints", &CerberHitPoints);
  RegisterIntVar("ManticoreHitPoints", &ManticoreHitPoints);
  RegisterIntVar("PoseidonHitPoints", &PoseidonHitPoints);
  RegisterIntVar("SimurghHitPoints", &SimurghHitPoints);
  RegisterIntVar("ArchDevilAttackPower", &ArchDevilAttackPower);
  RegisterIntVar("CerberAttackPower", &CerberAttackPower);
  RegisterIntVar("ManticoreAttackPower", &ManticoreAttackPower);
  RegisterIntVar("PoseidonAttackPower", &PoseidonAttackPower);
  RegisterIntVar("SimurghAttackPower", &SimurghAttackPower);
  RegisterIntVar("PowerUp1Unlocker", &PowerUp1Unlocker);
  RegisterIntVar("PowerUp2Unlocker", &PowerUp2Unlocker);
  RegisterIntVar("PowerUp3Unlocker", &PowerUp3Unlocker);
  RegisterIntVar("PowerUp4Unlocker", &PowerUp4Unlocker);
  RegisterIntVar("PowerUp5Unlocker", &PowerUp5Unlocker);
  RegisterBoolVar("isMusicContinued", &isMusicContinued);
  RegisterIntVar("DialogTextMoveX", &DialogTextMoveX);
  RegisterIntVar("DialogTextMoveY", &DialogTextMoveY);
  RegisterIntVar("DialogTextWidth", &DialogTextWidth);
}

void ResetTunables() {
  // These repeat the initialisers above; a changed default must be changed in both places.
  AutoProfileCreate = 1;
  POPUPDARKFADESPEED = 0.05f;
  POPUPSHOWSPEED = 0.025f;
  PowerUp1CollectNeed = PowerUp2CollectNeed = PowerUp3CollectNeed = PowerUp4CollectNeed =
      PowerUp5CollectNeed = PowerUp6CollectNeed = 0;
  PowerUpsAvailableDuringFight = 0;
  FightChipId = 1;
  PlayerHitPointsSpeed = EnemyHitPointsSpeed = 0.5f;
  ArchDevilHitPoints = CerberHitPoints = ManticoreHitPoints = PoseidonHitPoints = SimurghHitPoints =
      6;
  ArchDevilAttackPower = CerberAttackPower = ManticoreAttackPower = PoseidonAttackPower =
      SimurghAttackPower = 5;
  PowerUp1Unlocker = PowerUp2Unlocker = PowerUp3Unlocker = PowerUp4Unlocker = PowerUp5Unlocker = 0;
  isMusicContinued = 0;
  DialogTextMoveX = 0;
  DialogTextMoveY = 48;
  DialogTextWidth = 400;
}

// ---- TIniParam / TIniBlock

int TIniParam::GetBool() const { return UpperCase(data) == "TRUE" ? 1 : 0; }
float TIniParam::GetFloat() const { return TextToFloat(data); }
int TIniParam::GetInt() const { return TextToInt(data); }

std::string TIniBlock::GetParam(const std::string& id) const {
  for (const auto& p : params)
    if (EqualsNoCase(p.id, id)) return p.data;
  return "";
}

int TIniBlock::GetParamInt(const std::string& id) const { return TextToInt(GetParam(id)); }
float TIniBlock::GetParamFloat(const std::string& id) const { return TextToFloat(GetParam(id)); }

// An existing key keeps its place and spelling and only its value changes; a new key is appended,
// so ToString lists keys in the order they were first set.
void TIniBlock::SetParam(const std::string& id, const std::string& text) {
  for (auto& p : params)
    if (EqualsNoCase(p.id, id)) {
      p.data = text;
      return;
    }
  params.push_back({id, text});
}

void TIniBlock::SetParamInt(const std::string& id, int value) { SetParam(id, IntToText(value)); }
void TIniBlock::SetParamFloat(const std::string& id, float value) {
  SetParam(id, FloatToText(value));
}

std::string TIniBlock::ToString() const {
  // The text has the [name] and key = value shape that ParseIniText reads, though it would read
  // keys and values back upper-cased.
  std::string out = "[" + name + "]\n";
  for (const auto& p : params) out += p.id + " = " + p.data + "\n";
  return out;
}

std::vector<TIniBlock> ParseIniText(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto endWord = [&] {
    std::string t = Trim(word);
    if (!t.empty()) words.push_back(std::move(t));
    word.clear();
  };
  // Only space and newline split words, so a tab does not; '=' always becomes a word of its own,
  // so "A=1" and "A = 1" both give the three words A, =, 1.
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      endWord();
    } else if (c == '=') {
      endWord();
      words.emplace_back("=");
    } else {
      word += c;
    }
  }
  endWord();

  std::vector<TIniBlock> sections;
  size_t i = 0;
  while (i < words.size() && words[i][0] != '[') ++i;
  while (i < words.size()) {
    TIniBlock b;
    // The section name is the word without its first and last character.
    b.name = words[i].size() >= 2 ? words[i].substr(1, words[i].size() - 2) : "";
    ++i;
    size_t end = i;
    while (end < words.size() && words[end][0] != '[') ++end;
    // Taken in threes: key, separator, value. An incomplete last three sets nothing.
    for (; i + 2 < end; i += 3) b.params.push_back({UpperCase(words[i]), UpperCase(words[i + 2])});
    // For "[A] X = 1 Y =", the words after [A] are X, =, 1, Y, =: X takes 1 and the pair Y, = is
    // left over; i then jumps to end whatever remained.
    i = end;
    sections.push_back(std::move(b));
  }
  return sections;
}

std::vector<TIniBlock> ReadIniFile(const std::string& path) {
  std::string text;
  std::string resolved = plat::ResolvePath(path);
  // A path that is not a plain file, or one that cannot be read, gives no sections, so
  // ApplyTunables changes nothing.
  if (plat::GetFileKind(resolved) != plat::FileKind::File || !plat::ReadText(resolved, &text)) {
    DataMessage("Tunables file '" + path + "' not found; the defaults stay.");
    return {};
  }
  return ParseIniText(text);
}

void ApplyTunables(const std::vector<TIniBlock>& sections) {
  // Sections are applied in file order and their names are ignored, so a key given twice, in any
  // sections, ends with the later value.
  for (const auto& s : sections)
    for (const auto& p : s.params) {
      for (const auto& r : TRegVar::List()) {
        if (r->name != p.id) continue;
        // A bool entry takes 1 only for the text TRUE, in any case, and 0 for anything else, such
        // as 1 or YES; float and int entries convert the text.
        if (auto* f = dynamic_cast<TRegVarFloat*>(r.get()))
          f->SetFloatV(p.GetFloat());
        else if (auto* b = dynamic_cast<TRegVarBool*>(r.get()))
          b->SetIntV(p.GetBool());
        else if (auto* n = dynamic_cast<TRegVarInt*>(r.get()))
          n->SetIntV(p.GetInt());
        break;
      }
    }
}

void LoadTunables() { ApplyTunables(ReadIniFile(BaseDir + "Data/GlobalVars.txt")); }
