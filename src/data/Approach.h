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
// A value that ends within a millionth of its target (relative above 1) is put on it, so
// sixty steps of 1/60 arrive on the sixtieth frame; a plain clamped step can land just
// short and arrive a frame later. On a look that nothing waits for, that never shows.
float ApproachValue(float value, float target, float step, float factor = -1.0f);

// value moved toward target by step (already scaled by the caller's delta), clamped at
// the target, in plain float arithmetic with no snap. For values whose arrival something
// waits on (value == target ends a pop-up, a fade, a chip; a sound stops at 0) or that
// are cut to whole pixels: those keep the frame they have always arrived on, which the
// recorded replays and screenshots depend on. A NaN value or target leaves value as is.
float StepToward(float value, float target, float step);
