/*
 * Builds a playable level from an RCM file: the tile grid, creator cells and characters, followed
 * by layout, border frames, character placement and the route. CreateM3Level is the entry. Load
 * runs _loadData, _loadCharacters, _loadTiles and _loadCreators in that order, and then Init runs
 * InitData, InitPositions, InitFrame, InitCharacters and InitTrace. Most bad values are reported
 * through Warn and replaced or skipped. Only a missing file, a missing engine, no known chip kind
 * or a bad size stop the load. Tiles live row-major in tile, rows*cols of them. Characters are
 * read before the tiles exist and are placed only in Init.
 */
#include "match3/M3Level.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "data/RCMFile.h"
#include "data/TextUtil.h"
#include "match3/M3DataCheck.h"
#include "match3/M3Game.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"

namespace {
// Caps both rows and cols. kMaxCharacters is the cell count of the largest board, 64*64.
constexpr int kMaxSide = 64;  // a board side beyond this is a damaged file, not a level
constexpr int kMaxCharacters = kMaxSide * kMaxSide;
}  // namespace

TM3Level::TM3Level() = default;

TM3Level::~TM3Level() {
  // The chips on the tiles belong to the engine's pool: a level that goes hands them
  // back, or the pool would count them live and their slots would never be reused.
  Free();
  // The game's pointer is cleared only if it still names this level, so a game already moved to
  // another level keeps that one.
  if (myM3Game && myM3Game->level == this) myM3Game->level = nullptr;
}

void TM3Level::Warn(const std::string& msg) {
  warnings.push_back(msg);
  DataMessage(msg);
}

int TM3Level::Free() {
  // Each tile returns its chip to the engine's pool (which owns every chip) and lets go
  // of its floor, obstacles and links; the cells stay, empty, so that nothing holding a
  // tile dangles. What is left cannot be played: only a new load fills it again.
  for (TM3Tile& t : tile) t.Free();
  availableChips.clear();
  chipCreators.clear();
  if (myM3Game) {
    // Each character is handed to ForgetCharacter while still alive, before clear() destroys it.
    for (const auto& ch : characters) myM3Game->ForgetCharacter(ch.get());
  }
  characters.clear();
  return 0;
}

bool TM3Level::Load(const std::string& path, std::string* error) {
  auto file = OpenM3File(path, error);
  auto refuse = [&](const std::string& why) {
    if (error) *error = "\"" + path + "\": " + why;
    DataMessage("\"" + path + "\": " + why);
    for (TM3Tile& t : tile) t.Free();
    tile.clear();
    rows = cols = 0;
    return false;
  };
  // A missing file leaves the tiles as they were and only sets MaxSeconds to the default 420. Any
  // error text comes from OpenM3File.
  if (!file) {
    MaxSeconds = 420;
    return false;
  }
  if (!myM3Game) return refuse("no engine to load the level into");
  fileName = path;
  // Each step reports its own failure. Characters are read before tiles but are placed on them
  // only later, in InitCharacters.
  if (!_loadData(*file, path, error)) return false;
  if (!_loadCharacters(*file, path, error)) return false;
  if (!_loadTiles(*file, path, error)) return false;
  if (!_loadCreators(*file, path, error)) return false;
  // This must follow _loadTiles, because coins are counted from each tile's floor.
  CountTotalCoins();
  return true;
}

