#include "platform/Platform.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <memory>

#include "platform/StartupProfile.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "platform/sdl/AlAudio.h"
#include "platform/sdl/DriverMark.h"
#include "platform/sdl/GlGraphics.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace plat {

namespace {
struct Services {
  Window* window = nullptr;
  Graphics* gfx = nullptr;
  Input* input = nullptr;
  Audio* audio = nullptr;
  Clock* clock = nullptr;
  bool headless = true;
  // Owned backends when Init made them.
  std::unique_ptr<Window> ownWindow;
  std::unique_ptr<Graphics> ownGfx;
  std::unique_ptr<Input> ownInput;
  std::unique_ptr<Audio> ownAudio;
  std::unique_ptr<Clock> ownClock;
  // The sound device being opened beside the window's start; null when none was found.
  std::future<std::unique_ptr<Audio>> pendingAudio;
};

Services& S() {
  static Services s;
  return s;
}

std::unique_ptr<Audio> OpenSoundDevice() {
  auto al = std::make_unique<AlAudio>();
  std::string why;
  if (al->Open(&why)) return al;
  // No sound card is no reason to stop the game: it plays silently.
  std::fprintf(stderr, "Audio: %s; the game plays without sound.\n", why.c_str());
  return nullptr;
}

// The opened device, or the silent backend in its place. A backend a test installed
// meanwhile stays in use.
void TakeAudio(std::unique_ptr<Audio> audio) {
  Services& s = S();
  if (!audio) {
    auto silent = std::make_unique<NullAudio>();
    silent->clock = s.ownClock.get();
    audio = std::move(silent);
  }
  s.ownAudio = std::move(audio);
  if (!s.audio) s.audio = s.ownAudio.get();
}

void FinishAudio() {
  Services& s = S();
  if (s.pendingAudio.valid()) TakeAudio(s.pendingAudio.get());
}

// Before Init (tests, tools) every service is the headless one.
void EnsureHeadless() {
  Services& s = S();
  if (s.window) return;
  auto clock = std::make_unique<VirtualClock>();
  auto gfx = std::make_unique<NullGraphics>();
  auto window = std::make_unique<NullWindow>();
  auto audio = std::make_unique<NullAudio>();
  gfx->frameClock = clock.get();
  gfx->window = window.get();
  audio->clock = clock.get();
  s.ownWindow = std::move(window);
  s.ownInput = std::make_unique<ScriptedInput>();
  s.ownAudio = std::move(audio);
  s.ownGfx = std::move(gfx);
  s.ownClock = std::move(clock);
  s.window = s.ownWindow.get();
  s.gfx = s.ownGfx.get();
  s.input = s.ownInput.get();
  s.audio = s.ownAudio.get();
  s.clock = s.ownClock.get();
  s.headless = true;
}
}  // namespace

bool Init(const PlatformOptions& options, std::string* error) {
#ifdef __GLIBC__
  // Pictures come and go with the screens. Left to itself the allocator raises its mmap
  // threshold once the first large block is freed; later pictures then come from the
  // heap, whose holes are kept. Large blocks stay mapped on their own, so that a freed
  // picture (or a software renderer's texture) gives its memory back.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  Shutdown();
  EnsureHeadless();
  if (options.headless) return true;

  Services& s = S();
  // Opening the sound device (and a sound server's connection) runs beside the start of
  // the window and the drawing driver; the first use of the audio waits for it.
  std::future<std::unique_ptr<Audio>> audio;
  if (!options.noAudio) audio = std::async(std::launch::async, OpenSoundDevice);
  auto window = std::make_unique<SdlWindow>();
  std::string why;
  if (!window->Create(&why)) {
    if (error) *error = why;
    if (audio.valid()) audio.get();
    Shutdown();
    return false;
  }
  StartupMark("SDL video, window, GL context");
  auto input = std::make_unique<SdlInput>();
  window->input = input.get();
  auto gfx = std::make_unique<GlGraphics>(window.get());
  auto clock = std::make_unique<RealClock>();
  // Release the headless set before the new one takes its place.
  s = Services{};
  s.ownWindow = std::move(window);
  s.ownGfx = std::move(gfx);
  s.ownInput = std::move(input);
  s.ownClock = std::move(clock);
  s.window = s.ownWindow.get();
  s.gfx = s.ownGfx.get();
  s.input = s.ownInput.get();
  s.clock = s.ownClock.get();
  s.headless = false;
  if (audio.valid()) {
    s.pendingAudio = std::move(audio);
  } else {
    TakeAudio(nullptr);
  }
  return true;
}

void Shutdown() {
  Services& s = S();
  FinishAudio();
  // The drawing layer goes before the window that holds its context, audio before the
  // clock it may read.
  s.window = nullptr, s.gfx = nullptr, s.input = nullptr, s.audio = nullptr, s.clock = nullptr;
  s.ownGfx.reset();
  s.ownAudio.reset();
  s.ownInput.reset();
  s.ownWindow.reset();
  s.ownClock.reset();
  s.headless = true;
}

bool Headless() {
  EnsureHeadless();
  return S().headless;
}

Window& Win() {
  EnsureHeadless();
  return *S().window;
}
Graphics& Gfx() {
  EnsureHeadless();
  return *S().gfx;
}
Input& In() {
  EnsureHeadless();
  return *S().input;
}
Audio& Snd() {
  EnsureHeadless();
  FinishAudio();
  return *S().audio;
}
Clock& Time() {
  EnsureHeadless();
  return *S().clock;
}

void Install(Window* w, Graphics* g, Input* i, Audio* a, Clock* c) {
  EnsureHeadless();
  Services& s = S();
  if (w) s.window = w;
  if (g) s.gfx = g;
  if (i) s.input = i;
  if (a) s.audio = a;
  if (c) s.clock = c;
}

void Uninstall() {
  FinishAudio();
  Services& s = S();
  s.window = s.ownWindow.get();
  s.gfx = s.ownGfx.get();
  s.input = s.ownInput.get();
  s.audio = s.ownAudio.get();
  s.clock = s.ownClock.get();
}

}  // namespace plat

namespace {
std::atomic<bool> driverLoaded{false};
}  // namespace

void plat::MarkDriverLoaded() { driverLoaded = true; }

#if defined(__SANITIZE_ADDRESS__)
// The display, GL and audio drivers keep a few allocations for the life of the
// process on purpose; only our own leaks should fail a sanitized run.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libGLX.so\n"
         "leak:libGL.so\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libSDL2\n"
         "leak:libopenal.so\n"
         "leak:libfontconfig.so\n";
}

// A process that loaded the GL or audio driver is not leak-checked at exit. With this
// compiler's runtime the check is unreliable there: it may crash in its thread tracer
// when it takes a dynamic TLS block of the dlopen'd driver for an old glibc layout, and
// with that interception off it reports the driver's own blocks, whose module is gone
// by then, as leaks. Everything else these processes run is also run headless, where
// the leak check stays on; the address and undefined-behaviour checks stay on here.
extern "C" int __lsan_is_turned_off() { return driverLoaded ? 1 : 0; }
#endif
