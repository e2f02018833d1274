#pragma once
// One pose of one bone of a vector animation object. Every value is relative to the
// parent bone; the boxes are the whole object's, filled in after loading for the root's
// states.

#include <optional>
#include <string>

#include "data/BlockFile.h"
#include "data/Dim.h"

class TAppVectorState {
 public:
  TAppVectorState() = default;
  virtual ~TAppVectorState() = default;
  TAppVectorState(const TAppVectorState&) = default;
  TAppVectorState& operator=(const TAppVectorState&) = default;

  std::string Name;
  float Dist = 0;      // from the parent's drawing point, in pixels before scaling
  float Angle = 0;     // direction of Dist in degrees, added to the parent's angle
  float Rotation = 0;  // extra turn of this bone's picture, degrees
  float ScaleX = 1, ScaleY = 1;
  float Alpha = 1;
  int n = -1;            // picture index; -1 (or a slot without a picture) draws nothing
  float hx = 0, hy = 0;  // picture handle in picture pixels
  int red = 255, green = 255, blue = 255;  // kept with the pose; drawing ignores them
  int Width = 0, Height = 0;               // the object's box in the neutral pose
  int TempWidth = 0, TempHeight = 0;       // the object's box in the pose last counted
  std::optional<TDim> box, tempBox;        // both boxes relative to the object's drawing point

  // Reads a "STATE" block. Numbers that are not finite, or absurdly large, fall back to
  // their defaults or are clamped, so that no pose can poison the arithmetic drawing it.
  // Returns the number of values that had to be mended (0 for a clean block).
  virtual int Load(const TBlockFileRef& block);
  // Copies every value; a box the other state has is copied into this one's own box.
  virtual void CopyFrom(const TAppVectorState& other);
};

// The numbers of an entry: its comma-separated values, each of which may itself hold
// several numbers separated by blanks ("1, 2" and "1 2" both give {1, 2}). At most
// `limit` numbers are returned; a missing entry gives none.
std::vector<float> AvoNumbers(const TBlockFileRef& block, const std::string& key, size_t limit);
