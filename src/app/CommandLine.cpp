/*
 * Turns the argument list into TCommandLine fields one option at a time, stopping at the first bad
 * one with a message in *error. An option that takes a value consumes the next argument, and a
 * number must fill its whole argument. StartOptionsFrom copies the fields that start-up needs into
 * a TStartOptions.
 */
#include "app/CommandLine.h"

#include <charconv>

#ifndef AVALORN_VERSION
#define AVALORN_VERSION "unknown"
#endif

namespace {
// True only when all of text is one number within T's range: std::from_chars takes no spaces or
// leading plus, and no minus for an unsigned T, so "12x", "+3", "" and a seed of "-1" all fail.
template <typename T>
bool ParseNumber(const std::string& text, T* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end && !text.empty();
}
}  // namespace

bool TCommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it, so the value is never read as an
    // option: "--seed --frames" makes "--frames" the seed, which then fails as a number. At the
    // end of the list it fails instead.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = "option " + a + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--windowed") {
      windowed = true;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--autoplay") {
      autoplay = true;
    } else if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--version") {
      version = true;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(&v)) return false;
      if (!ParseNumber(v, &s)) {
        *error = "option --seed: '" + v + "' is not a whole number";
        return false;
      }
      seed = s;
    } else if (a == "--frames") {
      if (!value(&v)) return false;
      // from_chars accepts a minus for int, so "-1" parses and is turned away here too; only the
      // default leaves frames at -1.
      if (!ParseNumber(v, &frames) || frames < 0) {
        *error = "option --frames: '" + v + "' is not a whole number of frames";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(&screenshot)) return false;
    } else if (a == "--user-dir") {
      if (!value(&userDir)) return false;
    } else {
      *error = "unknown option '" + a + "'";
      return false;
    }
  }
  // Checked after the loop, so the clash is found whichever order the two options came in.
  if (headless && !screenshot.empty()) {
    // A headless run draws nothing, so there would be no picture to save.
    *error = "option --screenshot needs a window: leave out --headless";
    return false;
  }
  return true;
}

std::string TCommandLine::Usage() {
  return "usage: avalorn [options]\n"
         "  --windowed         play in a window instead of full screen\n"
         "  --headless         no window and no sound; a virtual clock, as fast as it can\n"
         "  --seed N           seed the random numbers (the same seed plays the same game)\n"
         "  --frames N         leave after N frames, saving as on a close\n"
         "  --screenshot FILE  save the last frame as a PNG\n"
         "  --user-dir DIR     keep settings and profiles in DIR\n"
         "  --autoplay         let the autoplayer drive the pointer\n"
         "  --version          print the version and leave\n"
         "  --help             this text\n"
         "Data: share/avalorn beside the installed program, else Game/ in the working folder.\n";
}

std::string TCommandLine::VersionLine() { return std::string("avalorn ") + AVALORN_VERSION + "\n"; }

// help and version are not carried over.
TStartOptions StartOptionsFrom(const TCommandLine& cl) {
  TStartOptions o;
  o.headless = cl.headless;
  o.windowed = cl.windowed;
  o.autoplay = cl.autoplay;
  o.seed = cl.seed;
  o.frames = cl.frames;
  o.screenshot = cl.screenshot;
  o.userDir = cl.userDir;
  return o;
}
