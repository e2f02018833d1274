// Entry point: reads the options, starts the platform and hands over to the game.

#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/Platform.h"
#include "platform/StartupProfile.h"

int main(int argc, char** argv) {
  plat::StartupMark("process start, libraries");
  TCommandLine cl;
  std::string error;
  // The arguments after the program name; a parse failure prints the error and the usage to stderr
  // and exits with 2, apart from the 1 of a platform failure.
  if (!cl.Parse(std::vector<std::string>(argv + 1, argv + argc), &error)) {
    std::fprintf(stderr, "avalorn: %s\n%s", error.c_str(), TCommandLine::Usage().c_str());
    return 2;
  }
  // Help and version are answered before the platform starts, so they need none of it.
  if (cl.help) {
    std::fputs(TCommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::fputs(TCommandLine::VersionLine().c_str(), stdout);
    return 0;
  }

  plat::PlatformOptions po;
  po.headless = cl.headless;
  if (!plat::Init(po, &error)) {
    std::fprintf(stderr, "avalorn: %s\n", error.c_str());
    return 1;
  }
  int code = StartGame(StartOptionsFrom(cl));
  // Output is flushed before resources and platform are torn down; the game's code becomes the
  // exit code.
  std::fflush(stdout);
  ReleaseAppResources();
  plat::Shutdown();
  return code;
}
