// 500 and 2,000 alpha-blended 64 x 64 sprites in a 1366 x 768 window, drawn through our
// OpenGL layer and, in the same run, through SDL's own renderer on the same display.
// Prints milliseconds per frame for both and their ratio. Vertical sync is off; run it
// under xvfb-run on the target machine's software OpenGL.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include "platform/Platform.h"

namespace {

// Window size and sprite edge, in pixels, shared by both renderers and by the placement range.
constexpr int kW = 1366, kH = 768, kSprite = 64;

// Top-left corner of one sprite in window pixels.
struct Placement {
  float x, y;
};

// Builds one RGBA sprite, 4 bytes per pixel, row by row: red rises with x, green with y, and alpha
// falls linearly from the centre (c = 31.5) to 0 at the inscribed circle, so the corners are fully
// transparent.
std::vector<uint8_t> SpritePixels() {
  std::vector<uint8_t> px(kSprite * kSprite * 4);
  const float c = (kSprite - 1) * 0.5f;
  for (int y = 0; y < kSprite; ++y) {
    for (int x = 0; x < kSprite; ++x) {
      uint8_t* p = &px[(y * kSprite + x) * 4];
      const float d = std::hypot(x - c, y - c) / c;
      p[0] = static_cast<uint8_t>(128 + x * 2);
      p[1] = static_cast<uint8_t>(80 + y * 2);
      p[2] = 60;
      // For example, the pixel at (31, 31) has d = hypot(0.5, 0.5) / 31.5 ≈ 0.022, so its alpha is
      // about 249; any pixel with d ≥ 1 gets 0.
      p[3] = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d));
    }
  }
  return px;
}

// A fixed seed and a linear congruential step give the same positions on every run and for both
// renderers, so their numbers compare like with like; unsigned overflow simply wraps.
std::vector<Placement> Places(int n) {
  std::vector<Placement> v(static_cast<size_t>(n));
  uint32_t s = 12345;
  for (auto& p : v) {
    s = s * 1664525u + 1013904223u;
    // The modulus keeps each sprite inside the window: x lies in 0..1301 and y in 0..703, so x +
    // 64 ≤ 1366 and y + 64 ≤ 768.
    p.x = static_cast<float>(s % (kW - kSprite));
    s = s * 1664525u + 1013904223u;
    p.y = static_cast<float>(s % (kH - kSprite));
  }
  return v;
}

// Wall time per frame, and the whole process's processor time per frame: the
// software renderer draws on worker threads, and their time is what a busy machine
// cannot hide.
std::map<std::pair<int, int>, double> g_msPerFrame;   // (which, sprites) -> ms
// The first key element is 0 for the OpenGL layer and 1 for the SDL renderer; the second is the
// sprite count.
std::map<std::pair<int, int>, double> g_cpuPerFrame;  // (which, sprites) -> ms

// Processor time of all threads of the process, in milliseconds, so worker threads are counted
// too.
double ProcessCpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}
// Set by main only when the platform started and its window opened.
bool g_oursReady = false;
// Filled from the SDL renderer's info and printed in the summary line.
std::string g_sdlDriver;

// The image is static, so both sprite counts reuse the one made on the first run. Timing spans
// every iteration the library chose to run and is divided by their number.
void BM_Ours(benchmark::State& state) {
  if (!g_oursReady) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  plat::Graphics& g = plat::Gfx();
  static plat::ImageRef img;
  if (!img) {
    auto px = SpritePixels();
    img = g.CreateImage(kSprite, kSprite, px.data(), plat::ImgFiltered);
  }
  const auto places = Places(n);
  int64_t frames = 0;
  const double cpu0 = ProcessCpuMs();
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    g.SetClsColor(0, 0, 0);
    g.Cls();
    g.SetBlend(plat::Blend::Alpha);
    for (const Placement& p : places) g.DrawImage(*img, p.x, p.y, 0);
    g.Flip();
    ++frames;
  }
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(frames);
  g_msPerFrame[{0, n}] = ms;
  g_cpuPerFrame[{0, n}] = (ProcessCpuMs() - cpu0) / static_cast<double>(frames);
  state.counters["ms_per_frame"] = ms;
  // Reports whatever DrawCallsLastFrame returns after the final frame.
  state.counters["draw_calls"] = g.DrawCallsLastFrame();
}