bool TM3Level::_loadData(const TRCMFile& f, const std::string& path, std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = "\"" + path + "\": " + why;
    DataMessage("\"" + path + "\": " + why);
    rows = cols = 0;
    return false;
  };
  availableChips.clear();
  std::istringstream ids(f.getString("level::data::availableChips", 0));
  std::string piece;
  while (ids >> piece) {
    const long v = std::strtol(piece.c_str(), nullptr, 10);
    // Non-numeric pieces give 0, and values beyond about one billion are mapped to 0 so the cast
    // to int stays in range. Either way, id 0 is looked up like any other id.
    const int id = (v > -1000000000L && v < 1000000000L) ? static_cast<int>(v) : 0;
    if (TM3ChipData* cd = myM3Game->GetChipDataById(id)) {
      availableChips.push_back(cd);
    } else {
      Warn("\"" + path + "\", level::data::availableChips: unknown chip kind " + piece +
           " skipped");
    }
  }
  if (availableChips.empty()) {
    return refuse("level::data::availableChips names no known chip kind");
  }
  const int r = M3GetInt(f, "level::data::size", 0);
  const int c = M3GetInt(f, "level::data::size", 1);
  // A 0 x 5 size is refused, while 64 x 64 is accepted.
  if (r < 1 || c < 1 || r > kMaxSide || c > kMaxSide) {
    return refuse("level::data::size " + std::to_string(r) + " x " + std::to_string(c) +
                  " is outside 1.." + std::to_string(kMaxSide));
  }
  rows = r;
  cols = c;
  mx = f.getFloat("level::data::position", 0);
  my = f.getFloat("level::data::position", 1);
  MaxSeconds = M3GetInt(f, "level::data::seconds");
  if (MaxSeconds < 0) {
    Warn("\"" + path + "\", level::data::seconds: negative time limit, using 420");
    MaxSeconds = 0;
  }
  // A zero limit, and a negative one after its warning, both become 420 seconds.
  if (MaxSeconds == 0) MaxSeconds = 420;
  Score = M3GetInt(f, "level::data::score");
  if (Score < 0) {
    Warn("\"" + path + "\", level::data::score: negative score, using 0");
    Score = 0;
  }
  return true;
}

bool TM3Level::_loadTiles(const TRCMFile& f, const std::string& path, std::string*) {
  // Rebuilds the grid from the rows and cols that _loadData has just set.
  InitTileArray();
  for (int r = 0; r < rows; ++r) {
    const std::string key = "level::tile::row" + std::to_string(r);
    const int have = M3ValueCount(f, key);
    if (have < cols) {
      Warn("\"" + path + "\", " + key + ": " + std::to_string(have) + " cells of " +
           std::to_string(cols) + "; the rest are left empty");
    }
    // Cells past the values a row has keep InitTileArray's empty state, and values beyond cols are
    // ignored. A bad cell is warned about and the load goes on.
    for (int j = 0; j < cols && j < have; ++j) {
      std::string problem;
      TM3Tile* t = GetTileByPosition(r, j);
      t->SetDataFromString(f.getString(key, j), &problem);
      if (!problem.empty()) {
        Warn("\"" + path + "\", " + key + " cell " + std::to_string(j) + ": " + problem);
      }
    }
  }
  return true;
}

bool TM3Level::_loadCreators(const TRCMFile& f, const std::string& path, std::string*) {
  const int n = M3GetInt(f, "level::creators::i");
  // An 8x8 board accepts up to 64 creators. A count out of range drops every creator, not just the
  // excess.
  if (n < 0 || n > rows * cols) {
    Warn("\"" + path + "\", level::creators::i: count " + std::to_string(n) +
         " out of range; no creators");
    return true;
  }
  for (int k = 1; k <= n; ++k) {
    const std::string key = "level::creators::c" + std::to_string(k);
    const int r = M3GetInt(f, key, 0), c = M3GetInt(f, key, 1);
    TM3Tile* t = GetTileByPosition(r, c);
    if (!t) {
      Warn("\"" + path + "\", " + key + ": cell " + std::to_string(r) + ", " + std::to_string(c) +
           " is outside the board; skipped");
      continue;
    }
    // A cell listed twice just sets the flag again.
    t->isCreator = 1;
  }
  return true;
}

