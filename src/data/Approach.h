#pragma once
// The per-frame stepping every animated value shares.

// The frame delta factor (1.0 at 60 frames per second), written by the game's frame
// timer every frame. It lives in this layer so that this layer needs nothing above it;
// where no frame timer runs (tools, this layer's tests) it stays 1.0 until set.
extern float Delta;
float FrameDelta();
void SetFrameDelta(float delta);

// The per-frame step that covers 0..1 in ms milliseconds at fps frames per second.
// A time (or rate) of 0 or less gives an infinite step: the value jumps to its target.
float StepForTime(float ms, float fps = 60.0f);
// value moved toward target by step x factor without passing it; a negative factor
// means the frame delta. A step that is not finite jumps to the target; a Delta of 0
// with a finite step leaves the value where it is. Never returns NaN.
float ApproachValue(float value, float target, float step, float factor = -1.0f);
