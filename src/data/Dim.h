#pragma once
// A rectangle or point with extra corner or control points: object placement, shadow
// offsets, hit areas and the keys of motion paths.

#include <string>
#include <vector>

class TDim {
 public:
  float x = 0, y = 0;  // top-left corner, or the point itself
  float w = 0, h = 0;
  float cx = 0, cy = 0;  // carried along; neither written nor copied
  // Corners from CountCorners, or a motion-path key's Bezier control points.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float position = 0;      // place on a track, 0..1
  int isBezier = 0;        // curve to the next key: 0 straight, 1 quadratic, 2 cubic
  int isSplaszczenie = 0;  // stored and written only
  void* o = nullptr;       // whatever the holder attaches; never copied or written

  // A new value with x, y, w, h and position only.
  TDim Copy() const;
  void SetDataFromOtherDim(const TDim& other);
  void SetData(float nx, float ny, float nw, float nh);
  // Outlines the rectangle in the current colour (one pixel when it has no size).
  void DrawDimRect();
  void CountCorners();
  // "x,y,w,h,x1,y1,x2,y2,position,isBezier,isSplaszczenie"; missing trailing pieces leave
  // their fields as they are.
  void FromString(const std::string& text);
  std::string ToString() const;
};

TDim CreateDim(float x, float y, float w, float h, float position = 0, float x1 = 0, float y1 = 0,
               float x2 = 0, float y2 = 0);
TDim CreateDimAt(float x, float y, float position);
TDim DimFromText(const std::string& text);
// One value per top-level entry of a block data file (its first value); a missing file
// shows a message box and gives an empty array.
std::vector<TDim> LoadDimArray(const std::string& path);

// The comma-separated pieces of a value's text form: empty pieces stay, a trailing empty
// piece is dropped.
std::vector<std::string> SplitValueText(const std::string& text);
