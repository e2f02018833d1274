// The particle pools. BM_ParticleUpdate steps full pools of live particles without
// drawing (one core), the mix of route shapes, orbits and eased channels the effects use,
// and reports particle steps per second. BM_ParticleChurn runs the heaviest effects (the
// monster's death, the cross chip's fire) over and over in one level-sized pool, so
// particles are born and die as in play. BM_ParticleDraw draws pools of the real particle
// pictures into a 1366 x 768 window through our OpenGL layer and reports milliseconds per
// frame; it needs a display: xvfb-run -a -s "-screen 0 1366x768x24" build/bench/bench_particles
// (run from the repository root, so that Game/ is found).

#include "effects/Particles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "effects/ParticlePresets.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

constexpr int kW = 1366, kH = 768;
constexpr int kForever = 100000000;  // a life that outlasts any benchmark

// Fills both arrays of the pool: a third quadratic routes with sine-eased alpha, a sixth
// cubic routes, a sixth straight lines, a third orbits with eased radii.
void FillPool(TParticlePackage& pool, int lifeMs, int now) {
  plat::Random rnd(7);
  for (int blend : {kBlendAlpha, kBlendLight}) {
    for (int k = 0; k < pool.Max_Particles; ++k) {
      const int x = rnd.Int(100, 1200), y = rnd.Int(100, 700);
      const int kind = k % 6;
      const int life = lifeMs > 0 ? rnd.Int(lifeMs / 2, lifeMs) : kForever;
      TParticle* p = nullptr;
      if (kind < 2) {
        p = EmitRouteParticle(0, k % 16, x, y, x + 80, y + 120, x, y - 40, 0, 0, 255, 200, 50, 255,
                              255, 0, 1, 0, 0.5f, 2, 0.5f, 2, 0, 180, blend, 0, life, &pool, 0,
                              nullptr, 1);
      } else if (kind == 2) {
        p = EmitRouteParticle(0, 9, x, y, x + 200, y, x + 60, y - 30, x + 130, y + 30, 250, 0, 0,
                              250, 250, 0, 1, 0, 0.3f, 1.7f, 0.3f, 1.7f, 0, 360, blend, 0, life,
                              &pool, 1, nullptr, 1);
      } else if (kind == 3) {
        p = EmitLineParticle(3, x, y, x, y + 300, 0, 255, 255, 1, 0, 0.25f, 0.35f, blend, 0, life,
                             &pool);
      } else {
        const auto angle = static_cast<float>(rnd.Int(0, 359));
        p = EmitOrbitParticle(0, 7, x, y, 0, 64, 0, 64, angle, angle, angle, angle, 255, 150, 50,
                              250, 150, 50, 1, 0, 0.5f, 1, 0.5f, 12, angle - 90, angle - 90, blend,
                              0, life, &pool, nullptr, 0, 0, 0, 0, 0, 1, 1);
      }
      if (p) p->startTime = now;
    }
  }
}

void BM_ParticleUpdate(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  auto pool = CreateParticlePackage(size);
  int now = 0;
  FillPool(*pool, 0, now);
  const int live = pool->LiveCount();
  int64_t steps = 0;
  for (auto _ : state) {
    now += 16;
    benchmark::DoNotOptimize(pool->Update(now));
    steps += live;
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["live"] = live;
}
BENCHMARK(BM_ParticleUpdate)->Arg(150)->Arg(1500)->Arg(4000)->MinTime(1.0);

void BM_ParticleChurn(benchmark::State& state) {
  auto pool = CreateParticlePackage(4000);
  plat::Looks().Seed(3);
  plat::VirtualClock clock;
  plat::Install(nullptr, nullptr, nullptr, nullptr, &clock);
  GameClock = TGameClock{};
  int64_t steps = 0;
  int64_t frames = 0;
  int now = 0;
  for (auto _ : state) {
    // Emission is not what is measured; it reads the game clock, which the headless
    // clock moves one frame at a time.
    state.PauseTiming();
    if (frames % 120 == 0) EmitMonsterDeath(683, 384, pool.get());
    if (frames % 30 == 0) {
      for (int dir : {-90, 0, 90, 180}) EmitCrossFire(400, 300, dir, 200, 500, 64, 200, pool.get());
    }
    clock.Sleep(16);
    now = GameMilliSecs();
    state.ResumeTiming();
    steps += pool->Update(now);
    ++frames;
  }
  plat::Uninstall();
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["live_at_end"] = pool->LiveCount();
}
BENCHMARK(BM_ParticleChurn)->MinTime(1.0);

bool g_drawReady = false;

void BM_ParticleDraw(benchmark::State& state) {
  if (!g_drawReady) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  const int perBlend = static_cast<int>(state.range(0));
  plat::Graphics& g = plat::Gfx();
  auto pool = CreateParticlePackage(perBlend);
  FillPool(*pool, 0, GameMilliSecs());
  // One picture for all, or the mix of pictures: each change of picture between two
  // particles ends a batch of the drawing layer.
  if (state.range(1) == 1) {
    for (TParticle& p : pool->alphaBlend_particles) p.n = 5;
    for (TParticle& p : pool->lightBlend_particles) p.n = 5;
  }
  int64_t frames = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    g.SetClsColor(20, 30, 50);
    g.Cls();
    pool->draw();
    g.Flip();
    ++frames;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(frames);
  state.counters["ms_per_frame"] = ms;
  state.counters["particles"] = pool->Counter;
  state.counters["draw_calls"] = g.DrawCallsLastFrame();
}
BENCHMARK(BM_ParticleDraw)
    ->Args({150, 16})
    ->Args({500, 1})
    ->Args({500, 16})
    ->Args({1000, 16})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// The monster's death, the heaviest single effect, drawn as it plays out (5 s), then again.
void BM_MonsterDeathDraw(benchmark::State& state) {
  if (!g_drawReady) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  plat::Graphics& g = plat::Gfx();
  auto pool = CreateParticlePackage(4000);
  plat::Looks().Seed(5);
  int64_t frames = 0;
  int start = GameMilliSecs();
  EmitMonsterDeath(683, 384, pool.get());
  int most = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (GameMilliSecs() - start > 5000) {
      start = GameMilliSecs();
      EmitMonsterDeath(683, 384, pool.get());
    }
    g.SetClsColor(20, 30, 50);
    g.Cls();
    pool->draw();
    most = std::max(most, pool->Counter);
    g.Flip();
    ++frames;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(frames);
  state.counters["ms_per_frame"] = ms;
  state.counters["most_particles"] = most;
}
BENCHMARK(BM_MonsterDeathDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  plat::PlatformOptions po;
  po.noAudio = true;
  std::string error;
  if (plat::Init(po, &error) && plat::Win().Open(false, kW, kH)) {
    plat::Win().SetVSync(false);
    plat::Gfx().SetVirtualGraphics(kW, kH, 2);
    const int pictures = LoadParticleImages("gfx/Effects/Particles/ParticlesList.txt");
    if (pictures >= 16) {
      g_drawReady = true;
    } else {
      std::fprintf(stderr,
                   "bench_particles: %d particle pictures in %s; run from the repository "
                   "root after the content bake\n",
                   pictures, BaseDir.c_str());
    }
  } else {
    std::fprintf(stderr, "bench_particles: %s; drawing is not measured\n", error.c_str());
    plat::Init(plat::PlatformOptions{true, true}, &error);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plat::Shutdown();
  return 0;
}
