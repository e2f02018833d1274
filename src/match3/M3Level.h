#pragma once
// A loaded level: the grid of cells with their kinds, chips and obstacles, creators,
// the time limit, score and coins, the board frame worked out from the cells, and the
// board characters with the route the player's character walks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/M3Character.h"
#include "match3/M3Tile.h"

class TM3Game;
class TM3ChipData;

class TM3Level {
 public:
  TM3Level();
  ~TM3Level();
  TM3Level(const TM3Level&) = delete;
  TM3Level& operator=(const TM3Level&) = delete;

  TM3Game* myM3Game = nullptr;
  std::vector<TM3ChipData*> availableChips;
  std::vector<int> chipCreators;                          // kept empty
  std::vector<std::unique_ptr<TM3Character>> characters;  // each stands on its myTile
  std::vector<int> Targets;                               // kept empty
  std::vector<TM3Tile> tile;                              // rows * cols, row-major
  int rows = 0, cols = 0;
  int width = 0, height = 0;
  float mx = 0, my = 0;
  int Seconds = 0;
  int MaxSeconds = 0;
  int Score = 0;
  int Cash = 0;
  int TotalCoins = 0;
  float tileW = 0, tileH = 0;
  std::string fileName;  // the file Load read, for the messages of Init

  // Loading: false when the file is missing, empty, or refused; error says why and
  // names the file. A refused level leaves an empty board.
  bool Load(const std::string& path, std::string* error = nullptr);
  int Free();

  std::vector<int> GetAroundArray(int row, int col) const;
  bool isTileHere(int row, int col) const;
  TM3Tile* GetTileByPosition(int row, int col);
  const TM3Tile* GetTileByPosition(int row, int col) const;
  std::string GetAvailablesString() const;
  int GetLevelWidth() const { return static_cast<int>(static_cast<float>(cols) * tileW); }
  int GetLevelHeight() const { return static_cast<int>(static_cast<float>(rows) * tileH); }
  TM3Tile* GetRouteStartTile();
  TM3Tile* GetRouteEndTile();
  TM3Character* GetPlayerCharacter() const;
  TM3Character* GetFirstNPCCharacter() const;
  // Takes the character off its cell and out of the level (it is destroyed). Returns 1
  // when it was one of the level's.
  int DeleteCharacter(TM3Character* ch);
  // Adds a character and places it as the level's own are placed. Refused (null, with a
  // message) for a second player's character, a character without a kind, or one that
  // cannot be placed.
  TM3Character* PutCharacter(std::unique_ptr<TM3Character> ch);

  int InitTileArray();
  int InitData();
  int InitPositions();
  int InitFrame();
  // Puts every character on its cell: row or column 0 means no position, which puts the
  // player's character on the route start and leaves any other out.
  int InitCharacters();
  // Links the route from its start (trace 2) to its end (trace 3) through the marked
  // side neighbours, tried up, left, down, right. A route whose marks do not reach the
  // end ends at its last connected cell, with a message.
  int InitTrace();
  int Init(int flag);
  int CountTotalCoins();
  int CenterAtTile(const TM3Tile* t);
  int CenterAtPosition(float x, float y);
  int CenterMove(float dx, float dy);
  int CenterLevelCenterAt(float x, float y);
  int AddSecond() {
    ++Seconds;
    return 0;
  }
  // The level clock, run once a frame of play by the level screen and the autoplayer
  // alike: a second is counted each time the game clock passes nextSecond. Returns true
  // on the tick that finds a time-limited level at its limit: a 60-second level is lost
  // at the tick after the counter shows 60. Play starts with nextSecond = the game clock,
  // so the first second is counted on the first frame.
  bool UpdateClock(int64_t nowMs, int64_t* nextSecond, bool timeLimited) {
    if (nowMs <= *nextSecond) return false;
    const bool out = timeLimited && Seconds >= MaxSeconds;
    *nextSecond = nowMs + 1000;
    AddSecond();
    return out;
  }

  // Messages about bad values met while loading (each names the file and key).
  std::vector<std::string> warnings;

 private:
  bool _loadData(const class TRCMFile& f, const std::string& path, std::string* error);
  bool _loadTiles(const class TRCMFile& f, const std::string& path, std::string* error);
  bool _loadCreators(const class TRCMFile& f, const std::string& path, std::string* error);
  bool _loadCharacters(const class TRCMFile& f, const std::string& path, std::string* error);
  void Warn(const std::string& msg);
  // Where a character's messages start: the file and the character's id.
  std::string CharacterWhere(const TM3Character* ch) const;
  // False with why when the character cannot stand where the level puts it.
  bool PlaceCharacter(TM3Character* ch, std::string* why);
};

// Creates a level for the engine, loads and initialises it. Null when the file cannot
// be used; error names the file and the reason.
std::unique_ptr<TM3Level> CreateM3Level(const std::string& path, TM3Game* game, int flag,
                                        std::string* error = nullptr);
