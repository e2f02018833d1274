/*
 * Counts presented frames; with FrameLimit N the Nth frame is the last: it is captured before the
 * flip when a path is set, and then the game saves and ends.
 */
#include "app/Frames.h"

#include <cstdio>

#include "app/System.h"
#include "platform/Platform.h"

int FrameCount = 0;
int FrameLimit = -1;
std::string ScreenshotPath;
bool ScreenshotFailed = false;

void PresentFrame() {
  ++FrameCount;
  bool last = FrameLimit >= 0 && FrameCount >= FrameLimit;
  if (last && !ScreenshotPath.empty()) {
    if (!plat::Gfx().Screenshot(ScreenshotPath)) {
      std::fprintf(stderr, "avalorn: could not save the screenshot %s\n", ScreenshotPath.c_str());
      ScreenshotFailed = true;
    }
  }
  plat::Gfx().Flip();
  if (last && !ExitRequested) {
    SaveOnExit();
    RequestExit();
  }
}