bool TM3Level::_loadCharacters(const TRCMFile& f, const std::string& path, std::string*) {
  characters.clear();
  const int n = M3GetInt(f, "level::characters::i");
  // A count out of range drops every character, not just the excess.
  if (n < 0 || n > kMaxCharacters) {
    Warn("\"" + path + "\", level::characters::i: count " + std::to_string(n) +
         " out of range; no characters");
    return true;
  }
  for (int k = 1; k <= n; ++k) {
    const std::string g = "level::characters::char" + std::to_string(k);
    const int kind = M3GetInt(f, g + "::charData");
    // The level screen loads no character kinds, so there every character ends here.
    const TM3CharacterData* cd = myM3Game->GetCharDataById(kind);
    if (!cd) {
      Warn("\"" + path + "\", " + g + "::charData: no character kind " + std::to_string(kind) +
           " is loaded; the character is left out");
      continue;
    }
    auto ch = std::make_unique<TM3Character>();
    ch->id = M3GetInt(f, g + "::id");
    ch->cd = cd;
    ch->myM3Game = myM3Game;
    ch->myM3Level = this;
    ch->hp = M3GetInt(f, g + "::hp");
    ch->maxHp = M3GetInt(f, g + "::maxHp");
    // maxHp is forced to at least 1 before hp is clamped into 0..maxHp. For example, hp 7 with
    // maxHp 5 becomes 5, and hp -2 becomes 0.
    if (ch->maxHp < 1) {
      Warn("\"" + path + "\", " + g + "::maxHp: " + std::to_string(ch->maxHp) + ", using 1");
      ch->maxHp = 1;
    }
    ch->hp = std::clamp(ch->hp, 0, ch->maxHp);
    ch->maxMana = M3GetInt(f, g + "::maxMana");
    ch->r = M3GetInt(f, g + "::position", 0);
    ch->c = M3GetInt(f, g + "::position", 1);
    ch->actDir = M3GetInt(f, g + "::dir");
    if (ch->actDir < 0 || ch->actDir > 3) {
      Warn("\"" + path + "\", " + g + "::dir: facing " + std::to_string(ch->actDir) +
           " is not 0..3, using 0");
      ch->actDir = 0;
    }
    for (int i = 0; i < 4; ++i) ch->cechy[i] = M3GetInt(f, g + "::c" + std::to_string(i));
    ch->isPlayer = M3GetInt(f, g + "::isPlayer") != 0 ? 1 : 0;
    // Only the first player character read is kept. Later ones are destroyed at the continue and
    // never reach CountStats.
    if (ch->isPlayer && GetPlayerCharacter()) {
      Warn("\"" + path + "\", " + g + "::isPlayer: a second player's character is left out");
      continue;
    }
    ch->CountStats();
    characters.push_back(std::move(ch));
  }
  return true;
}

// Returns nine flags for the 3x3 block around the cell, row by row and including the cell itself.
// Cells off the board, or cells without a floor, give 0.
std::vector<int> TM3Level::GetAroundArray(int row, int col) const {
  std::vector<int> out;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = col - 1; c <= col + 1; ++c) out.push_back(isTileHere(r, c) ? 1 : 0);
  }
  return out;
}

bool TM3Level::isTileHere(int row, int col) const {
  const TM3Tile* t = GetTileByPosition(row, col);
  // A cell counts as present only if it has a floor in td[0]. Floorless cells act as holes for
  // frames and neighbours.
  return t && t->td[0];
}

TM3Tile* TM3Level::GetTileByPosition(int row, int col) {
  if (row < 0 || col < 0 || row >= rows || col >= cols) return nullptr;
  // Returns null while the grid does not match rows*cols, for example between _loadData setting
  // the size and _loadTiles rebuilding the grid.
  if (tile.size() != static_cast<size_t>(rows) * cols) return nullptr;
  return &tile[static_cast<size_t>(row) * cols + col];
}

const TM3Tile* TM3Level::GetTileByPosition(int row, int col) const {
  return const_cast<TM3Level*>(this)->GetTileByPosition(row, col);
}

// Ids are joined by single spaces and the trailing one is removed, so kinds 1, 4 and 7 give "1 4
// 7". An empty list gives an empty string.
std::string TM3Level::GetAvailablesString() const {
  std::string s;
  for (const TM3ChipData* cd : availableChips) s += std::to_string(cd->id) + " ";
  if (!s.empty()) s.pop_back();
  return s;
}

