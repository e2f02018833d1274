#pragma once
// The game's command-line options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TCommandLine {
  bool windowed = false;
  bool headless = false;
  bool autoplay = false;
  bool help = false;
  bool version = false;
  std::optional<uint64_t> seed;  // none: seeded from the clock
  int frames = -1;               // -1: run until closed
  std::string screenshot;        // PNG of the last frame
  std::string userDir;           // instead of the XDG folder

  // Parses argv (without argv[0]). False with a message naming the option on an
  // unknown option, a missing value or a bad number.
  bool Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
  // "avalorn <version>" and a line feed; the version is the build's (CMake's project()).
  static std::string VersionLine();
};

// What start-up takes from the command line.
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
