// Text forms and helpers of TDim, TRGB and TTFR.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/BlockFile.h"
#include "data/Dim.h"
#include "data/RGB.h"
#include "data/TFR.h"
#include "data/TextUtil.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"

// Splits the same way as TTxtFile::SetText, but cuts at commas instead of line feeds.
std::vector<std::string> SplitValueText(const std::string& text) {
  return SplitTerminated(text, ',');
}

namespace {

// Puts a comma between parts, with none before the first or after the last.
std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  bool first = true;
  for (const auto& p : parts) {
    if (!first) out += ',';
    first = false;
    out += p;
  }
  return out;
}

}  // namespace

// ---- TDim

TDim TDim::Copy() const {
  // Copies only x, y, w, h and position. The controls, isBezier and isSplaszczenie stay at their
  // defaults, unlike SetDataFromOtherDim.
  TDim d;
  d.x = x;
  d.y = y;
  d.w = w;
  d.h = h;
  d.position = position;
  return d;
}

// Copies everything except isSplaszczenie.
void TDim::SetDataFromOtherDim(const TDim& o2) {
  x = o2.x;
  y = o2.y;
  w = o2.w;
  h = o2.h;
  x1 = o2.x1;
  y1 = o2.y1;
  x2 = o2.x2;
  y2 = o2.y2;
  position = o2.position;
  isBezier = o2.isBezier;
}

void TDim::SetData(float nx, float ny, float nw, float nh) {
  x = nx;
  y = ny;
  w = nw;
  h = nh;
}

// DrawDimRect calls this, so drawing a key overwrites any Bezier controls held in x1..y2.
void TDim::CountCorners() {
  x1 = x;
  y1 = y;
  x2 = x + w;
  y2 = y + h;
}

void TDim::DrawDimRect() {
  CountCorners();
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  g.SetRotation(0);
  // A key with zero size is drawn as a 1x1 rectangle so it stays visible.
  if (w == 0 && h == 0) {
    g.DrawRect(x1, y1, 1, 1);
    return;
  }
  g.DrawLine(x1, y1, x2, y1);
  g.DrawLine(x2, y1, x2, y2);
  g.DrawLine(x2, y2, x1, y2);
  g.DrawLine(x1, y2, x1, y1);
}

// Fields are read in this order: x, y, w, h, x1, y1, x2, y2, position, isBezier, isSplaszczenie.
// Missing pieces leave their fields unchanged, and pieces past the eleventh are ignored.
void TDim::FromString(const std::string& text) {
  float* floats[] = {&x, &y, &w, &h, &x1, &y1, &x2, &y2, &position};
  int* ints[] = {&isBezier, &isSplaszczenie};
  auto pieces = SplitValueText(text);
  for (size_t i = 0; i < pieces.size() && i < 11; ++i) {
    if (i < 9)
      *floats[i] = TextToFloat(pieces[i]);
    else
      *ints[i - 9] = TextToInt(pieces[i]);
  }
}

// Uses the same field order as FromString, so the text form reads back into the same fields.
std::string TDim::ToString() const {
  return Join({FloatToText(x), FloatToText(y), FloatToText(w), FloatToText(h), FloatToText(x1),
               FloatToText(y1), FloatToText(x2), FloatToText(y2), FloatToText(position),
               IntToText(isBezier), IntToText(isSplaszczenie)});
}

TDim CreateDim(float x, float y, float w, float h, float position, float x1, float y1, float x2,
               float y2) {
  TDim d;
  d.SetData(x, y, w, h);
  d.position = position;
  d.x1 = x1;
  d.y1 = y1;
  d.x2 = x2;
  d.y2 = y2;
  return d;
}

TDim CreateDimAt(float x, float y, float position) {
  TDim d;
  d.x = x;
  d.y = y;
  d.position = position;
  return d;
}

TDim DimFromText(const std::string& text) {
  TDim d;
  d.FromString(text);
  return d;
}

// Unlike LoadTracks, this checks that the file exists first and shows a message box when it does
// not.
std::vector<TDim> LoadDimArray(const std::string& path) {
  std::vector<TDim> out;
  if (plat::GetFileKind(plat::ResolvePath(path)) != plat::FileKind::File) {
    plat::Win().MessageBox("Avalorn", "ERROR: LoadDimArray '" + path + "' file not found!");
    return out;
  }
  TBlockFileRef root = ReadBlockFile(path);
  for (const auto& e : BlockEntries(root, "")) out.push_back(DimFromText(e->GetString(0)));
  return out;
}

// ---- TRGB

