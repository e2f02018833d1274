// Entry point: reads the options, starts the platform and hands over to the game.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Platform.h"
#include "platform/Random.h"

int main(int argc, char** argv) {
  TCommandLine cl;
  std::string error;
  if (!cl.Parse(std::vector<std::string>(argv + 1, argv + argc), &error)) {
    std::fprintf(stderr, "avalorn: %s\n%s", error.c_str(), TCommandLine::Usage().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(TCommandLine::Usage().c_str(), stdout);
    return 0;
  }

  plat::PlatformOptions po;
  po.headless = cl.headless;
  if (!plat::Init(po, &error)) {
    std::fprintf(stderr, "avalorn: %s\n", error.c_str());
    return 1;
  }
  plat::SeedAll(cl.seed ? *cl.seed : static_cast<uint64_t>(plat::Time().Millisecs()));

  for (int frame = 0; cl.frames < 0 || frame < cl.frames; ++frame) {
    plat::Gfx().Cls();
    plat::Gfx().Flip();
    if (plat::Win().TakeCloseRequest()) break;
  }
  if (!cl.screenshot.empty() && !plat::Gfx().Screenshot(cl.screenshot)) {
    std::fprintf(stderr, "avalorn: could not save the screenshot %s\n", cl.screenshot.c_str());
  }
  plat::Shutdown();
  return 0;
}
