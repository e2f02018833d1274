#pragma once
// One cell of the board: floor and overlay, stacked obstacles, the chip it holds, the
// creator and lock flags, frame pieces and light-up.

#include <cstdint>
#include <string>
#include <vector>

class TM3Game;
class TM3Level;
class TM3Chip;
class TM3TileData;
class TM3ChipData;
class TM3Obstacle;
class TM3Character;

class TM3Tile {
 public:
  // td: the cell's two layers of kind: td[0] the floor (null: no cell here), td[1] the
  // overlay over it (moss and the like), or null.
  TM3TileData* td[2] = {nullptr, nullptr};
  TM3Level* myM3Level = nullptr;
  TM3Game* myM3Game = nullptr;
  int myM3FlyingTile = 0;  // set by the screen while the tile flies in or out
  float tileW = 0, tileH = 0, tileWHalf = 0, tileHHalf = 0;
  TM3Character* character = nullptr;    // the board character standing here, or null
  std::vector<TM3Obstacle*> obstacles;  // bottom first
  TM3Chip* chip = nullptr;
  int locked = 0;
  int isCreator = 0;
  // trace: route marker of the board characters: 0 none, 2 start, 3 end, other values a
  // cell of the route; traceN: the cell's step number along the route.
  int trace = 0, traceN = 0;
  TM3Tile* nextTile = nullptr;
  std::vector<int> Frame;
  int state = 0;
  int r = 0, c = 0;
  float drawX = 0, drawY = 0;
  float ActDrawX = 0, actDrawY = 0;
  int ozn = 0;        // debug mark: set when a board character is placed here
  int FinderInt = 0;  // visited mark of the group finder; cleared by every tile update
  float Light = 0, dLight = 0;
  int64_t LightStartTime = 0;
  int LightTime = 0;

  int Free();
  TM3Chip* GetMyChip() const { return chip; }
  TM3Tile* GetTileNeighbor(int dr, int dc) const;
  int CountDrawPosition();
  int drawObstacles();
  int drawObstaclesAt(float x, float y);
  int DrawFrame();
  int draw();

  bool isObstacledByChest() const;
  bool isObstaclesBlocking() const { return !obstacles.empty(); }
  bool isChipOfType(const TM3ChipData* kind) const;
  bool isNonMatchObstacled() const;
  bool isChestObstacleTop() const;
  bool isFreeToChipFall() const {
    return chip == nullptr && character == nullptr && !locked && td[0] != nullptr;
  }
  bool isFreeToMoveChip() const { return isFreeToChipFall() && obstacles.empty(); }
  bool isChipMoving() const;
  bool isFreeToSwapChip() const { return !isChipMoving() && obstacles.empty(); }
  bool isOver(float px, float py) const;
  bool isAvailableForPick() const { return obstacles.empty() && !locked && td[0] != nullptr; }
  bool isSingleTD() const { return td[1] == nullptr; }
  int isBlockedForWalk() const;

  int _updateCreators();
  int _updateLightUp();
  int update();
  // Puts ch on the cell (null: leaves it empty) and takes the cell's chip away: with
  // drop set the chip falls off the board as a drop, otherwise it simply goes.
  int SetCharacter(TM3Character* ch, int drop);
  int SetTrace(int v) {
    trace = v;
    return 0;
  }
  int SetLocked(int v) {
    locked = v;
    return 0;
  }
  int SetTileData(TM3TileData* kind, int index);
  int SetTilesData(const std::string& text);
  int SetChip(TM3Chip* newChip);
  int SetObstaclesFromString(const std::string& text);
  // problem, when given, gets a note for every id that names no kind.
  int SetDataFromString(const std::string& text, std::string* problem = nullptr);
  int DropChip();
  int RemoveObstacle_Effect();
  int RemoveObstacle();
  int CheckMatchHere();
  int MatchChestNeighbors();
  int MatchTileData(int index, int remove);
  int MatchAtMe();
  int MatchWithDestroy();
  int FireSmallBombHere();
  int LightUp(int delay, int duration);
};