// Window, renderer and texture are made on the first call and kept for the second sprite count; if
// any of them fails, every run skips with an error.
void BM_SdlRenderer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  static SDL_Window* win = nullptr;
  static SDL_Renderer* ren = nullptr;
  static SDL_Texture* tex = nullptr;
  if (!win) {
    win = SDL_CreateWindow("SDL renderer", 0, 0, kW, kH, SDL_WINDOW_SHOWN);
    ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (ren) {
      SDL_RendererInfo info;
      if (SDL_GetRendererInfo(ren, &info) == 0) g_sdlDriver = info.name;
      auto px = SpritePixels();
      // ABGR8888 is a packed format; on a little-endian machine its bytes lie in memory as R, G,
      // B, A, the order SpritePixels writes. The pitch is 64 × 4 = 256 bytes.
      tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSprite,
                              kSprite);
      SDL_UpdateTexture(tex, nullptr, px.data(), kSprite * 4);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
  }
  if (!ren || !tex) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  const auto places = Places(n);
  int64_t frames = 0;
  const double cpu0 = ProcessCpuMs();
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    for (const Placement& p : places) {
      SDL_FRect dst{p.x, p.y, kSprite, kSprite};
      SDL_RenderCopyF(ren, tex, nullptr, &dst);
    }
    SDL_RenderPresent(ren);
    // The event queue is drained every frame so it does not fill up during the timed loop.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    ++frames;
  }
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(frames);
  g_msPerFrame[{1, n}] = ms;
  g_cpuPerFrame[{1, n}] = (ProcessCpuMs() - cpu0) / static_cast<double>(frames);
  state.counters["ms_per_frame"] = ms;
}

// Ours first: the SDL renderer makes its own context current when it draws.
BENCHMARK(BM_Ours)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
// Both benchmarks run at 500 and 2,000 sprites for at least two seconds each and report wall time
// in milliseconds.
BENCHMARK(BM_SdlRenderer)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

}  // namespace

// If the platform or its window fails, the error is printed and BM_Ours skips, but the SDL
// renderer still runs; the table is printed after all benchmarks.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  plat::PlatformOptions po;
  po.noAudio = true;
  std::string error;
  if (plat::Init(po, &error) && plat::Win().Open(false, kW, kH)) {
    plat::Win().SetVSync(false);
    plat::Gfx().SetVirtualGraphics(kW, kH, 2);
    g_oursReady = true;
  } else {
    std::fprintf(stderr, "bench_sprites: %s\n", error.c_str());
  }
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nSDL renderer: %s. Milliseconds per frame (wall / processor):\n",
              g_sdlDriver.c_str());
  std::printf("sprites       ours             SDL renderer     ours/SDL (wall / processor)\n");
  for (int n : {500, 2000}) {
    auto a = g_msPerFrame.find({0, n}), b = g_msPerFrame.find({1, n});
    // A sprite count appears in the table only when both renderers produced a result.
    if (a == g_msPerFrame.end() || b == g_msPerFrame.end()) continue;
    const double ca = g_cpuPerFrame[{0, n}], cb = g_cpuPerFrame[{1, n}];
    // A ratio above 1 means ours is slower: 8 ms against 4 ms prints 2.00.
    std::printf("%7d  %7.2f / %7.2f  %7.2f / %7.2f  %5.2f / %5.2f\n", n, a->second, ca, b->second,
                cb, a->second / b->second, ca / cb);
  }
  benchmark::Shutdown();
  plat::Shutdown();
  return 0;
}
