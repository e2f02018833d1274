#pragma once
// Presenting frames, with the frame limit and the last-frame screenshot that the
// command line can ask for.

#include <string>

// Presents the frame drawn since the last clear. Counts it; on the frame asked for it
// saves the screenshot first, and after the last one it saves and ends the game.
void PresentFrame();

extern int FrameCount;
extern int FrameLimit;              // -1: no limit
extern std::string ScreenshotPath;  // "": none
extern bool ScreenshotFailed;       // the game then ends with code 1
