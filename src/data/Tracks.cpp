// Motion paths (TTrack) and transform tracks (TTransform).

#include <algorithm>

#include "data/BlockFile.h"
#include "data/TextUtil.h"
#include "data/Track.h"
#include "data/Transform.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

// Assumes keys sorted by pos and returns the first pair with a <= per < b. That test forces b > a,
// so the division never meets zero, even with keys sharing a position. Example: keys at 0, 0.5 and
// 1 with per 0.75 give first 1, second 2 and t 0.5. When per is before the first key, or at or
// after the last, no pair matches and both indices fall to the last key.
template <typename Key, typename Pos>
bool FindTwoKeys(const std::vector<Key>& keys, Pos pos, float per, int& first, int& second,
                 float& t) {
  if (keys.empty()) return false;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    float a = pos(keys[i]), b = pos(keys[i + 1]);
    if (a <= per && per < b) {
      first = static_cast<int>(i);
      second = static_cast<int>(i + 1);
      t = (per - a) / (b - a);
      return true;
    }
  }
  first = second = static_cast<int>(keys.size() - 1);
  t = 1.0f;
  return true;
}

// Stable, so keys whose positions agree to the thousandth keep their insertion order. For example,
// 0.1234 and 0.1236 tie.
template <typename Key, typename Pos>
void SortKeys(std::vector<Key>& keys, Pos pos) {
  std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    return TruncToInt(pos(a) * 1000.0f) < TruncToInt(pos(b) * 1000.0f);
  });
}

float DimPos(const TDim& d) { return d.position; }
float TfrPos(const TTFR& t) { return t.Position; }

}  // namespace

// ---- TTrack

TDim TTrack::GetDim(float per) const {
  TDim d;
  PutDim(d, per);
  return d;
}

// One key is copied whole, its position included. With two or more keys, d.position becomes per
// and only the fields of the earlier key's mode are written.
void TTrack::PutDim(TDim& d, float per) const {
  if (dim.empty()) return;
  if (dim.size() == 1) {
    d.SetDataFromOtherDim(dim[0]);
    return;
  }
  d.position = per;
  int ia, ib;
  float t;
  FindTwo(per, ia, ib, t);
  const TDim& a = dim[static_cast<size_t>(ia)];
  const TDim& b = dim[static_cast<size_t>(ib)];
  // The mode comes from the earlier key of the pair, so each span between keys can have its own
  // curve.
  switch (a.isBezier) {
    case 0:
      d.x = a.x + t * (b.x - a.x);
      d.y = a.y + t * (b.y - a.y);
      d.w = a.w + t * (b.w - a.w);
      d.h = a.h + t * (b.h - a.h);
      break;
    case 1:
      // Quadratic Bezier from a through control (x1, y1) to b; w and h of d are left untouched.
      // Example: a.x 0, a.x1 10, b.x 0 and t 0.5 give 0 + 10 - 5 = 5.
      d.x = a.x + 2 * t * (a.x1 - a.x) + t * t * (a.x - 2 * a.x1 + b.x);
      d.y = a.y + 2 * t * (a.y1 - a.y) + t * t * (a.y - 2 * a.y1 + b.y);
      break;
    case 2: {
      float u = 1 - t;
      // Cubic Bezier with a's (x1, y1) and (x2, y2) as the two controls; w and h are left as they
      // were.
      d.x = u * u * u * a.x + 3 * t * u * u * a.x1 + 3 * t * t * u * a.x2 + t * t * t * b.x;
      d.y = u * u * u * a.y + 3 * t * u * u * a.y1 + 3 * t * t * u * a.y2 + t * t * t * b.y;
      break;
    }
    // Any other isBezier value leaves x, y, w and h of d as they were.
    default:
      break;
  }
}

void TTrack::PutIn(const TDim& d) {
  dim.push_back(d);
  Sort();
}

