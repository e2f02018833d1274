#include "match3/M3LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include "data/RCMFile.h"
#include "data/TextUtil.h"
#include "match3/Campaign.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Obstacle.h"
#include "match3/M3Tile.h"
#include "match3/M3TileData.h"

namespace levelcheck {

namespace {

// The frame pieces are 72 pixels wide, drawn centred on 60-pixel cells.
constexpr float kFrameOverhang = 6;

std::string Cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

bool Usable(const TM3Tile* t) { return t && t->td[0] && !t->locked; }
bool Chained(const TM3Tile* t) { return t && t->isNonMatchObstacled(); }
// Open to falling chips for good: usable and not holding its chip fast. Boxes and
// chests break, so they only delay the chips behind them.
bool Open(const TM3Tile* t) { return Usable(t) && !Chained(t); }
bool NeedsClearing(const TM3Tile* t) { return t && t->td[0] && t->td[0]->younger; }

}  // namespace

BoardArea OrdinaryArea() { return {512, 410, 96, 84, 928, 724}; }
BoardArea BossArea() { return {512, 240, 96, 84, 928, 400}; }

bool IsBossLevelPath(const std::string& path) {
  static const std::regex re(R"(stage-(\d+)[/\\][Ll]evel-(\d+)\.txt$)");
  std::smatch m;
  if (!std::regex_search(path, m, re)) return false;
  int stage = std::atoi(m[1].str().c_str());
  int level = std::atoi(m[2].str().c_str());
  return stage >= 1 && stage <= kStageCount && level == StageLevelCount(stage);
}

namespace {

// What every rule looks at: the loaded level, its file as written, the engine that
// loaded it, and the problems found so far.
struct TCheck {
  TM3Game& game;
  TM3Level& level;
  const TRCMFile& file;
  const Options& opt;
  std::vector<std::string>& probs;
  void Problem(const std::string& p) { probs.push_back(p); }
};

// Three to six ordinary chip kinds that exist.
void CheckChipKinds(TCheck& k) {
  std::vector<std::string> ids =
      SplitNonEmpty(k.file.getString("level::data::availableChips", 0), ' ');
  std::set<int> kinds;
  for (const std::string& s : ids) {
    int id = std::atoi(s.c_str());
    TM3ChipData* cd = k.game.GetChipDataById(id);
    if (!cd) {
      k.Problem("chip kind " + s + " of availableChips names no chip kind");
    } else if (cd->isPowerUp()) {
      k.Problem("chip kind " + s + " of availableChips is a power-up, not an ordinary kind");
    } else if (!kinds.insert(id).second) {
      k.Problem("chip kind " + s + " is named twice in availableChips");
    }
  }
  if (kinds.size() < 3 || kinds.size() > 6) {
    k.Problem("the level uses " + std::to_string(kinds.size()) +
              " ordinary chip kinds; three to six are needed");
  }
}

// The board fits its place on the level screen, frame included.
void CheckBoardFits(TCheck& k) {
  const BoardArea a = k.opt.boss ? BossArea() : OrdinaryArea();
  const float w = static_cast<float>(k.level.cols) * k.game.tileW;
  const float h = static_cast<float>(k.level.rows) * k.game.tileH;
  const float left = a.centerX - w / 2 - kFrameOverhang, right = a.centerX + w / 2 + kFrameOverhang;
  const float top = a.centerY - h / 2 - kFrameOverhang, bottom = a.centerY + h / 2 + kFrameOverhang;
  if (left < a.left || right > a.right || top < a.top || bottom > a.bottom) {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "the %d x %d board does not fit its frame on the level screen "
                  "(%.0f,%.0f)-(%.0f,%.0f) is outside (%.0f,%.0f)-(%.0f,%.0f)",
                  k.level.rows, k.level.cols, left, top, right, bottom, a.left, a.top, a.right,
                  a.bottom);
    k.Problem(buf);
  }
}

// The raw cell texts: no chip written onto a cell that cannot hold one.
void CheckChipsOnCells(TCheck& k) {
  for (int r = 0; r < k.level.rows; ++r) {
    for (int c = 0; c < k.level.cols; ++c) {
      std::vector<std::string> f =
          SplitNonEmpty(k.file.getString("level::tile::row" + std::to_string(r), c), ' ');
      int chip = f.size() > 1 ? std::atoi(f[1].c_str()) : 0;
      if (chip == 0 || !k.game.GetChipDataById(chip)) continue;
      const TM3Tile* t = k.level.GetTileByPosition(r, c);
      if (!t || !t->td[0]) {
        k.Problem("cell " + Cell(r, c) + " has a chip but no floor");
      } else if (t->locked) {
        k.Problem("cell " + Cell(r, c) + " has a chip but is locked");
      }
    }
  }
}

// Creators stand where chips can be.
void CheckCreators(TCheck& k) {
  for (int r = 0; r < k.level.rows; ++r) {
    for (int c = 0; c < k.level.cols; ++c) {
      const TM3Tile* t = k.level.GetTileByPosition(r, c);
      if (t && t->isCreator && !Usable(t)) {
        k.Problem("creator " + Cell(r, c) +
                  (t->td[0] ? " stands on a locked cell" : " stands where there is no floor"));
      }
    }
  }
}

// Every floor to clear can be reached by chips again and again and lies on a line of
// three usable cells; and there is something to clear.
void CheckCellsToClear(TCheck& k) {
  TM3Level& level = k.level;
  // Chips come straight down from a creator through open cells, and with side falls
  // also diagonally down from such a cell.
  const bool side = k.game.isSideFallAvailable != 0;
  std::vector<char> fed(static_cast<size_t>(level.rows * level.cols), 0);
  auto fedAt = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < level.rows && c < level.cols &&
           fed[static_cast<size_t>(r * level.cols + c)];
  };
  for (int r = 0; r < level.rows; ++r) {
    for (int c = 0; c < level.cols; ++c) {
      const TM3Tile* t = level.GetTileByPosition(r, c);
      if (!Open(t)) continue;
      bool f =
          t->isCreator || fedAt(r - 1, c) || (side && (fedAt(r - 1, c - 1) || fedAt(r - 1, c + 1)));
      fed[static_cast<size_t>(r * level.cols + c)] = f;
    }
  }
  auto run = [&](int r, int c, int dr, int dc) {
    int n = 1;
    for (int s : {1, -1}) {
      for (int i = 1;; ++i) {
        if (!Open(level.GetTileByPosition(r + dr * i * s, c + dc * i * s))) break;
        ++n;
      }
    }
    return n;
  };
  int toClear = 0;
  for (int r = 0; r < level.rows; ++r) {
    for (int c = 0; c < level.cols; ++c) {
      const TM3Tile* t = level.GetTileByPosition(r, c);
      if (!NeedsClearing(t)) continue;
      ++toClear;
      if (t->locked) {
        k.Problem("cell " + Cell(r, c) + " must be cleared but is locked");
        continue;
      }
      if (Chained(t)) {
        k.Problem("cell " + Cell(r, c) + " must be cleared but its chip is chained");
        continue;
      }
      if (!fedAt(r, c))
        k.Problem("cell " + Cell(r, c) + " must be cleared but no creator feeds it");
      if (std::max(run(r, c, 0, 1), run(r, c, 1, 0)) < 3) {
        k.Problem("cell " + Cell(r, c) +
                  " must be cleared but lies on no line of three usable cells");
      }
    }
  }
  if (toClear == 0 && !k.opt.boss)
    k.Problem("nothing needs clearing: the level would be won at once");
}

