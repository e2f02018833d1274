/*
 * Holds one player's saved game and the campaign flow that moves it along. Parts that live
 * elsewhere (the map, the tutorial, the level screen) are reached through ProfileLinks, a
 * function-local static; every use first checks that its hook is set. The FLOW_ methods change the
 * campaign position and then the screen through Go, which only logs when a screen is not
 * registered. Save writes Data, PowerUps and Map blocks under a root named by the file path.
 * LoadData reads the same blocks back and corrects out-of-range values with notes. The profiles
 * list names each profile by its coded name, from which the file path is built.
 */
#include "profile/Profile.h"

#include <algorithm>
#include <sstream>

#include "app/Control.h"
#include "app/Crosser.h"
#include "app/Paths.h"
#include "app/Screen.h"
#include "app/Tunables.h"
#include "data/BlockFile.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "match3/M3Level.h"
#include "platform/Files.h"
#include "platform/Platform.h"

TProfile* CurrProfile = nullptr;

TProfileLinks& ProfileLinks() {
  static TProfileLinks links;
  return links;
}

namespace {

// Only these screens can be resumed: anything else in a file would start the player
// somewhere the campaign cannot continue from.
bool isResumableScreenName(const std::string& name) {
  // The comparison ignores case: "mapscreen" and "MapScreen" both pass.
  std::string up = name;
  for (auto& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return up == "MAPSCREEN" || up == "MAINGAME";
}

TScreen* ScreenByName(const char* name) { return Control::GetScreenByName(name); }

// Screen changes of the flow. Without the screen registered (tests, tools) the change is
// only logged, so the profile's own logic runs the same everywhere.
void Go(const char* name, std::function<void()> func = nullptr) {
  TScreen* s = ScreenByName(name);
  if (!s) {
    LogLine("Changing to: %s (not registered)", name);
    return;
  }
  ChangeScreen(s, func);
}

std::string JoinIds(const std::vector<int>& ids) {
  // {3, 7, 12} becomes "3 7 12", and an empty list becomes "". The loop leaves one trailing space,
  // which the line below trims.
  std::string out;
  for (int id : ids) out += std::to_string(id) + " ";
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<int> SplitIds(const std::string& text) {
  std::vector<int> ids;
  // Splits on any whitespace and turns each piece into a number with TextToInt, so JoinIds' output
  // reads back in the same order.
  std::istringstream in(text);
  std::string piece;
  while (in >> piece) ids.push_back(TextToInt(piece));
  return ids;
}

// UTF-8 to UTF-16 code units (the coded name is made of these).
std::vector<unsigned> Utf16Units(const std::string& s) {
  // The lead byte sets how many continuation bytes follow, and each of them adds 6 bits. "é" (0xC3
  // 0xA9) gives (0x03 << 6) | 0x29 = 0xE9 = 233. A code point above 0xFFFF becomes two units:
  // 0x1F600 minus 0x10000 is 0xF600, which gives 0xD83D and 0xDE00. A sequence cut short at the
  // end of the string stops early.
  std::vector<unsigned> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp = c;
    int extra = 0;
    if (c >= 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(0xD800 + (cp >> 10));
      out.push_back(0xDC00 + (cp & 0x3FF));
    } else {
      out.push_back(cp);
    }
  }
  return out;
}

}  // namespace

TProfile::TProfile() {
  // A new profile starts with a fresh city map.
  Map = NewBlock("Map", nullptr);
  if (ProfileLinks().CreateStartMap) ProfileLinks().CreateStartMap(Map);
}

TProfile::~TProfile() {
  // Clears the global so that it never points at a destroyed profile.
  if (CurrProfile == this) CurrProfile = nullptr;
  // The level screen must not keep playing a level that is gone.
  if (CurrLevel && ProfileLinks().LevelGone) ProfileLinks().LevelGone(CurrLevel.get());
}

bool TProfile::AllUpgradesDone() {
  if (!ProfileLinks().MapProgress) return true;  // no map to build: nothing left to buy
  // The progress is truncated, not rounded: 0.999 gives 99.9, which becomes 99, so the upgrades
  // are not done; only 1.0 reaches 100.
  return static_cast<int>(ProfileLinks().MapProgress(Map) * 100.0f) == 100;
}

std::string TProfile::GetCodedName() const {
  // "Ab" gives the units 65 and 98, which become "65-98". An empty name gives "".
  std::string out;
  for (unsigned u : Utf16Units(Name)) {
    if (!out.empty()) out += "-";
    out += std::to_string(u);
  }
  return out;
}

// Stage 2, level 3 gives 40 + 3 − 20 = 23; stage 1, level 1 gives 1.
int TProfile::CountLevelId() const { return CurrStageID * 20 + CurrLevelId - 20; }

bool TProfile::isAtEnd() const {
  LogLine("CurrStageId = %d  completed: %d  currLeveLId + %d", CurrStageID,
          isStageCompleted(5) ? 1 : 0, CurrLevelId);
  // Only the level is compared; the stage and the stage-5 check appear only in the log.
  return CurrLevelId == kEndMarkerLevel;
}

// At stage 3, stages 1 and 2 count as completed; the current stage and later ones do not.
bool TProfile::isStageCompleted(int stage) const { return stage < CurrStageID; }

bool TProfile::isAbleToContinue() const { return CurrScreen != nullptr; }

bool TProfile::isPowerUpAvailable(int index) const {
  // Index 0 is always available. Indices 1 to 5 need a map object matching that index's unlocker
  // id, and any other index, or a missing hook, gives false.
  if (index == 0) return true;
  if (index < 1 || index > 5) return false;
  if (!ProfileLinks().MapHasPowerUpObject) return false;
  const int unlockers[6] = {
      0, PowerUp1Unlocker, PowerUp2Unlocker, PowerUp3Unlocker, PowerUp4Unlocker, PowerUp5Unlocker};
  int id = unlockers[index];
  return ProfileLinks().MapHasPowerUpObject(Map, id);
}

bool TProfile::isTipDone(int id) const {
  // Tips holds the tips not yet shown, so a tip is done when its id is absent.
  return std::find(Tips.begin(), Tips.end(), id) == Tips.end();
}

void TProfile::SetCurrScreen(TScreen* s) {
  CurrScreen = s;
  // Keeps the name in step with the pointer; null clears both.
  CurrScreenName = s ? s->Name : "";
}

void TProfile::ResumeOn(const std::string& screenName) {
  // The name is kept even when the lookup finds no screen, so Save still writes it.
  CurrScreen = ScreenByName(screenName.c_str());
  CurrScreenName = screenName;
}

bool TProfile::AdvanceLevel() {
  // Past the stage's last level, the campaign moves to level 1 of the next stage. Past the last
  // stage, it stays on the last stage with the end marker as its level and reports true.
  CurrLevelId += 1;
  if (CurrLevelId > StageLevelCount(CurrStageID)) {
    CurrStageID += 1;
    CurrLevelId = 1;
  }
  LogLine("Stage: %d  Level: %d", CurrStageID, CurrLevelId);
  if (CurrStageID > kStageCount) {
    CurrStageID = kStageCount;
    CurrLevelId = kEndMarkerLevel;
    return true;
  }
  return false;
}

int TProfile::FLOW_CHEAT_NextLevel() {
  // Moves on by the stage's own length: stepping past it by a fixed count would name
  // levels that do not exist.
  const char* target = AdvanceLevel() ? "Outro" : "MapScreen";
  if (TScreen* s = ScreenByName(target)) Control::SetCurrScreen(s);
  return 0;
}

int TProfile::FLOW_StartNew() {
  // Mode, hit points and power-ups are not touched here; everything else about the position and
  // money restarts.
  CurrLevelId = 1;
  CurrStageID = 1;
  DialogsShowed.clear();
  WasAtUpgradesScreen = 0;
  CurrBG = 2;
  if (ProfileLinks().ForgetLevelBackground) ProfileLinks().ForgetLevelBackground();
  // Refills the pending tips, so the tutorial runs again; without the hook, no tips are pending.
  Tips = ProfileLinks().AllTipIds ? ProfileLinks().AllTipIds() : std::vector<int>{};
  // No resume screen is set, so isAbleToContinue is false until the game sets one.
  SetCurrScreen(nullptr);
  Cash = 0;
  Score = 0;
  Map = NewBlock("Map", nullptr);
  if (ProfileLinks().CreateStartMap) ProfileLinks().CreateStartMap(Map);
  return 0;
}

int TProfile::FLOW_Finish() {
  SetCurrScreen(nullptr);
  return 0;
}

int TProfile::FLOW_RestartLevel() {
  // The result is ignored: on failure LoadCurrLevel shows its message, and no screen changes here.
  LoadCurrLevel();
  return 0;
}

void LevelNotPlayable(TProfile* p) {
  // Back to the map once a game runs, else to the main menu; where the player already
  // is, they stay.
  bool onMap = p && p->CurrScreenName == "MapScreen";
  // Decided by the stored screen name. Nothing happens when the target is unregistered or already
  // on screen.
  TScreen* target = ScreenByName(onMap ? "MapScreen" : "MainMenu");
  if (!target || Control::CurrScreen == target) return;
  ChangeScreen(target, nullptr);
}

int TProfile::FLOW_StartGameAfterIntro() {
  if (!LoadCurrLevel()) {
    LevelNotPlayable(this);
    return 0;
  }
  Go("MainGame");
  return 0;
}

int TProfile::FLOW_ContinueGame() {
  if (!CurrScreen) return 0;
  // Only the level screen needs its level now: the map loads it when its play button
  // is pressed, and at the end of the campaign there is none to load.
  if (CurrScreen == ScreenByName("MainGame") && !LoadCurrLevel()) {
    SetCurrScreen(ScreenByName("MapScreen"));
    if (CurrScreen) ChangeScreen(CurrScreen, nullptr);
    return 0;
  }
  ChangeScreen(CurrScreen, nullptr);
  return 0;
}

int TProfile::FLOW_PlayFromMap() {
  // At the end marker, goes to the outro instead of loading a level.
  if (isAtEnd()) return FLOW_GoOutro();
  return FLOW_StartGameAfterIntro();
}

int TProfile::BankWonLevel(int score, int cash) {
  Cash += cash;
  Score += score;
  AdvanceLevel();
  WonLevelBanked = true;
  // Every win leads to the map, where the gold is spent; a profile saved while the
  // summary is still up must resume there too, not straight in the next level.
  ResumeOn("MapScreen");
  return 0;
}

int TProfile::FLOW_ContinueFromSummary() {
  // A win that was already banked does not advance the campaign twice; the flag is cleared for the
  // next level.
  if (!WonLevelBanked) AdvanceLevel();
  WonLevelBanked = false;
  // The outro needs both the campaign's end and a fully built map; otherwise the player goes to
  // the map.
  if (isAtEnd() && AllUpgradesDone()) {
    Go("Outro");
    return 0;
  }
  Go("MapScreen");
  return 0;
}

int TProfile::FLOW_GoOutro() {
  Go("Outro");
  return 0;
}

bool TProfile::LoadCurrLevel() {
  std::string path = LevelPath(BaseDir, CurrStageID, CurrLevelId);
  std::string error;
  std::unique_ptr<TM3Level> level;
  if (ProfileLinks().LoadLevel) level = ProfileLinks().LoadLevel(path, &error);
  // On failure CurrLevel is left as it was, and the message gives the loader's reason, or the path
  // when there is none.
  if (!level) {
    LogLine("Level %d-%d cannot be played: %s", CurrStageID, CurrLevelId,
            error.empty() ? path.c_str() : error.c_str());
    plat::Win().MessageBox("Avalorn", "The level " + std::to_string(CurrStageID) + "-" +
                                          std::to_string(CurrLevelId) + " could not be loaded:\n" +
                                          (error.empty() ? path : error));
    return false;
  }
  if (ProfileLinks().ShowLevel) ProfileLinks().ShowLevel(level.get());
  // The level it replaces goes only now, once the screen has let go of it.
  CurrLevel = std::move(level);
  return true;
}

// A profile named "Ab" is stored in UserDir + "Profiles/65-98.txt".
std::string TProfile::FilePath() const { return UserDir + "Profiles/" + GetCodedName() + ".txt"; }

int TProfile::SaveBasicData(const TBlockFileRef& root) {
  TBlockFileRef b = NewBlock("Data", root);
  SetBlockString(b, "Name", Name, 0, 0);
  // The live screen's name wins, and the stored name covers unregistered screens. With an empty
  // name the key is left out, and loading that file gives no resume screen.
  std::string screenName = CurrScreen ? CurrScreen->Name : CurrScreenName;
  if (!screenName.empty()) SetBlockString(b, "CurrScreen", screenName, 0, 0);
  SetBlockInt(b, "Level", CurrLevelId, 0, 0);
  SetBlockInt(b, "Stage", CurrStageID, 0, 0);
  SetBlockInt(b, "Money", Cash, 0, 0);
  SetBlockInt(b, "Score", Score, 0, 0);
  SetBlockInt(b, "Mode", Mode, 0, 0);
  SetBlockInt(b, "CurrBG", CurrBG, 0, 0);
  SetBlockInt(b, "HitPoints", HitPoints, 0, 0);
  // One key holds two values: index 0 is the current hit points, index 1 the maximum.
  // LoadBasicData reads them back by the same indices.
  SetBlockInt(b, "HitPoints", MaxHitPoints, 1, 0);
  SetBlockInt(b, "WasAtUpgradesScreen", WasAtUpgradesScreen, 0, 0);
  SetBlockString(b, "Tutorial", JoinIds(Tips), 0, 0);
  SetBlockString(b, "Dialogs", JoinIds(DialogsShowed), 0, 0);
  return 0;
}

int TProfile::SavePowerups(const TBlockFileRef& root) {
  TBlockFileRef b = NewBlock("PowerUps", root);
  // Indices 0 to 5 are written as PowerUp1 to PowerUp6.
  for (int i = 0; i < 6; ++i)
    SetBlockInt(b, "PowerUp" + std::to_string(i + 1), CurrPowerUp[i], 0, 0);
  return 0;
}

int TProfile::SaveMap(const TBlockFileRef& root) {
  // A profile without a map writes no Map block; LoadMap then keeps or makes one.
  if (!Map) return 0;
  // Read back, the block's name comes upper-cased; it is written as the game names it.
  Map->name = "Map";
  // LoadMap accepts only a Map block of type 0, so this keeps the map loadable.
  Map->MyType = 0;
  root->AddBlock(Map);
  return 0;
}

bool TProfile::Save() {
  if (UserDir.empty()) {
    LogLine("The profile %s is not saved: there is no user folder.", Name.c_str());
    return false;
  }
  std::string error;
  plat::CreateDir(UserDir + "Profiles", 0700);
  // The root block is named by the file path, and WriteBlockFile is given no other path.
  auto root = NewBlock(FilePath(), nullptr);
  SaveBasicData(root);
  SavePowerups(root);
  SaveMap(root);
  if (!WriteBlockFile(root, &error)) {
    LogLine("The profile %s could not be saved (%s); the previous file is kept.", Name.c_str(),
            error.c_str());
    return false;
  }
  return true;
}

void TProfile::Note(const std::string& msg) {
  loadNotes.push_back(msg);
  LogLine("%s: %s", FilePath().c_str(), msg.c_str());
}

int TProfile::LoadBasicData(const TBlockFileRef& block) {
  TBlockFileRef b = block->GetBlockNO_NEW("Data");
  // Without a Data block an empty one stands in, so every field takes its default.
  if (!b) b = NewBlock("Data", nullptr);
  // Uses the default when the key or the index is missing. The stored float is truncated: 3.7
  // becomes 3.
  auto intOr = [&](const char* key, int index, int def) {
    TBlockFileRef e = b->GetBlockNO_NEW(key);
    if (!e || !e->isIndex(index)) return def;
    return static_cast<int>(e->GetFloat(index));
  };
  // Clears the screen first, so a file without CurrScreen leaves no resume screen.
  CurrScreen = nullptr;
  CurrScreenName.clear();
  if (TBlockFileRef e = b->GetBlockNO_NEW("CurrScreen")) {
    std::string name = e->GetString(0);
    // An unresumable name is dropped with a note, and the profile cannot continue.
    if (!isResumableScreenName(name)) {
      Note("\"CurrScreen\" names \"" + name + "\", which cannot be resumed; the game restarts");
    } else {
      CurrScreenName = name;
      CurrScreen = ScreenByName(name.c_str());
    }
  }
  CurrLevelId = intOr("Level", 0, 0);
  CurrStageID = intOr("Stage", 0, 0);
  Cash = intOr("Money", 0, 0);
  Score = intOr("Score", 0, 0);
  Mode = intOr("Mode", 0, 0);
  CurrBG = intOr("CurrBG", 0, 2);
  HitPoints = intOr("HitPoints", 0, 100);
  MaxHitPoints = intOr("HitPoints", 1, 100);
  WasAtUpgradesScreen = intOr("WasAtUpgradesScreen", 0, 0);

  Tips.clear();
  for (int id : SplitIds(BlockString(b, "Tutorial", 0))) {
    // Ids the tutorial no longer has are dropped; without the hook, every id is kept.
    if (ProfileLinks().TipExists && !ProfileLinks().TipExists(id)) continue;
    Tips.push_back(id);
  }
  DialogsShowed.clear();
  for (int id : SplitIds(BlockString(b, "Dialogs", 0))) {
    if (ProfileLinks().DialogExists && !ProfileLinks().DialogExists(id)) continue;
    DialogsShowed.push_back(id);
  }
  return 0;
}

int TProfile::LoadPowerups(const TBlockFileRef& block) {
  TBlockFileRef b = block->GetBlockNO_NEW("PowerUps");
  for (int i = 0; i < 6; ++i) {
    TBlockFileRef e = b ? b->GetBlockNO_NEW("PowerUp" + std::to_string(i + 1)) : nullptr;
    // A missing PowerUps block or key gives 0.
    CurrPowerUp[i] = e ? static_cast<int>(e->GetFloat(0)) : 0;
  }
  return 0;
}

int TProfile::LoadMap(const TBlockFileRef& block) {
  TBlockFileRef b = block->GetBlockNO_NEW("Map");
  // The map is replaced only by a type-0 block. Otherwise the map made by the constructor stays,
  // or an empty one is made.
  if (b && b->MyType == 0) {
    Map = b;
  } else if (!Map) {
    Map = NewBlock("Map", nullptr);
  }
  return 0;
}

void TProfile::CheckLoadedValues() {
  if (CurrBG < 0 || CurrBG > 14) {
    Note("\"CurrBG\" " + std::to_string(CurrBG) + " is outside the backgrounds; 2 is used");
    CurrBG = 2;
  }
  // Stage 0, level 0 without a resume screen is a profile that never started, and it is left
  // alone. Stage 0, level 0 with a screen name is clamped to stage 1, level 1.
  bool notStarted = CurrStageID == 0 && CurrLevelId == 0;
  bool atEnd = CurrStageID == kStageCount && CurrLevelId == kEndMarkerLevel;
  bool inCampaign = CurrStageID >= 1 && CurrStageID <= kStageCount && CurrLevelId >= 1 &&
                    CurrLevelId <= StageLevelCount(CurrStageID);
  if (notStarted && CurrScreenName.empty()) return;
  if (!inCampaign && !atEnd) {
    int stage = std::clamp(CurrStageID, 1, kStageCount);
    // The level is clamped against the length of the already clamped stage.
    int level = std::clamp(CurrLevelId, 1, StageLevelCount(stage));
    Note("stage " + std::to_string(CurrStageID) + " level " + std::to_string(CurrLevelId) +
         " is not in the campaign; " + std::to_string(stage) + "-" + std::to_string(level) +
         " is used");
    CurrStageID = stage;
    CurrLevelId = level;
  }
}

bool TProfile::LoadData() {
  loadNotes.clear();
  std::string path = FilePath();
  // A missing file is a failure, not an empty profile.
  if (plat::GetFileKind(path) != plat::FileKind::File) {
    Note("the profile file is missing");
    return false;
  }
  auto root = ReadBlockFile(path);
  if (!root) {
    Note("the profile file cannot be read");
    return false;
  }
  LoadBasicData(root);
  LoadPowerups(root);
  LoadMap(root);
  // Checks the values only after all three blocks are read, since it needs the screen name as well
  // as the position.
  CheckLoadedValues();
  return true;
}

bool TProfile::Load() {
  if (!LoadData()) return false;
  // The level's result does not matter: a profile whose level fails to load still counts as
  // loaded.
  LoadCurrLevel();
  return true;
}

void RestartFunction() {
  LogLine("RESTARTING...");
  if (CurrProfile) CurrProfile->FLOW_RestartLevel();
}

void LoadProfilesList(const std::string& listPath, TProfilesListData* out) {
  // Without a list file nothing is read and no message is added.
  if (plat::GetFileKind(listPath) != plat::FileKind::File) return;
  auto root = ReadBlockFile(listPath);
  if (!root) {
    out->messages.push_back(listPath + ": the profiles list cannot be read");
    return;
  }
  std::string currCoded = BlockString(root, "CurrProfile", 0);
  for (const TBlockFileRef& b : BlockChildren(root, "Profile")) {
    auto p = std::make_unique<TProfile>();
    p->Name = BlockString(b, "Name", 0);
    if (p->Name.empty()) {
      out->messages.push_back(listPath + ": a profile without a name is skipped");
      continue;
    }
    if (!p->LoadData()) {
      // Reports the last note LoadData made, which names why the file failed.
      out->messages.push_back(listPath + ": the profile \"" + p->Name + "\" is skipped: " +
                              (p->loadNotes.empty() ? "unreadable" : p->loadNotes.back()) + " (" +
                              p->FilePath() + ")");
      continue;
    }
    // The current profile is found by its coded name; with no match, current stays null.
    if (p->GetCodedName() == currCoded) out->current = p.get();
    out->profiles.push_back(std::move(p));
  }
  for (auto& m : out->messages) LogLine("%s", m.c_str());
}

bool SaveProfilesList(const std::string& listPath, const std::vector<TProfile*>& profiles,
                      const TProfile* current, std::string* error) {
  // Without a current profile nothing is written, and the call counts as a success.
  if (!current) return true;
  bool ok = true;
  auto root = NewBlock(listPath, nullptr);
  SetBlockString(root, "CurrProfile", current->GetCodedName(), 0, 0);
  for (TProfile* p : profiles) {
    TBlockFileRef b = NewBlock("Profile", root);
    SetBlockString(b, "Name", p->Name, 0, 0);
    SetBlockString(b, "Id", p->GetCodedName(), 0, 0);
    // A failed profile does not stop the others or the list. *error keeps the last failure, and a
    // failed list write overwrites it.
    if (!p->Save()) {
      ok = false;
      if (error) *error = "the profile " + p->Name + " could not be saved";
    }
  }
  std::string werr;
  if (!WriteBlockFile(root, &werr)) {
    LogLine("The profiles list %s could not be saved (%s); the previous file is kept.",
            listPath.c_str(), werr.c_str());
    if (error) *error = werr;
    ok = false;
  }
  return ok;
}
