#pragma once
// The sizes everything is laid out in, in logical units. The game draws into a
// 1024 x 768 frame; on a wide window the frame sits on a 1366 x 768 canvas whose side
// strips show the backdrops and panels that reach past the frame. Screens draw at
// x -kWideFrameX to fill the canvas from its left edge.

namespace plat {

constexpr int kFrameW = 1024;
constexpr int kFrameH = 768;
constexpr int kCanvasW = 1366;
constexpr int kCanvasH = 768;
// Where the frame's left edge is on the canvas when the frame is wide.
constexpr float kWideFrameX = 171.0f;

}  // namespace plat