// The start board: no line waiting to be taken, and a move the game can see.
void CheckStartBoard(TCheck& k) {
  TM3Level& level = k.level;
  k.game.SetLevel(&level);
  bool ready = false;
  for (int r = 0; r < level.rows && !ready; ++r) {
    for (int c = 0; c < level.cols && !ready; ++c) {
      TM3Tile* t = level.GetTileByPosition(r, c);
      // A chained chip never lands or swaps, so no search ever starts from it.
      if (!t || !t->chip || Chained(t)) continue;
      if (k.game.GetMatchedTiles(t).size() >= 3) {
        k.Problem("the start board has a ready line through cell " + Cell(r, c));
        ready = true;
      }
    }
  }
  if (!k.game.isAnyMoveAvailable_SWAP()) k.Problem("the start board has no move");
  k.game.SetLevel(nullptr);
}

// An ordinary level is played against the clock.
void CheckTimeLimit(TCheck& k) {
  if (!k.opt.boss && k.file.getFloat("level::data::seconds", 0) <= 0) {
    k.Problem("the level gives no time limit (seconds)");
  }
}

struct TRule {
  const char* name;
  void (*check)(TCheck&);
};
// The rules, in the order their problems are listed.
constexpr TRule kRules[] = {
    {"chip kinds", CheckChipKinds},        {"board fits", CheckBoardFits},
    {"chips on cells", CheckChipsOnCells}, {"creators", CheckCreators},
    {"cells to clear", CheckCellsToClear}, {"start board", CheckStartBoard},
    {"time limit", CheckTimeLimit},
};

}  // namespace

std::vector<std::string> RuleNames() {
  std::vector<std::string> names;
  for (const TRule& rule : kRules) names.emplace_back(rule.name);
  return names;
}

std::vector<std::string> CheckLevel(TM3Game& game, const std::string& path, const Options& opt) {
  std::vector<std::string> probs;
  std::string error;
  std::unique_ptr<TM3Level> level = CreateM3Level(path, &game, 1, &error);
  if (!level || level->rows <= 0 || level->cols <= 0) {
    probs.push_back("the level cannot be loaded: " + (error.empty() ? "empty board" : error));
    return probs;
  }
  if (opt.only.empty()) probs = level->warnings;
  auto file = OpenRCMFile(path);
  TCheck k{game, *level, *file, opt, probs};
  for (const TRule& rule : kRules) {
    if (opt.only.empty() || opt.only == rule.name) rule.check(k);
  }
  level->Free();
  return probs;
}

int CheckCampaign(const std::string& gameDir, std::vector<std::string>* out) {
  TM3Game game;
  game.BaseDir = gameDir;
  std::string error;
  if (!game.LoadDefinitions(gameDir + "data/Match3Engine/", &error)) {
    out->push_back(gameDir + "data/Match3Engine/: " + error);
    return 1;
  }
  int problems = 0;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    for (int n = 1; n <= StageLevelCount(stage); ++n) {
      std::string path = LevelPath(gameDir, stage, n);
      if (!std::filesystem::exists(path)) {
        out->push_back(path + ": missing");
        ++problems;
        continue;
      }
      Options opt;
      opt.boss = n == StageLevelCount(stage);
      for (const std::string& p : CheckLevel(game, path, opt)) {
        out->push_back(path + ": " + p);
        ++problems;
      }
    }
  }
  return problems;
}

}  // namespace levelcheck
