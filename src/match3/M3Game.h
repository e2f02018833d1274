#pragma once
// The match-three engine: the kinds it loads, the level it plays, the per-frame pass
// (tiles, falls, chips, swaps, board characters), swapping by click and drag,
// destruction with its power-ups, the move test, hints and the reshuffle. It knows no screen: it
// reports through a TM3Listener and takes the frame delta, the game clock and the pointer as
// inputs, so the whole rule set runs headless.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Img.h"
#include "match3/M3CharacterData.h"
#include "match3/M3Chip.h"
#include "match3/M3ChipData.h"
#include "match3/M3ChipFantom.h"
#include "match3/M3Drop.h"
#include "match3/M3Listener.h"
#include "match3/M3Obstacle.h"
#include "match3/M3Pair.h"
#include "match3/M3PowerUps.h"
#include "match3/M3TileData.h"

class TM3Level;
class TM3Tile;
class TM3Character;
class TSwapHint;

// A swap of two side neighbours that the player could make.
struct TM3Move {
  TM3Tile* a = nullptr;
  TM3Tile* b = nullptr;
};

// The pointer as the screen sees it this frame (frame units).
struct TM3Pointer {
  float x = -10000, y = -10000;
  bool leftHit = false;   // pressed since the last frame
  bool leftDown = false;  // held
  bool rightHit = false;
};

class TM3Game {
 public:
  TM3Game();
  ~TM3Game();
  TM3Game(const TM3Game&) = delete;
  TM3Game& operator=(const TM3Game&) = delete;

  // Kinds, owned by the engine.
  std::vector<std::unique_ptr<TM3ChipData>> chipsList;
  std::vector<std::unique_ptr<TM3TileData>> tilesList;
  std::vector<std::unique_ptr<TM3Drop>> dropsList;
  std::vector<std::unique_ptr<TM3Obstacle>> obstaclesList;
  std::vector<std::unique_ptr<TM3CharacterData>> charsList;  // board-character kinds

  TM3Listener* scr = nullptr;  // never null: a null listener until the screen sets one
  TM3Level* level = nullptr;
  TM3Character* lockedChar = nullptr;  // the board character the view follows, or null
  TM3Chip* pickedChip = nullptr;
  TM3Tile* pickedTile = nullptr;
  std::vector<std::unique_ptr<TM3Pair>> pairsList;
  TM3Tile* lastOverTile = nullptr;  // the tile under the pointer in the previous pass
  TM3Tile* overTile = nullptr;      // the tile under the pointer in this pass, or null
  TM3Tile* oTile = nullptr;         // overTile when it holds a chip, else null
  TM3Tile* pTile = nullptr;         // the selected tile (the first of a swap), or null
  std::vector<TM3ChipRef> chainList;
  std::vector<TM3ChipRef> groupList;
  float tileW = 0, tileH = 0;
  float centerLevelX = 512, centerLevelY = 384;
  float MinMoveX = 0, MinMoveY = 0;
  float speedScroll = 0.02f;
  float speedChip = 0, speedFallChip = 0, speedFallAcc = 0, speedLandAcc = 0;
  float ChipShadowAlpha = 0, ChipShadowAdX = 0, ChipShadowAdY = 0;
  int isSideFallAvailable = 0, isSlowFallAvailable = 0;
  int MatchType = 0;
  int oneFrameTime = 1000, actFrameTime = 0;
  int UnclearedTiles = 0;
  int M3EVENT_ChangedOverTile = 0;
  int M3EVENT_SomethingIshappening = 0;
  int M3EVENT_NothingHappeningStarts = 0;
  int M3EVENT_ObstacleRemove = 0;
  TM3Character* M3EVENT_EnemyEncounter = nullptr;  // met by the walker in this pass
  int M3EVENT_SwapPerformed = 0;
  int lastCDrawX = 0, lastCDrawY = 0;
  int ChipsAreMoving = 0;
  int hx = 0, hy = 0;               // pointer position where the current press began (drag to swap)
  int holded = 0;                   // the left button is held down on the selected chip
  TM3ChipRef lastOChip, chainCHip;  // chain mode: the chip last added, and the chain's head

