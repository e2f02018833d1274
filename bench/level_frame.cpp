// The busiest level frame: the level screen in play on a full 9 x 9 board (stage 5,
// level 1, ice over most cells) in a steady cascade, the three particle pools holding
// about 2,000 live particles between them (chip sparks, a bomb's rays, cross fire, star
// showers and the time line's sparks), lightning bolts in flight and the pieces of broken
// crates and tiles. Drawn by the game's own frame (Control::Update and Control::Draw) in a
// 1366 x 768 window with vertical sync off; the game itself runs on a steady 60 Hz clock, so
// every scene plays the same ten seconds from the same board. Run it under xvfb-run on software
// OpenGL:
//   xvfb-run -a -s "-screen 0 1366x768x24" build/bench/bench_level_frame
// Prints milliseconds per frame (wall and processor), draw calls and particles drawn, for
// the whole frame and with the effects taken away layer by layer, and what each level
// background costs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "effects/BoardEffects.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "profile/Profile.h"

namespace {

constexpr int kMainTarget = 1400;      // live particles kept in the main pool
constexpr int kSecondTarget = 480;     // ... and in the pool over the panels
constexpr int kCascadeEveryMs = 1000;  // a row of chips drops off the board this often
constexpr int kBoltsEveryMs = 400;     // a lightning chip's pair of bolts this often
constexpr int kBlastEveryMs = 750;     // a bomb's and a cross's blasts this often
constexpr int kBreakEveryMs = 600;     // a crate and a floor tile break this often

// The layers a frame may hold; a scene is a set of them. The board and the panels are
// always drawn, over the level background of the scene (an index of the fifteen, or
// kPlain for the plain gradient backdrop that stands in when a background is missing).
enum Layer { kCascade = 1, kParticles = 2, kBolts = 4, kPieces = 8 };
constexpr int kPlain = -1;
constexpr int kAll = kCascade | kParticles | kBolts | kPieces;
struct Scene {
  int layers;
  const char* name;
  int background = 4;
};
const Scene kScenes[] = {
    {kAll, "everything"},
    {kCascade | kBolts | kPieces, "no particles"},
    {kCascade | kBolts, "cascade and bolts"},
    {kCascade | kPieces, "cascade and pieces"},
    {kCascade | kParticles, "cascade and particles"},
    {kCascade, "cascade and drops"},
    {0, "board at rest"},
    // What a background costs: the whole frame on the plain backdrop and on the three
    // liveliest backgrounds (the most particles and the largest moving pictures) ...
    {kAll, "everything, plain", kPlain},
    {kAll, "everything, bg 8", 8},
    {kAll, "everything, bg 11", 11},
    {kAll, "everything, bg 12", 12},
    // ... and each background alone behind a board at rest.
    {0, "at rest, plain", kPlain},
    {0, "at rest, bg 0", 0},
    {0, "at rest, bg 1", 1},
    {0, "at rest, bg 2", 2},
    {0, "at rest, bg 3", 3},
    {0, "at rest, bg 4", 4},
    {0, "at rest, bg 5", 5},
    {0, "at rest, bg 6", 6},
    {0, "at rest, bg 7", 7},
    {0, "at rest, bg 8", 8},
    {0, "at rest, bg 9", 9},
    {0, "at rest, bg 10", 10},
    {0, "at rest, bg 11", 11},
    {0, "at rest, bg 12", 12},
    {0, "at rest, bg 13", 13},
    {0, "at rest, bg 14", 14},
};

struct Result {
  double wallMs = 0, cpuMs = 0;
  double drawCalls = 0, particlesDrawn = 0, live = 0;
  double liveMain = 0, liveSecond = 0, liveTimeLine = 0, bolts = 0, pieces = 0;
  double particleMpx = 0;  // pixels the drawn particles cover, millions
};
std::map<int, Result> g_results;

bool g_ready = false;
// The game runs on a steady 60 Hz clock of its own, so that every scene plays the same
// frames from the same board whatever the drawing costs; only the drawing is timed.
plat::VirtualClock g_clock(1000);
TMainGame* g_game = nullptr;
std::unique_ptr<TM3Level> g_level;
std::unique_ptr<TProfile> g_profile;

double ProcessCpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

int Rand(int lo, int hi) { return plat::Looks().Int(lo, hi); }

TM3Tile* RandomTile() {
  TM3Level& l = *g_level;
  return g_game->Game->GetTileRC(Rand(0, l.rows - 1), Rand(0, l.cols - 1));
}

// Keeps the board and its effects as busy as a long cascade with power-ups makes them.
class Busy {
 public:
  void Step(int layers) {
    const int now = GameMilliSecs();
    TM3Game& g = *g_game->Game;
    TM3Level& l = *g_level;
    if (!(layers & kParticles)) {
      // Drops and the time line emit by themselves: they go at once.
      g_game->MainPackage->Clear();
      g_game->SecondPackage->Clear();
      g_game->TimeLinePackage->Clear();
    }
    if ((layers & kCascade) && now >= nextCascade_) {
      // A row's chips fall off the board as drops and the column above falls in, the
      // creators refilling from the top; the floors are not hit, so the board never clears.
      nextCascade_ = now + kCascadeEveryMs;
      int r = Rand(2, l.rows - 1);
      for (int c = 0; c < l.cols; ++c) {
        TM3Tile* t = g.GetTileRC(r, c);
        if (t && t->chip && t->chip->isFree() && t->obstacles.empty()) t->chip->DestroyByFall();
      }
    }
    if ((layers & kBolts) && now >= nextBolts_) {
      nextBolts_ = now + kBoltsEveryMs;
      TM3Tile* a = g.GetTileRC(Rand(0, l.rows - 1), 0);
      TM3Tile* b = g.GetTileRC(a->r, l.cols - 1);
      TM3Tile* m = g.GetTileRC(a->r, l.cols / 2);
      g_game->Lightnings.Add(m->ActDrawX, m->actDrawY, a->ActDrawX, a->actDrawY, 0.3f, 0,
                             Rand(200, 255), Rand(200, 255), 750);
      g_game->Lightnings.Add(m->ActDrawX, m->actDrawY, b->ActDrawX, b->actDrawY, 0.3f, 0,
                             Rand(200, 255), Rand(200, 255), 750);
    }
    if ((layers & kPieces) && now >= nextBreak_) {
      nextBreak_ = now + kBreakEveryMs;
      TM3Tile* t = RandomTile();
      EmitBoxBreak(t->ActDrawX, t->actDrawY);
      t = RandomTile();
      EmitTileCrash(2, t->ActDrawX, t->actDrawY);
    }
    if (!(layers & kParticles)) return;
    TParticlePackage* main = g_game->MainPackage.get();
    TParticlePackage* second = g_game->SecondPackage.get();
    if (now >= nextBlast_) {
      nextBlast_ = now + kBlastEveryMs;
      TM3Tile* t = RandomTile();
      EmitRingBurst(t->ActDrawX, t->actDrawY, 1, 0, 750, 10, 255, 150, 50, 2, main);
      t = RandomTile();
      EmitStaggeredRingBurst(t->ActDrawX, t->actDrawY, 0.25f, 0, 700, 10, 255, 150, 50, 0.75f,
                             main);
      for (float dir : {-90.0f, 0.0f, 90.0f, 180.0f})
        EmitCrossFire(t->ActDrawX, t->actDrawY, dir, 78, 500, 64, 200, main);
    }
    // The rest of the main pool: sparks of destroyed chips over the board.
    while (main->LiveCount() < kMainTarget) {
      TM3Tile* t = RandomTile();
      EmitChipSpark(t->ActDrawX, t->actDrawY, 16, 500, Rand(0, 100), main);
    }
    // Over the panels: coin trails and a star's shower from the top panel.
    if (now >= nextShower_) {
      nextShower_ = now + 1500;
      EmitStarBurst(static_cast<float>(Rand(500, 650)), 33, second);
    }
    while (second->LiveCount() < kSecondTarget)
      EmitChipSpark(static_cast<float>(Rand(100, 900)), static_cast<float>(Rand(30, 700)), 32, 500,
                    Rand(0, 250), second);
  }

