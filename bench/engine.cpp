// The engine alone, headless, on a busy 9 x 9 board: refills from the top with three
// kinds (so landings cascade), a swap whenever the board rests, and a bomb, a cross or
// a lightning fired every 30 frames. Reports frames per second of TM3Game::update.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "match3/M3AutoPlayer.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Random.h"

namespace {

void AddKinds(TM3Game& g) {
  g.WithGfx = 0;
  g.SetTileSizes(60, 60);
  g.SetSpeedFallChip(8);
  g.SetSpeedFallAcc(0.5f);
  g.SetSpeedLandAcc(0.6f);
  g.SetSideFallAvailable(1);
  const int tiles[3][2] = {{1, 0}, {2, 1}, {3, 2}};
  for (auto& t : tiles) {
    auto td = std::make_unique<TM3TileData>();
    td->id = t[0];
    td->youngerId = t[1];
    g.tilesList.push_back(std::move(td));
  }
  g.Init_TilesYoungerAndOlder();
  for (int id : {1, 2, 3, 101, 102, 103}) {
    auto cd = std::make_unique<TM3ChipData>();
    cd->id = id;
    g.chipsList.push_back(std::move(cd));
  }
  auto box = std::make_unique<TM3Obstacle>();
  box->id = 1;
  box->Typ = 1;
  g.obstaclesList.push_back(std::move(box));
}

std::unique_ptr<TM3Level> BusyBoard(TM3Game& g) {
  auto l = std::make_unique<TM3Level>();
  l->myM3Game = &g;
  l->rows = l->cols = 9;
  l->InitTileArray();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      TM3Tile* t = l->GetTileByPosition(r, c);
      const int kind = 1 + (r + 2 * c) % 3;
      std::string cell = "3 " + std::to_string(kind);
      if ((r * 9 + c) % 17 == 5) cell += " 1";
      t->SetDataFromString(cell);
      if (r == 0) t->isCreator = 1;
    }
  }
  for (int id : {1, 2, 3}) l->availableChips.push_back(g.GetChipDataById(id));
  l->Init(1);
  g.SetLevel(l.get());
  g.Calculate();
  return l;
}

void BM_EngineFrame(benchmark::State& state) {
  TM3Game g;
  AddKinds(g);
  auto level = BusyBoard(g);
  plat::Rules().Seed(1);
  plat::Random pick(2);
  int64_t frame = 0, busy = 0;
  double ms = 0;
  for (auto _ : state) {
    ms += 1000.0 / 60.0;
    g.GameMs = static_cast<int64_t>(ms);
    g.update();
    ++frame;
    if (!g.isSettled()) ++busy;
    if (frame % 30 == 0) {
      // A blast somewhere: the chips of a random cell become a power-up and fire.
      TM3Tile* t = g.GetTileRC(pick.Int(0, 8), pick.Int(0, 8));
      if (t && t->chip && t->chip->isFree() && t->obstacles.empty()) {
        t->chip->ChangeInto_NOW(g.GetChipDataById(101 + pick.Int(0, 2)));
        t->chip->DestroyAsPowerUp();
      }
    } else if (g.isSettled()) {
      TM3Move m;
      if (TM3AutoPlayer::ChooseMove(g, TM3BotPolicy::Random, pick, &m)) g.SwapTiles(m.a, m.b);
    }
    // Keep the floors from running out of things to clear.
    if (frame % 3000 == 0) {
      for (TM3Tile& t : level->tile) t.td[0] = g.GetTileDataById(3);
    }
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["live_chips"] = g.LiveChipCount();
  // Share of frames in which something moved: the board is kept busy, not idle.
  state.counters["busy_share"] = frame ? static_cast<double>(busy) / static_cast<double>(frame) : 0;
}
BENCHMARK(BM_EngineFrame)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