void TTrack::SplitIn(float per) {
  TDim d = GetDim(per);
  // Needed because a one-key track copies that key's position into d. Since the new key holds the
  // track's own value at per, the shape does not change.
  d.position = per;
  PutIn(d);
}

void TTrack::RemoveDim(int i) {
  if (i >= 0 && static_cast<size_t>(i) < dim.size()) dim.erase(dim.begin() + i);
}

void TTrack::Sort() { SortKeys(dim, DimPos); }

bool TTrack::FindTwo(float per, int& first, int& second, float& t) const {
  return FindTwoKeys(dim, DimPos, per, first, second, t);
}

TTrack TTrack::Copy() const { return *this; }
void TTrack::Free() { dim.clear(); }

std::string TTrack::ToString() const {
  std::string out;
  for (size_t i = 0; i < dim.size(); ++i) {
    if (i) out += '|';
    out += dim[i].ToString();
  }
  return out;
}

// The keys keep the order of the text; nothing re-sorts them here.
void TTrack::FromString(const std::string& text) {
  dim.clear();
  if (text.empty()) return;  // no keys at all, not one empty key
  for (const auto& piece : Split(text, '|')) dim.push_back(DimFromText(piece));
}

TTrack TrackFromText(const std::string& text) {
  TTrack t;
  t.FromString(text);
  return t;
}

TTrack TrackFromDims(const std::vector<TDim>& keys) {
  TTrack t;
  t.dim = keys;
  // Example: two keys both at 0 end up at 0 and 1, so FindTwo has a span to blend across.
  if (t.dim.size() == 2 && t.dim[1].position == 0) t.dim[1].position = 1;
  return t;
}

std::vector<TTrack> LoadTracks(const std::string& path) {
  std::vector<TTrack> out;
  TBlockFileRef root = ReadBlockFile(path);
  for (const auto& e : BlockEntries(root, "")) out.push_back(TrackFromText(e->GetString(0)));
  return out;
}

bool SaveTracks(const std::vector<TTrack>& tracks, const std::string& path, std::string* error) {
  TBlockFileRef root = NewBlock(path, nullptr);
  // One entry is written per track, in vector order. The result of the write is what gets
  // returned.
  for (const auto& t : tracks) SetBlockString(root, "Track", t.ToString(), 0, true);
  return WriteBlockFile(root, error);
}

// ---- TTransform

TTFR TTransform::GetTfr(float per) const {
  TTFR t;
  PutTfr(t, per);
  return t;
}

// One key is copied whole, Position and easing included. With more keys only sx, sy and Rotation
// are written.
void TTransform::PutTfr(TTFR& out, float per) const {
  if (tfr.empty()) return;
  if (tfr.size() == 1) {
    out = tfr[0];
    return;
  }
  PutToVar(out.sx, out.sy, out.Rotation, per);
}

void TTransform::PutToVar(float& sx, float& sy, float& rot, float per) const {
  if (tfr.empty()) return;
  if (tfr.size() == 1) {
    sx = tfr[0].sx;
    sy = tfr[0].sy;
    rot = tfr[0].Rotation;
    return;
  }
  int ia, ib;
  float t;
  FindTwo(per, ia, ib, t);
  const TTFR& a = tfr[static_cast<size_t>(ia)];
  const TTFR& b = tfr[static_cast<size_t>(ib)];
  // The blend is eased by the earlier key's GetSplatPer. Example: with mode 2 at t 0.5 the factor
  // is sin 90° = 1, which gives b's values. At t 1 the factor is 0, which gives back a's.
  float k = a.GetSplatPer(t);
  sx = a.sx + k * (b.sx - a.sx);
  sy = a.sy + k * (b.sy - a.sy);
  rot = a.Rotation + k * (b.Rotation - a.Rotation);
}