 private:
  int nextCascade_ = 0, nextBolts_ = 0, nextBlast_ = 0, nextBreak_ = 0, nextShower_ = 0;
};

void Frame() {
  g_clock.Advance(1000.0 / 60.0);
  Control::Update();
  Control::Draw();
}

// Pixels covered by the drawn particles, by picture, summed over the measured frames.
std::map<int, double> g_coverByPicture;

// The area the pool's particles cover as last drawn, in pixels: what they cost to fill.
double Coverage(const TParticlePackage& pool) {
  double px = 0;
  for (const auto* arr : {&pool.alphaBlend_particles, &pool.lightBlend_particles}) {
    for (const TParticle& p : *arr) {
      if (!p.isOnUse || !p.visible || p.n < 0 || p.n >= static_cast<int>(ParticleImages.size()))
        continue;
      const TImg* img = ParticleImages[static_cast<size_t>(p.n)].get();
      const double a = std::abs(static_cast<double>(GetImgWidth(img) * p.sx) *
                                static_cast<double>(GetImgHeight(img) * p.sy));
      px += a;
      g_coverByPicture[p.n] += a;
    }
  }
  return px;
}

bool StartLevel(std::string* error);

void BM_LevelFrame(benchmark::State& state) {
  if (!g_ready) {
    state.SkipWithError("no OpenGL window or no level");
    return;
  }
  const int scene = static_cast<int>(state.range(0));
  const int layers = kScenes[scene].layers;
  const int background = kScenes[scene].background;
  std::string error;
  g_profile->CurrBG = background == kPlain ? 0 : background;
  if (!StartLevel(&error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (background == kPlain) g_game->FreeBackground();
  Busy busy;
  // Into the steady state first: the pools fill, the drops and bolts pile up.
  for (int i = 0; i < 240; ++i) {
    busy.Step(layers);
    Frame();
  }
  g_coverByPicture.clear();
  Result r;
  int64_t frames = 0;
  const double cpu0 = ProcessCpuMs();
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    busy.Step(layers);
    Frame();
    ++frames;
    const auto& p = *g_game;
    r.drawCalls += plat::Gfx().DrawCallsLastFrame();
    r.particlesDrawn +=
        p.MainPackage->Counter + p.SecondPackage->Counter + p.TimeLinePackage->Counter;
    r.liveMain += p.MainPackage->LiveCount();
    r.liveSecond += p.SecondPackage->LiveCount();
    r.liveTimeLine += p.TimeLinePackage->LiveCount();
    r.bolts += p.Lightnings.size();
    r.pieces += BoardEffectList().size();
    r.particleMpx +=
        (Coverage(*p.MainPackage) + Coverage(*p.SecondPackage) + Coverage(*p.TimeLinePackage)) /
        1e6;
  }
  const double n = static_cast<double>(frames);
  r.wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / n;
  r.cpuMs = (ProcessCpuMs() - cpu0) / n;
  for (double* v : {&r.drawCalls, &r.particlesDrawn, &r.liveMain, &r.liveSecond, &r.liveTimeLine,
                    &r.bolts, &r.pieces, &r.particleMpx})
    *v /= n;
  r.live = r.liveMain + r.liveSecond + r.liveTimeLine;
  g_results[scene] = r;
  if (scene == 0) {
    std::printf("Particle fill of the whole frame by picture (Mpx per frame):");
    for (const auto& [pic, px] : g_coverByPicture)
      std::printf(" %d: %.2f", pic, px / 1e6 / static_cast<double>(frames));
    std::printf("\n");
  }
  state.counters["ms_per_frame"] = r.wallMs;
  state.counters["draw_calls"] = r.drawCalls;
  state.counters["particles_drawn"] = r.particlesDrawn;
  state.counters["particles_live"] = r.live;
  state.SetLabel(kScenes[scene].name);
}

// Ten seconds of play a scene.
BENCHMARK(BM_LevelFrame)
    ->DenseRange(0, static_cast<int>(std::size(kScenes)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);

// The level screen as start-up makes it, with a profile in timed mode.
void SetupScreen() {
  BaseDir = "Game/";
  LangDir = "en";
  CreateDeltaTimer();
  CreateTextStyles();
  g_game = new TMainGame();
  MainGame = g_game;
  g_game->OnSetup();
  g_profile = std::make_unique<TProfile>();
  g_profile->Mode = 1;  // timed: the time line and its sparks show
  g_profile->CurrStageID = 5;
  g_profile->CurrLevelId = 1;
  g_profile->CurrBG = 4;
  CurrProfile = g_profile.get();
  Control::SetCurrScreenInstantly(g_game);
}

// The level loaded afresh with the same seed, past its fly-in, its panels in place.
bool StartLevel(std::string* error) {
  plat::SeedAll(7);
  g_game->SetData(nullptr);
  g_level = g_game->LoadLevel("Game/data/levels/stage-5/Level-1.txt", error);
  if (!g_level) return false;
  g_level->MaxSeconds = 1000000;  // never lost on time while measured
  g_game->SetData(g_level.get());
  g_game->OnPrepare();
  DestroyAllFlyObjects();
  g_game->UpdateState_BEGIN();
  for (int i = 0; i < 120; ++i) Frame();
  if (g_game->State != TMainGame::NORMAL) *error = "the level did not start";
  return g_game->State == TMainGame::NORMAL;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  plat::PlatformOptions po;
  po.noAudio = true;
  std::string error;
  plat::DisplayMode mode;
  if (plat::Init(po, &error) && plat::OpenGraphics(false, &mode)) {
    plat::Win().SetVSync(false);
    WideFrame = mode.wideFrame ? 1 : 0;
    SetFrameOrigin();
    plat::Install(nullptr, nullptr, nullptr, nullptr, &g_clock);
    SetupScreen();
    g_ready = StartLevel(&error);
  }
  if (!g_ready) std::fprintf(stderr, "bench_level_frame: %s\n", error.c_str());
  benchmark::RunSpecifiedBenchmarks();
  if (!g_results.empty()) {
    std::printf("\nThe busiest level frame, %dx%d window, software OpenGL. Per frame:\n",
                plat::Win().Width(), plat::Win().Height());
    std::printf("%-24s %8s %8s %6s %9s %9s %22s %6s %7s\n", "scene", "wall ms", "cpu ms", "calls",
                "particles", "their Mpx", "live main/second/line", "bolts", "pieces");
    for (const auto& [scene, r] : g_results)
      std::printf("%-24s %8.2f %8.2f %6.0f %9.0f %9.2f %8.0f/%6.0f/%6.0f %6.1f %7.1f\n",
                  kScenes[scene].name, r.wallMs, r.cpuMs, r.drawCalls, r.particlesDrawn,
                  r.particleMpx, r.liveMain, r.liveSecond, r.liveTimeLine, r.bolts, r.pieces);
  }
  benchmark::Shutdown();
  plat::Shutdown();
  return 0;
}
