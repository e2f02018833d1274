#pragma once
// Start-up: everything the game builds once, in order, then the main loop.

#include <cstdint>
#include <optional>
#include <string>

struct TCommandLine;

struct TStartOptions {
  bool headless = false;
  bool windowed = false;  // force a window, whatever the FullScreen setting says
  bool autoplay = false;
  std::optional<uint64_t> seed;  // none: from the clock
  int frames = -1;
  std::string screenshot;
  std::string userDir;
};

TStartOptions StartOptionsFrom(const TCommandLine& cl);

// The global initialisation, then RunApplication. Returns the process exit code.
int StartGame(const TStartOptions& options);
// From the user folder to the main loop.
int RunApplication(const TStartOptions& options);

// Lets go of the fonts and pictures held outside the screens, before the platform goes.
void ReleaseAppResources();

// Reads the language folder's name from "Game/Local.txt". Only a plain folder name is
// taken; anything else falls back to "en".
std::string ReadLangDir(const std::string& localFile);