// The route start is the first tile with trace 2 in row-major order, and the route end is likewise
// the first with trace 3.
TM3Tile* TM3Level::GetRouteStartTile() {
  for (TM3Tile& t : tile) {
    if (t.trace == 2) return &t;
  }
  return nullptr;
}

TM3Tile* TM3Level::GetRouteEndTile() {
  for (TM3Tile& t : tile) {
    if (t.trace == 3) return &t;
  }
  return nullptr;
}

TM3Character* TM3Level::GetPlayerCharacter() const {
  for (const auto& ch : characters) {
    if (ch->isPlayer) return ch.get();
  }
  return nullptr;
}

TM3Character* TM3Level::GetFirstNPCCharacter() const {
  for (const auto& ch : characters) {
    if (!ch->isPlayer) return ch.get();
  }
  return nullptr;
}

int TM3Level::DeleteCharacter(TM3Character* ch) {
  auto it = std::find_if(characters.begin(), characters.end(),
                         [ch](const auto& p) { return p.get() == ch; });
  // Returns 0 for a character this level does not own, and touches nothing.
  if (it == characters.end()) return 0;
  // After an encounter the walker may stand in this character's cell: the cell keeps it.
  if (ch->myTile && ch->myTile->character == ch) ch->myTile->character = nullptr;
  if (myM3Game) myM3Game->ForgetCharacter(ch);
  characters.erase(it);
  return 1;
}

// Takes ownership of the character. On any refusal it warns and destroys it on return, so callers
// must use only the returned pointer, which is null on failure.
TM3Character* TM3Level::PutCharacter(std::unique_ptr<TM3Character> ch) {
  if (!ch) return nullptr;
  ch->myM3Level = this;
  ch->myM3Game = myM3Game;
  std::string why;
  if (ch->isPlayer && GetPlayerCharacter()) {
    why = "is a second player's character";
  } else if (PlaceCharacter(ch.get(), &why)) {
    characters.push_back(std::move(ch));
    return characters.back().get();
  }
  Warn(CharacterWhere(ch.get()) + why + "; left out");
  return nullptr;
}

std::string TM3Level::CharacterWhere(const TM3Character* ch) const {
  return (fileName.empty() ? std::string() : "\"" + fileName + "\", ") + "character " +
         std::to_string(ch->id) + " ";
}

bool TM3Level::PlaceCharacter(TM3Character* ch, std::string* why) {
  if (!ch->cd) {
    *why = "has no kind";
    return false;
  }
  TM3Tile* t = nullptr;
  // A 0 row or column means no position. Only the player falls back to the route start, so no
  // character can be placed in row 0 or column 0 through its stored position.
  if (ch->r == 0 || ch->c == 0) {
    if (!ch->isPlayer) {
      *why = "has no position (row or column 0)";
      return false;
    }
    t = GetRouteStartTile();
    if (!t) {
      *why = "has no position and the level has no route start";
      return false;
    }
  } else {
    t = GetTileByPosition(ch->r, ch->c);
    if (!t) {
      *why = "stands at " + std::to_string(ch->r) + "," + std::to_string(ch->c) +
             ", outside the board";
      return false;
    }
  }
  // Placing a character again in a cell it already holds is allowed.
  if (t->character && t->character != ch) {
    *why = "stands at " + std::to_string(t->r) + "," + std::to_string(t->c) +
           ", where another character stands";
    return false;
  }
  ch->myTile = t;
  ch->r = t->r;
  ch->c = t->c;
  t->SetCharacter(ch, 0);
  return true;
}

