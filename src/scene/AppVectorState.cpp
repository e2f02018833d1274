/*
 * Reads one bone pose from a block file and copies poses between states. Load gets number lists
 * through AvoNumbers, passes each through Sane so that non-finite or huge values fall back or are
 * clamped, and returns how many were mended.
 */
#include "scene/AppVectorState.h"

#include <algorithm>
#include <cmath>

#include "data/TextUtil.h"

namespace {

// Far beyond anything drawn, small enough that sums and products of a deep tree stay
// finite and round to ints without overflow.
constexpr float kMaxLength = 100000.0f;
constexpr float kMaxScale = 1000.0f;
constexpr float kMaxDegrees = 1000000.0f;

// value clamped to [-limit, limit]; a value that is not a number gives fallback.
float Sane(float value, float fallback, float limit, int& mended) {
  if (!std::isfinite(value)) {
    ++mended;
    return fallback;
  }
  if (value > limit || value < -limit) {
    ++mended;
    return std::clamp(value, -limit, limit);
  }
  return value;
}

}  // namespace

std::vector<float> AvoNumbers(const TBlockFileRef& block, const std::string& key, size_t limit) {
  std::vector<float> out;
  TBlockFileRef entry = BlockPathNoNew(block, key);
  // An entry of any type other than 1 gives no numbers, just like a missing one.
  if (!entry || entry->MyType != 1) return out;
  for (const std::string& value : entry->Value) {
    for (const std::string& piece : SplitNonEmpty(value, ' ')) {
      // The limit is checked before each number, so numbers past it are dropped.
      if (out.size() >= limit) return out;
      if (!Trim(piece).empty()) out.push_back(TextToFloat(piece));
    }
    // A blank value still holds its place as 0, so "1, , 3" gives {1, 0, 3} and later numbers keep
    // their positions.
    if (Trim(value).empty() && out.size() < limit) out.push_back(0.0f);
  }
  return out;
}

int TAppVectorState::Load(const TBlockFileRef& block) {
  int mended = 0;
  Name = BlockString(block, "name");
  std::vector<float> v = AvoNumbers(block, "DistAngle", 2);
  // Each field is set only when its number is present, so a short list leaves later fields
  // unchanged.
  if (v.size() > 0) Dist = Sane(v[0], 0, kMaxLength, mended);
  if (v.size() > 1) Angle = Sane(v[1], 0, kMaxDegrees, mended);
  v = AvoNumbers(block, "Transform", 3);
  if (v.size() > 0) Rotation = Sane(v[0], 0, kMaxDegrees, mended);
  if (v.size() > 1) ScaleX = Sane(v[1], 1, kMaxScale, mended);
  if (v.size() > 2) ScaleY = Sane(v[2], 1, kMaxScale, mended);
  v = AvoNumbers(block, "RGB", 4);
  // Above 1, Sane counts the mend (1.5 gives 1). A negative alpha such as -0.5 is within Sane's
  // limit, so it becomes 0 without being counted.
  if (v.size() > 0) Alpha = std::clamp(Sane(v[0], 1, 1, mended), 0.0f, 1.0f);
  int* channels[3] = {&red, &green, &blue};
  for (size_t c = 0; c < 3; ++c)
    if (v.size() > c + 1) *channels[c] = std::clamp(TruncToInt(v[c + 1]), 0, 255);
  // Any n below -1 becomes -1, the no-picture index.
  if (BlockExists(block, "n")) n = std::max(BlockInt(block, "n"), -1);
  v = AvoNumbers(block, "Handle", 2);
  if (v.size() > 0) hx = Sane(v[0], 0, kMaxLength, mended);
  if (v.size() > 1) hy = Sane(v[1], 0, kMaxLength, mended);
  return mended;
}

void TAppVectorState::CopyFrom(const TAppVectorState& other) {
  if (&other == this) return;
  Name = other.Name;
  Dist = other.Dist;
  Angle = other.Angle;
  Rotation = other.Rotation;
  ScaleX = other.ScaleX;
  ScaleY = other.ScaleY;
  Alpha = other.Alpha;
  n = other.n;
  hx = other.hx;
  hy = other.hy;
  red = other.red;
  green = other.green;
  blue = other.blue;
  Width = other.Width;
  Height = other.Height;
  TempWidth = other.TempWidth;
  TempHeight = other.TempHeight;
  // If the other state has no box, this state's box is left as it was.
  if (other.box) {
    if (!box) box.emplace();
    box->SetDataFromOtherDim(*other.box);
  }
  if (other.tempBox) {
    if (!tempBox) tempBox.emplace();
    tempBox->SetDataFromOtherDim(*other.tempBox);
  }
}