  // Inputs the caller sets before each pass.
  float Delta = 1.0f;  // frame factor, 1.0 at 60 frames per second
  int64_t GameMs = 0;  // the pausable game clock
  TM3Pointer pointer;
  std::string BaseDir = "Game/";  // replaces "[BDIR]" in picture references
  int MarkerCheats = 0;
  // 0: definition readers make no picture references (the autoplayer, tests).
  int WithGfx = 1;

  // Pictures the screen hands over; nothing is drawn without them.
  plat::ImageRef BoardBorder;  // 24 frames of 72 x 72
  TImgRef ChipLight;
  TImgRef PickRing;  // frames the selected chip's cell, centre-handled

  // Ghost chips flying into a new power-up.
  std::vector<std::unique_ptr<TM3ChipFantom>> fantomList;
  // The six power-up buttons' rules: charges, collection and their effects.
  TM3PowerUps powerUps;

  // --- definition files; each returns false with error naming the file when the
  // file is missing or empty, and notes bad values in warnings.
  bool LoadM3Settings(const std::string& path, std::string* error = nullptr);
  bool LoadM3Tiles(const std::string& path, int deferred = 0, int lazy = 1,
                   std::string* error = nullptr);
  bool LoadM3Chips(const std::string& path, int deferred = 0, int lazy = 1,
                   std::string* error = nullptr);
  bool LoadM3Obstacles(const std::string& path, int deferred = 0, int lazy = 1,
                       std::string* error = nullptr);
  // The board-character kinds: a list file naming one character file a line
  // ("characters::char"k). "[BDIR]" in a name becomes BaseDir; any other relative name is
  // read beside the list file. A character file that cannot be read is reported and
  // left out; false (with error) only when the list itself cannot be read.
  bool LoadM3Characters(const std::string& path, int deferred = 0, int lazy = 1,
                        std::string* error = nullptr);
  // Loads the four files from folder (…/data/Match3Engine/). Every file is tried, so
  // that error names all that failed, one per line.
  bool LoadDefinitions(const std::string& folder, std::string* error = nullptr);
  // Why the kinds are incomplete: one line per definition file that was missing,
  // damaged or empty when it was last read; empty while every file read has loaded.
  // Levels are refused on such an engine rather than played without, say, obstacles.
  std::string DefinitionsError() const;
  std::string definitionErrors[4];  // settings, tiles, chips, obstacles
  std::vector<std::string> warnings;
  int Init_TilesYoungerAndOlder();
  int Init_ObstaclesHigherAndLower();
  // Every character of the level picks its animation and facing.
  int Init_Characters();
  int SetupArrays() { return 0; }
  int FreeAll();
  int FreeLevel();
  int LoadNeeded();