// When a character is refused, i is not advanced, because erase shifts the next character into
// slot i.
int TM3Level::InitCharacters() {
  for (size_t i = 0; i < characters.size();) {
    std::string why;
    if (PlaceCharacter(characters[i].get(), &why)) {
      ++i;
      continue;
    }
    Warn(CharacterWhere(characters[i].get()) + why + "; left out");
    if (myM3Game) myM3Game->ForgetCharacter(characters[i].get());
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return 0;
}

// Clears the old route and then walks from the start, stepping to the first unvisited neighbour
// with a nonzero trace in the order up, left, down, right. traceN numbers the steps from 1, and
// nextTile links each cell to the next. At a fork, that order decides. For example, from (2,2)
// with route cells at (3,2) and (2,3), the walk goes down to (3,2).
int TM3Level::InitTrace() {
  for (TM3Tile& t : tile) {
    t.traceN = 0;
    t.nextTile = nullptr;
  }
  TM3Tile* start = GetRouteStartTile();
  TM3Tile* end = GetRouteEndTile();
  if (!start || !end) return 0;
  static const int kDirs[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // up, left, down, right
  int n = 1;
  start->traceN = n;
  for (TM3Tile* cur = start; cur != end;) {
    TM3Tile* next = nullptr;
    for (const auto& d : kDirs) {
      TM3Tile* nb = cur->GetTileNeighbor(d[0], d[1]);
      if (nb && nb->traceN == 0 && nb->trace != 0) {
        next = nb;
        break;
      }
    }
    if (!next) {
      // Every step marks a new cell, so a route always stops: here, short of its end.
      Warn((fileName.empty() ? std::string() : "\"" + fileName + "\": ") +
           "the route breaks off at cell " + std::to_string(cur->r) + "," + std::to_string(cur->c) +
           " before its end at " + std::to_string(end->r) + "," + std::to_string(end->c) +
           "; it ends there");
      break;
    }
    cur->nextTile = next;
    next->traceN = ++n;
    cur = next;
  }
  return 0;
}

// Frees the old tiles, then makes rows*cols fresh ones at index r*cols+c, each holding its
// coordinates and back pointers.
int TM3Level::InitTileArray() {
  for (TM3Tile& t : tile) t.Free();
  tile.clear();
  tile.resize(static_cast<size_t>(rows) * cols);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      TM3Tile& t = tile[static_cast<size_t>(r) * cols + c];
      t.r = r;
      t.c = c;
      t.myM3Game = myM3Game;
      t.myM3Level = this;
    }
  }
  return 0;
}

// Width and height are multiplied by the tile size in place, so each call scales them again. Init
// calls this once per load. Without a game, the current tile size is kept.
int TM3Level::InitData() {
  if (myM3Game) {
    tileW = myM3Game->tileW;
    tileH = myM3Game->tileH;
  }
  width = static_cast<int>(static_cast<float>(width) * tileW);
  height = static_cast<int>(static_cast<float>(height) * tileH);
  return 0;
}

int TM3Level::InitPositions() {
  for (TM3Tile& t : tile) {
    // Draw positions are level-local. The column gives x and the row gives y.
    t.drawX = tileW * static_cast<float>(t.c);
    t.drawY = tileH * static_cast<float>(t.r);
    t.tileW = tileW;
    t.tileH = tileH;
    t.tileWHalf = tileW * 0.5f;
    t.tileHHalf = tileH * 0.5f;
  }
  return 0;
}

