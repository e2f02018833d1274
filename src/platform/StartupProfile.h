#pragma once
// A profile of start-up: how long each step takes until the first frame is presented.
// It is on only when AVALORN_STARTUP_PROFILE is set in the environment. Its value may be
// the CLOCK_MONOTONIC time, in nanoseconds, at which the caller started the program, so
// that the time before main (loading the libraries) is counted too; any other value
// counts from the first mark. The table goes to standard error when the first frame is
// presented, ending with a line "first frame: <ms> ms" that scripts read.

namespace plat {

// Notes that a step of start-up ends here. Does nothing once the first frame is out.
void StartupMark(const char* step);
// Called by the drawing backends after presenting a frame; the first one ends the
// profile and prints it.
void StartupFramePresented();

}  // namespace plat
