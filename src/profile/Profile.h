#pragma once
// One player's saved game: campaign position, banked score and gold, the game mode,
// power-up charge, hit points, the level background, the city map, the tutorial tips
// still to show and the dialogs already shown. The current profile also carries the
// campaign flow: the FLOW_ operations decide which screen follows a summary, the map,
// the story, a loss or a restart.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TScreen;
class TM3Level;
#include "data/BlockFile.h"
#include "match3/Campaign.h"

constexpr int kEndMarkerLevel = 24;  // stage 5 level 24: past the last level

// The parts of the game a profile refers to by id but that live elsewhere (the city map,
// the tutorial, the dialogs, the level screen and its pop-ups). Each is a seam those
// parts fill in when they exist; until then the profile keeps what it read unchanged, so
// nothing the player did is lost.
struct TProfileLinks {
  // Every tip id of the tutorial, in its order (a new game shows them all again).
  std::function<std::vector<int>()> AllTipIds;
  // Whether an id still names a tip / a dialog; unset: every id is kept.
  std::function<bool(int)> TipExists;
  std::function<bool(int)> DialogExists;
  // Map queries over the profile's stored map block.
  std::function<bool(const TBlockFileRef& map, int buildingId)> MapHasPowerUpObject;
  std::function<float(const TBlockFileRef& map)> MapProgress;
  // A fresh start map, written into the block given.
  std::function<void(const TBlockFileRef& map)> CreateStartMap;

  // The level screen. LoadLevel reads a level file for its engine: null, with the reason
  // in *error, when the level cannot be played. ShowLevel hands it the level to play (the
  // profile keeps owning it); LevelGone tells it that a level it may be showing is about
  // to be destroyed. Unset (no level screen): no level can be loaded.
  std::function<std::unique_ptr<TM3Level>(const std::string& path, std::string* error)> LoadLevel;
  std::function<void(TM3Level* level)> ShowLevel;
  std::function<void(const TM3Level* level)> LevelGone;
  // A new game: the level screen forgets the background it holds, so that the first
  // level loads its own.
  std::function<void()> ForgetLevelBackground;
  // A new game from the main menu: asks the player for its mode (the pick-mode pop-up),
  // which then starts it. Unset: the menu offers no new game.
  std::function<void()> PickNewGameMode;
};
TProfileLinks& ProfileLinks();

class TProfile {
 public:
  TProfile();
  virtual ~TProfile();

  std::string Name;
  std::vector<int> Tips;           // ids of the tutorial tips not yet shown
  std::vector<int> DialogsShowed;  // ids of the dialogs already shown
  TScreen* CurrScreen = nullptr;
  int CurrLevelId = 0;
  int CurrStageID = 0;
  std::unique_ptr<TM3Level> CurrLevel;  // the level screen plays it; not saved
  std::array<int, 6> CurrPowerUp{};
  // The city map as its own block of the profile file. Kept whole so that a map this
  // build does not understand is written back as it was read.
  TBlockFileRef Map;
  int MaxHitPoints = 100;
  int HitPoints = 100;
  int CurrBG = 2;
  int Cash = 0;
  int Mode = 0;  // 0 relaxed, 1 timed
  int Score = 0;
  int WasAtUpgradesScreen = 0;

  // Name of CurrScreen as read or set; used when the screens are not registered
  // (tests, tools) so the file still round-trips.
  std::string CurrScreenName;

  virtual bool AllUpgradesDone();
  virtual std::string GetCodedName() const;
  virtual int CountLevelId() const;
  virtual bool isAtEnd() const;
  virtual bool isStageCompleted(int stage) const;
  virtual bool isAbleToContinue() const;
  virtual bool isPowerUpAvailable(int index) const;
  virtual bool isTipDone(int id) const;

  virtual int FLOW_CHEAT_NextLevel();
  virtual int FLOW_StartNew();
  virtual int FLOW_Finish();
  virtual int FLOW_RestartLevel();
  virtual int FLOW_StartGameAfterIntro();
  virtual int FLOW_ContinueGame();
  virtual int FLOW_PlayFromMap();
  virtual int FLOW_ContinueFromSummary();
  virtual int FLOW_GoOutro();
  // Banks a won level's score and gold and moves the campaign on, in one step: quitting
  // at the summary can then neither pay the level twice nor lose the win.
  virtual int BankWonLevel(int score, int cash);
  bool WonLevelBanked = false;  // set by BankWonLevel until the summary closes
  // Loads the current level for the level screen. False (with a message) when the
  // level file is missing or damaged; the level screen is then left untouched.
  virtual bool LoadCurrLevel();

  virtual int SaveBasicData(const TBlockFileRef& block);
  virtual int SavePowerups(const TBlockFileRef& block);
  virtual int SaveMap(const TBlockFileRef& block);
  // Writes the profile file atomically. False (and the old file kept) on failure.
  virtual bool Save();
  virtual int LoadBasicData(const TBlockFileRef& block);
  virtual int LoadPowerups(const TBlockFileRef& block);
  virtual int LoadMap(const TBlockFileRef& block);
  // Reads the profile file and loads the current level. False when the file is missing
  // or cannot be read; the profile then keeps its values.
  virtual bool Load();

  // The file of this profile: UserDir + "Profiles/" + coded name + ".txt".
  std::string FilePath() const;
  // Reads the file's values without loading a level (the list, tests, tools).
  bool LoadData();
  // Moves one level on; true when the campaign has just ended (end marker set).
  bool AdvanceLevel();
  void SetCurrScreen(TScreen* s);
  // The screen to resume on by its name, kept even where that screen is not registered
  // (tests, tools), so the saved file names it.
  void ResumeOn(const std::string& screenName);
  // Messages about what a load corrected, for the log and for tests.
  std::vector<std::string> loadNotes;

 private:
  void Note(const std::string& msg);
  void CheckLoadedValues();
};

// The current profile; none until the profiles are loaded or one is made.
extern TProfile* CurrProfile;

// Sends the player out of a level that cannot be played: to the map once a game runs,
// else to the main menu.
void LevelNotPlayable(TProfile* p);

// Run by every restart (lose pop-up, in-game menu, summary cheat) between leaving the
// level and preparing it again.
void RestartFunction();

// The profiles list file: UserDir + "Profiles/Profiles.txt".
struct TProfilesListData {
  std::vector<std::unique_ptr<TProfile>> profiles;
  TProfile* current = nullptr;
  std::vector<std::string> messages;  // what was skipped and why
};
// Reads the list and each listed profile's file. A listed profile whose file is
// missing or unreadable is reported and left out, never read as empty.
void LoadProfilesList(const std::string& listPath, TProfilesListData* out);
// Writes every profile and then the list; false when any write failed (old files kept).
bool SaveProfilesList(const std::string& listPath, const std::vector<TProfile*>& profiles,
                      const TProfile* current, std::string* error);