// Frame gets the index of each of the 24 border pieces whose neighbour pattern holds, with H
// treating off-board and floorless cells as empty. A lone cell with no neighbours gets 9, 10, 13,
// 14, 16, 19, 20 and 23, the rules built only of negations. Floorless cells get no frame.
int TM3Level::InitFrame() {
  for (TM3Tile& t : tile) {
    t.Frame.clear();
    const int i = t.r, j = t.c;
    if (!isTileHere(i, j)) continue;
    auto H = [this](int a, int b) { return isTileHere(a, b); };
    const bool rules[24] = {
        !H(i - 1, j - 1) && !H(i - 1, j) && H(i, j - 1),
        !H(i - 1, j + 1) && !H(i, j + 1) && H(i - 1, j),
        !H(i + 1, j - 1) && !H(i + 1, j) && H(i, j - 1),
        !H(i - 1, j - 1) && !H(i, j - 1) && H(i - 1, j),
        !H(i - 1, j) && !H(i - 1, j + 1) && H(i, j + 1),
        !H(i, j + 1) && !H(i + 1, j + 1) && H(i + 1, j),
        !H(i + 1, j + 1) && !H(i + 1, j) && H(i, j + 1),
        !H(i, j - 1) && !H(i + 1, j - 1) && H(i + 1, j),
        H(i - 1, j - 1) && !H(i - 1, j),
        !H(i - 1, j) && !H(i, j + 1) && !H(i - 1, j + 1),
        !H(i + 1, j) && !H(i, j - 1),
        !H(i, j - 1) && H(i - 1, j - 1),
        !H(i - 1, j) && H(i - 1, j + 1),
        !H(i, j + 1) && !H(i + 1, j + 1) && !H(i + 1, j),
        !H(i + 1, j) && !H(i + 1, j + 1) && !H(i, j + 1),
        !H(i, j - 1) && H(i + 1, j - 1),
        !H(i - 1, j - 1) && !H(i - 1, j) && !H(i, j - 1),
        !H(i, j + 1) && H(i - 1, j + 1),
        !H(i + 1, j) && H(i, j - 1),
        !H(i - 1, j - 1) && !H(i, j - 1) && !H(i - 1, j),
        !H(i - 1, j) && !H(i, j + 1) && !H(i - 1, j + 1),
        !H(i, j + 1) && H(i + 1, j + 1),
        !H(i + 1, j) && H(i + 1, j + 1),
        !H(i, j - 1) && !H(i + 1, j) && !H(i + 1, j - 1),
    };
    for (int k = 0; k < 24; ++k) {
      if (rules[k]) t.Frame.push_back(k);
    }
  }
  return 0;
}

// The order matters: sizes come before positions, and placing characters needs the tiles and the
// route start. The route is numbered last. The int argument is unused.
int TM3Level::Init(int) {
  InitData();
  InitPositions();
  InitFrame();
  InitCharacters();
  InitTrace();
  return 0;
}

int TM3Level::CountTotalCoins() {
  TotalCoins = 0;
  for (const TM3Tile& t : tile) {
    // Each floor adds its id minus 1. A floor with id 1 adds nothing and one with id 3 adds 2.
    if (t.td[0]) TotalCoins += t.td[0]->id - 1;
  }
  return 0;
}

int TM3Level::CenterAtTile(const TM3Tile* t) {
  if (!t) return 0;
  return CenterAtPosition(t->drawX, t->drawY);
}

// Offsets the level so that point x,y lands at the frame centre. For example, with a frame 800
// wide and x 100, mx becomes 300. kFrameW/2 uses integer division.
int TM3Level::CenterAtPosition(float x, float y) {
  mx = static_cast<float>(plat::kFrameW / 2) - x;
  my = static_cast<float>(plat::kFrameH / 2) - y;
  return 0;
}

int TM3Level::CenterMove(float dx, float dy) {
  mx += dx;
  my += dy;
  return 0;
}

// Puts the level's middle at x,y, shifted by half a tile truncated to an integer. For example, a
// width of 640, tileW 64 and x 400 give 400-320+32=112.
int TM3Level::CenterLevelCenterAt(float x, float y) {
  mx = x - static_cast<float>(GetLevelWidth()) * 0.5f +
       static_cast<float>(static_cast<int>(tileW * 0.5f));
  my = y - static_cast<float>(GetLevelHeight()) * 0.5f +
       static_cast<float>(static_cast<int>(tileH * 0.5f));
  return 0;
}

std::unique_ptr<TM3Level> CreateM3Level(const std::string& path, TM3Game* game, int flag,
                                        std::string* error) {
  // Kinds that failed to load would silently drop out of the board (a level without its
  // obstacles plays, and is won, as a different level): refuse it instead.
  if (game && !game->DefinitionsError().empty()) {
    if (error)
      *error =
          "\"" + path + "\": the board definitions are incomplete:\n" + game->DefinitionsError();
    return nullptr;
  }
  auto level = std::make_unique<TM3Level>();
  level->myM3Game = game;
  // A null game passes the check above and is then refused inside Load, once the file has opened.
  // A failed load returns null, and Init runs only after a full load.
  if (!level->Load(path, error)) return nullptr;
  level->Init(flag);
  return level;
}