  // --- chips
  TM3Chip* CreateChipById(int id);
  TM3Chip* Resolve(TM3ChipRef ref) const;
  int LiveChipCount() const { return liveChips_; }
  std::vector<TM3Chip*> CreateFreeChipsList();
  int CreateBoardPowerUp(TM3Tile* t, std::vector<TM3Tile*> tiles);
  int GetRandomChipId();
  TM3TileData* GetTileDataById(int id) const;
  TM3ChipData* GetChipDataById(int id) const;
  TM3Obstacle* GetObstacleById(int id) const;
  TM3CharacterData* GetCharDataById(int id) const;
  // The distinct kinds the level uses, in board order: floors and overlays with the kinds
  // they turn into, obstacles with those they lower into, the characters' kinds.
  std::vector<TM3TileData*> GetAllUsedTilesFromLevel() const;
  std::vector<TM3Obstacle*> GetAllUsedObstaclesFromLevel() const;
  std::vector<const TM3CharacterData*> GetAllUsedCharactersFromLevel() const;
  std::vector<TM3Tile*> GetMatchedTiles(TM3Tile* t);
  TM3Tile* GetTileByVector(const TM3Tile* t, int dr, int dc) const;
  TM3Chip* GetChipFromTile(const TM3Tile* t) const;
  TM3Tile* GetTileRC(int row, int col) const;
  // The next three return the engine's one reused buffer: copy before the next call.
  const std::vector<TM3Tile*>& GetCrossTiles(int row, int col, int n);
  const std::vector<TM3Tile*>& GetBoxTiles(int row, int col, int n);
  const std::vector<TM3Tile*>& GetAllChipsOfType(const TM3ChipData* kind, int includeObstacled);
  std::vector<TM3Tile*> GetRandomChipsList(int n);
  std::unique_ptr<TSwapHint> GetSwapHint();
  int CountAllChips() const;
  int CountDistance(int x1, int y1, int x2, int y2) const;

  // --- drawing
  int draw();
  int DrawFantoms();

  // --- predicates
  bool isPositionProper(int row, int col) const;
  bool isTileWithChip(int row, int col) const;
  bool isTileObstacledByPosition(int row, int col) const;
  bool isTileFreeToMove(int row, int col) const;
  bool isTileUnavailable(int row, int col) const;
  bool isTileFreeForFall(int row, int col) const;
  bool isTileANeighbor(const TM3Tile* a, const TM3Tile* b) const;
  int isChipMatchedAfterFall(TM3Tile* t);
  bool isChipMatch(const TM3Chip* a, const TM3Chip* b) const;
  bool isTileExisting(int row, int col) const;
  TM3Tile* isChipOnBoard(int id) const;
  int isAnyMoveAvailable_SWAP();
  // Every swap that would make a line or fire a power-up, judged by the same line
  // finder as a real swap: horizontal pair of a cell before its vertical pair.
  std::vector<TM3Move> GetMoveCandidates();
  bool isMoveCandidate(TM3Tile* a, TM3Tile* b);
  // Whether the chip of this cell stands in a line now.
  bool CheckIfSwapPossible(TM3Tile* t);
  int Verbose = 0;  // diagnostic lines on standard output
  bool isChipAvailableToMove(const TM3Chip* ch) const { return ch && ch->isFree(); }
  bool isChipAvailableToFall(const TM3Chip* ch) const;
  bool isChipInColumnFalling(int row, int col, int debug = 0) const;
  bool isChipAvailableToFallLeft(const TM3Chip* ch) const;
  bool isChipAvailableToFallRight(const TM3Chip* ch) const;
  int FallChip(TM3Chip* ch);
  int FallChipLeft(TM3Chip* ch);
  int FalLChipRight(TM3Chip* ch);
  int FallSideChip(TM3Tile* t);
  int _updateTileFall(TM3Tile* t);

  // --- the pass
  int update();
  int CONTROL_INTERFACE();
  int CHEATS(int key);
  int PickTile(TM3Tile* t);
  int SwapTiles(TM3Tile* a, TM3Tile* b);
  int MoveLevel(float dx, float dy);
  int MoveLevelCenterToPosition(float x, float y);
  int ClearPairs();
  int ClearTempData();
  int MatchTilesList(const std::vector<TM3Tile*>& tiles);
  int MatchChipsList(const std::vector<TM3Chip*>& chips);
  // Pushes the chips of the eight cells round t away from its centre by distance
  // pixels (diagonal ones along the diagonal); each eases back into its cell.
  int MoveChipsCentricFromTile(const TM3Tile* t, float distance);
  std::vector<TM3Tile*> SwapChipsTemp(int r1, int c1, int r2, int c2);
  int Calculate();
  int Bomb(TM3Tile* t);
  int Cross(TM3Tile* t);
  int Lightning(TM3Tile* t);
  int LightUpTiles(int duration);
  int LightUpBoard();
  int SetLevel(TM3Level* l);
  // The view centres on ch now and follows it from then on (null: stops following).
  int CenterLockAtCharacter(TM3Character* ch);
  bool isTileWithCharacter(int row, int col) const;
  // Drops every pointer the engine keeps to ch (the view lock, this pass's encounter):
  // the level calls it before a character goes.
  void ForgetCharacter(const TM3Character* ch);

