#include "platform/Platform.h"

#include <memory>

#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"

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
};

Services& S() {
  static Services s;
  return s;
}

// Before Init (tests, tools) every service is the headless one.
void EnsureHeadless() {
  Services& s = S();
  if (s.window) return;
  auto clock = std::make_unique<VirtualClock>();
  auto gfx = std::make_unique<NullGraphics>();
  gfx->frameClock = clock.get();
  s.ownWindow = std::make_unique<NullWindow>();
  s.ownInput = std::make_unique<ScriptedInput>();
  s.ownAudio = std::make_unique<NullAudio>();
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
  Shutdown();
  EnsureHeadless();
  if (!options.headless) {
    if (error) *error = "the windowed backend is not built yet";
    return false;
  }
  return true;
}

void Shutdown() {
  Services& s = S();
  s = Services{};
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
  Services& s = S();
  s.window = s.ownWindow.get();
  s.gfx = s.ownGfx.get();
  s.input = s.ownInput.get();
  s.audio = s.ownAudio.get();
  s.clock = s.ownClock.get();
}

}  // namespace plat
