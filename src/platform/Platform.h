#pragma once
// The platform services the rest of the game reaches: window, drawing layer, input,
// audio and clock. Init picks the SDL/OpenGL/OpenAL backends, or the headless ones
// (null drawing and audio, scripted input, virtual clock).

#include <string>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace plat {

struct PlatformOptions {
  bool headless = false;
  bool noAudio = false;  // use the silent audio backend even with a window
};

// Sets up the backends. False, with a reason, when the chosen backend cannot start.
bool Init(const PlatformOptions& options, std::string* error);
void Shutdown();
bool Headless();

Window& Win();
Graphics& Gfx();
Input& In();
Audio& Snd();
Clock& Time();

// Installs given backends (tests use fakes); the caller keeps ownership and calls
// Uninstall before destroying them. Null entries keep the current backend.
void Install(Window* w, Graphics* g, Input* i, Audio* a, Clock* c);
void Uninstall();

}  // namespace plat