  int SetTileSizes(float w, float h);
  int SetSideFallAvailable(int v);
  int SetSlowFallAvailable(int v);
  int SetSpeedChip(float v);
  int SetSpeedFallAcc(float v);
  int SetSpeedLandAcc(float v);
  int SetSpeedFallChip(float v);
  int SetMatchType(int v);
  int SetSpeedScroll(float v);
  int SetChipShadow(float a, float adx, float ady);
  int SetMinMoves(float x, float y);

  int ResetEvents();
  int EVENT_ChangedOverTile() { return M3EVENT_ChangedOverTile = 1; }
  int EVENT_SomethingIsHappening() { return M3EVENT_SomethingIshappening = 1; }
  int EVENT_NothingHappeningStarts() { return M3EVENT_NothingHappeningStarts = 1; }
  int EVENT_ObstacleRemove(int typ) {
    M3EVENT_ObstacleRemove = typ;
    return 0;
  }
  int EVENT_SwapPerformed() { return M3EVENT_SwapPerformed = 1; }
  // The walking character is about to step into the cell where ch stands.
  int EVENT_EnemyEncounter(TM3Character* ch);

  // --- reshuffle: new kinds for every unblocked chip (power-up chips keep theirs),
  // retried until the board has a move and no ready line. Returns 1 when it found
  // such a grid within its tries. animated: chips fly out and back (FlyOutAndFlyIn);
  // otherwise they change at once.
  int Reshuffle(int animated);
  // What the board asks of the level after a pass, in the order that matters: a
  // cleared board is won even when no move is left, and the no-move test is made only
  // at rest and only while the pointer is in its normal (swapping) mode.
  enum { M3BOARD_PLAY = 0, M3BOARD_CLEARED = 1, M3BOARD_NOMOVES = 2 };
  int BoardOutcome(int normalPointerMode);
  // Settled: nothing falls, no swap, no drop, no reshuffle flight, no power-up blow
  // still to land.
  bool isSettled() const;
  int FlyingChips() const;

  // Pool internals used by chips.
  void ReleaseChip(TM3Chip* ch);
  TM3Listener& Scr() { return *scr; }
  float LevelMX() const;
  float LevelMY() const;

 private:
  int _updateTiles();
  int _updateChips();
  int _updatePairs();
  int _updateCharacters();
  int _updateLocked();
  int _CONTROL_SWAP();
  int _CONTROL_SWAP_Holded();
  int _CONTROL_SWAP_CheckPowerUp();
  int _CONTROL_SWAP_NotHolded();
  int _CONTROL_CHAIN();
  int _CONTROL_GROUP();
  int _drawTiles();
  int _drawFrame();
  int _drawChips();
  int _drawObstacles();
  int _drawPairs();
  int _drawChain();
  int _drawGroup();
  int _drawCharacters();
  bool CheckDir(TM3Tile* t, int dr, int dc);
  bool ApplyGridTemp(const std::vector<int>& grid, std::vector<TM3ChipData*>* old);
  bool AnyReadyLine();

  std::vector<std::unique_ptr<TM3Chip>> chipPool_;
  std::vector<int32_t> freeSlots_;
  std::vector<int32_t> releasedSlots_;  // join freeSlots_ at the next pass
  int liveChips_ = 0;
  std::vector<TM3Tile*> shared_;
  TM3NullListener nullListener_;
  int chainKindId_ = 0;
};