TRGB TRGB::GetClose(int n) const {
  // Each channel moves by Looks().Int(-n, n) and is clamped to 0..255; the draws are taken in b,
  // g, r order. Alpha and position are reset to 1. Example: r 250 with n 10 draws from 240..260,
  // and anything above 255 is clamped down.
  n = std::abs(n);
  auto vary = [n](int c) { return std::clamp(c + plat::Looks().Int(-n, n), 0, 255); };
  TRGB c;
  c.b = vary(b);
  c.g = vary(g);
  c.r = vary(r);
  c.a = 1.0f;
  c.position = 1.0f;
  return c;
}

TRGB TRGB::Copy() const { return *this; }

void TRGB::SetData(int nr, int ng, int nb, float na, float nposition) {
  r = nr;
  g = ng;
  b = nb;
  a = na;
  position = nposition;
}

void TRGB::SetDataFromOtherRGB(const TRGB& other) { *this = other; }

void TRGB::FromString(const std::string& text) {
  auto pieces = SplitValueText(text);
  int* ints[] = {&r, &g, &b};
  float* floats[] = {&a, &position};
  // Fields are read in order r, g, b, a, position; missing pieces leave their fields unchanged.
  for (size_t i = 0; i < pieces.size() && i < 5; ++i) {
    if (i < 3)
      *ints[i] = TextToInt(pieces[i]);
    else
      *floats[i - 3] = TextToFloat(pieces[i]);
  }
}

std::string TRGB::ToString() const {
  return Join({IntToText(r), IntToText(g), IntToText(b), FloatToText(a), FloatToText(position)});
}

TRGB CreateRGB(int r, int g, int b, float a, float position) {
  TRGB c;
  c.SetData(r, g, b, a, position);
  return c;
}

TRGB RGBFromText(const std::string& text) {
  TRGB c;
  c.FromString(text);
  return c;
}

// ---- TTFR

TTFR TTFR::Copy() const {
  TTFR t;
  t.SetDataFromOtherTFR(*this);
  return t;
}

void TTFR::SetData(float nsx, float nsy, float rotation, float position) {
  sx = nsx;
  sy = nsy;
  Rotation = rotation;
  Position = position;
}

void TTFR::SetDataFromOtherTFR(const TTFR& other) {
  SetData(other.sx, other.sy, other.Rotation, other.Position);
}

// Maps t in 0..1 to a blend factor. Mode 0 is linear. Mode 1 eases up to 1, while mode 2 rises and
// falls back to 0. Mode 3 dips to -1 at t 0.75. Modes 4 to 6 are the matching cosines, which start
// at 1. Unknown modes give 0, which holds the earlier key. Example: mode 1 at t 0.5 gives sin 45°,
// about 0.707.
float TTFR::GetSplatPer(float t) const {
  // In double, not through the float helpers of data/MathUtil.h: the curves keep the exact
  // values every squashed track is drawn with.
  constexpr double kRad = std::numbers::pi / 180.0;
  double d = t;
  switch (isSplaszczenie) {
    case 0:
      return t;
    case 1:
      return static_cast<float>(std::sin(90.0 * d * kRad));
    case 2:
      return static_cast<float>(std::sin(180.0 * d * kRad));
    case 3:
      return static_cast<float>(std::sin(360.0 * d * kRad));
    case 4:
      return static_cast<float>(std::cos(90.0 * d * kRad));
    case 5:
      return static_cast<float>(std::cos(180.0 * d * kRad));
    case 6:
      return static_cast<float>(std::cos(360.0 * d * kRad));
    default:
      return 0;
  }
}

void TTFR::FromString(const std::string& text) {
  auto pieces = SplitValueText(text);
  float* floats[] = {&sx, &sy, &Rotation, &Position};
  // Fields are read in order sx, sy, Rotation, Position, isSplaszczenie; missing pieces leave
  // their fields unchanged.
  for (size_t i = 0; i < pieces.size() && i < 5; ++i) {
    if (i < 4)
      *floats[i] = TextToFloat(pieces[i]);
    else
      isSplaszczenie = TextToInt(pieces[i]);
  }
}

std::string TTFR::ToString() const {
  return Join({FloatToText(sx), FloatToText(sy), FloatToText(Rotation), FloatToText(Position),
               IntToText(isSplaszczenie)});
}

// isSplaszczenie keeps its default here.
TTFR CreateTFR(float sx, float sy, float rotation, float position) {
  TTFR t;
  t.SetData(sx, sy, rotation, position);
  return t;
}

TTFR TFRFromText(const std::string& text) {
  TTFR t;
  t.FromString(text);
  return t;
}
