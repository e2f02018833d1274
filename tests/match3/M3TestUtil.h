#pragma once
// Small boards for the engine tests, built in memory: the kinds of the shipped
// definition files (floors 1-3, overlay 4; chips 1-7 and the power-ups 101-103;
// crate 1, reinforced crate 2 lowering to 1, chain 3, chest 4) and a grid of cell texts.

#include <memory>
#include <string>
#include <vector>

#include "match3/M3Game.h"
#include "match3/M3Level.h"

namespace m3test {

// Records what the engine reports, and scores into the level like the play screen.
class RecordingListener : public TM3Listener {
 public:
  explicit RecordingListener(TM3Game* g) : game(g) {}
  TM3Game* game;
  int coins = 0, scores = 0, drops = 0, obstacleBreaks = 0, bolts = 0, hides = 0;
  std::vector<int> sounds;
  void AddScore(float, float, int points) override {
    ++scores;
    if (game->level) game->level->Score += points;
  }
  void StartCoinFlight(float, float) override {
    ++coins;
    if (game->level) game->level->Cash += 1;
  }
  void AddDrop(const TM3ChipData*, float, float) override { ++drops; }
  void ObstacleBreak(int, float, float) override { ++obstacleBreaks; }
  void LightningBolt(float, float, float, float, int, int, int) override { ++bolts; }
  void PlaySound(int id, float) override { sounds.push_back(id); }
  void HideHint() override { ++hides; }
};

inline void AddKinds(TM3Game& g) {
  g.WithGfx = 0;
  g.SetTileSizes(60, 60);
  g.SetSpeedFallChip(10);
  g.SetSpeedFallAcc(0.5f);
  g.SetSpeedLandAcc(1);
  g.SetMinMoves(20, 20);
  const int tiles[4][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 0}};
  for (auto& t : tiles) {
    auto td = std::make_unique<TM3TileData>();
    td->id = t[0];
    td->youngerId = t[1];
    td->myM3Game = &g;
    g.tilesList.push_back(std::move(td));
  }
  g.Init_TilesYoungerAndOlder();
  for (int id : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103}) {
    auto cd = std::make_unique<TM3ChipData>();
    cd->id = id;
    cd->myM3Game = &g;
    g.chipsList.push_back(std::move(cd));
  }
  const int obs[4][4] = {{1, 0, 1, 0}, {2, 1, 1, 0}, {3, 0, 3, 1}, {4, 0, 2, 0}};
  for (auto& o : obs) {
    auto ob = std::make_unique<TM3Obstacle>();
    ob->id = o[0];
    ob->LowerId = o[1];
    ob->Typ = o[2];
    ob->isNonMatch = o[3];
    ob->myM3Game = &g;
    g.obstaclesList.push_back(std::move(ob));
  }
  g.Init_ObstaclesHigherAndLower();
}

// cells: one string per row, cells separated by ';' (each a level-file cell text).
inline std::unique_ptr<TM3Level> MakeLevel(TM3Game& g, const std::vector<std::string>& rows,
                                           const std::string& available = "1 2 3 4") {
  auto l = std::make_unique<TM3Level>();
  l->myM3Game = &g;
  std::vector<std::vector<std::string>> cells;
  for (const std::string& r : rows) {
    std::vector<std::string> row;
    size_t start = 0;
    for (size_t i = 0; i <= r.size(); ++i) {
      if (i == r.size() || r[i] == ';') {
        row.push_back(r.substr(start, i - start));
        start = i + 1;
      }
    }
    cells.push_back(row);
  }
  l->rows = static_cast<int>(cells.size());
  l->cols = cells.empty() ? 0 : static_cast<int>(cells[0].size());
  l->InitTileArray();
  for (int r = 0; r < l->rows; ++r) {
    for (int c = 0; c < l->cols; ++c) l->GetTileByPosition(r, c)->SetDataFromString(cells[r][c]);
  }
  size_t start = 0;
  for (size_t i = 0; i <= available.size(); ++i) {
    if (i == available.size() || available[i] == ' ') {
      if (i > start) {
        if (TM3ChipData* cd = g.GetChipDataById(std::stoi(available.substr(start, i - start)))) {
          l->availableChips.push_back(cd);
        }
      }
      start = i + 1;
    }
  }
  l->CountTotalCoins();
  l->Init(1);
  g.SetLevel(l.get());
  g.Calculate();
  return l;
}

// Boards written as chip kinds, one token a cell, blanks between: "7" a chip of kind 7
// on the given floor, "." an empty floor cell, "#" no cell, "x" a locked cell, and a
// letter before the kind for what covers the chip: b crate, B reinforced crate, c chain,
// h chest, o an overlay on the floor. A token starting with '=' is a raw cell text.
inline std::unique_ptr<TM3Level> MakeKinds(TM3Game& g, const std::vector<std::string>& rows,
                                           int floor = 2,
                                           const std::string& available = "1 2 3 4") {
  std::vector<std::string> out;
  const std::string f = std::to_string(floor);
  for (const std::string& row : rows) {
    std::string line;
    size_t i = 0;
    while (i < row.size()) {
      while (i < row.size() && row[i] == ' ') ++i;
      if (i >= row.size()) break;
      size_t j = i;
      while (j < row.size() && row[j] != ' ') ++j;
      std::string tok = row.substr(i, j - i);
      i = j;
      std::string cell;
      if (tok[0] == '=') {
        cell = tok.substr(1);
        for (char& ch : cell) {
          if (ch == '_') ch = ' ';
        }
      } else if (tok == ".") {
        cell = f;
      } else if (tok == "#") {
        cell = "0";
      } else if (tok == "x") {
        cell = f + " 0 0 0 1";
      } else if (tok[0] >= '0' && tok[0] <= '9') {
        cell = f + " " + tok;
      } else {
        const std::string kind = tok.substr(1);
        switch (tok[0]) {
          case 'b':
            cell = f + " " + kind + " 1";
            break;
          case 'B':
            cell = f + " " + kind + " 2";
            break;
          case 'c':
            cell = f + " " + kind + " 3";
            break;
          case 'h':
            cell = f + " " + kind + " 4";
            break;
          case 'o':
            cell = f + "|4 " + kind;
            break;
          default:
            cell = f;
            break;
        }
      }
      line += (line.empty() ? "" : ";") + cell;
    }
    out.push_back(line);
  }
  return MakeLevel(g, out, available);
}

// Runs passes with a 60 Hz frame until the board settles (or the cap); returns passes run.
inline int Settle(TM3Game& g, int cap = 2000) {
  int n = 0;
  do {
    g.GameMs += 17;
    g.update();
    ++n;
  } while (!g.isSettled() && n < cap);
  return n;
}

inline void Step(TM3Game& g, int frames) {
  for (int i = 0; i < frames; ++i) {
    g.GameMs += 17;
    g.update();
  }
}

// The chip kind of each cell, row by row ("." for none).
inline std::string Kinds(const TM3Game& g) {
  std::string s;
  for (int r = 0; r < g.level->rows; ++r) {
    for (int c = 0; c < g.level->cols; ++c) {
      const TM3Tile* t = g.level->GetTileByPosition(r, c);
      s += (t->chip && t->chip->cd) ? std::to_string(t->chip->cd->id) : ".";
      if (c + 1 < g.level->cols) s += ' ';
    }
    if (r + 1 < g.level->rows) s += '/';
  }
  return s;
}

}  // namespace m3test