void TTransform::PutSolidToVar(float& sx, float& sy, float& rot, float per) const {
  int ia, ib;
  float t;
  // False only when there are no keys, and then the outputs are untouched. Otherwise the earlier
  // key of the pair is used, or the last key when per is before the first key or at or past the
  // last.
  if (!FindTwo(per, ia, ib, t)) return;
  const TTFR& a = tfr[static_cast<size_t>(ia)];
  sx = a.sx;
  sy = a.sy;
  rot = a.Rotation;
}

void TTransform::PutIn(const TTFR& t) {
  tfr.push_back(t);
  Sort();
}

void TTransform::SplitIn(float per) {
  TTFR t = GetTfr(per);
  t.Position = per;
  PutIn(t);
}

// Does not sort, so the caller must call Sort before FindTwo gives sensible pairs.
void TTransform::AddTFR(const TTFR& t) { tfr.push_back(t); }

void TTransform::RemoveTFR(int i) {
  if (i >= 0 && static_cast<size_t>(i) < tfr.size()) tfr.erase(tfr.begin() + i);
}

bool TTransform::FindTwo(float per, int& first, int& second, float& t) const {
  return FindTwoKeys(tfr, TfrPos, per, first, second, t);
}

void TTransform::Sort() { SortKeys(tfr, TfrPos); }
TTransform TTransform::Copy() const { return *this; }
void TTransform::Free() { tfr.clear(); }

namespace {

// Scales plotted with 0..2 over the height, rotation with -180..180.
template <typename Sample>
void Plot(float x, float y, float w, float h, Sample sample) {
  // Takes 65 samples across w. Each sample starts at scale 1, 1 and rotation 0, so a transform
  // with no keys plots flat lines. Scale 1 and rotation 0 both land at mid height; scale 2 and
  // rotation 180 reach y.
  plat::Graphics& g = plat::Gfx();
  const int steps = 64;
  float prev[3] = {0, 0, 0};
  for (int i = 0; i <= steps; ++i) {
    float per = static_cast<float>(i) / steps;
    float sx = 1, sy = 1, rot = 0;
    sample(sx, sy, rot, per);
    float v[3] = {y + h - sx * h / 2, y + h - sy * h / 2, y + h / 2 - rot * h / 360};
    float px = x + per * w;
    // The first sample draws nothing and only seeds prev for the next segment.
    if (i > 0)
      for (int k = 0; k < 3; ++k) g.DrawLine(px - w / steps, prev[k], px, v[k]);
    std::copy(v, v + 3, prev);
  }
}

}  // namespace

void TTransform::Draw(float x, float y, float w, float h) const {
  Plot(x, y, w, h, [this](float& sx, float& sy, float& r, float p) { PutToVar(sx, sy, r, p); });
}

// Plots stepped values, with no blending between keys.
void TTransform::DrawSolid(float x, float y, float w, float h) const {
  Plot(x, y, w, h,
       [this](float& sx, float& sy, float& r, float p) { PutSolidToVar(sx, sy, r, p); });
}

std::string TTransform::ToString() const {
  std::string out;
  for (size_t i = 0; i < tfr.size(); ++i) {
    if (i) out += '#';
    out += tfr[i].ToString();
  }
  return out;
}

void TTransform::FromString(const std::string& text) {
  tfr.clear();
  if (text.empty()) return;  // no keys at all, not one empty key
  for (const auto& piece : Split(text, '#')) tfr.push_back(TFRFromText(piece));
}

TTransform TransformFromText(const std::string& text) {
  TTransform t;
  t.FromString(text);
  return t;
}

TTransform TransformFromTFRs(const std::vector<TTFR>& keys) {
  TTransform t;
  t.tfr = keys;
  // Example: two keys both at 0 end up at 0 and 1, so FindTwo has a span to blend across.
  if (t.tfr.size() == 2 && t.tfr[1].Position == 0) t.tfr[1].Position = 1;
  return t;
}

TTransform DefaultTransform() {
  return TransformFromTFRs({CreateTFR(1, 1, 0, 0), CreateTFR(1, 1, 0, 1)});
}
