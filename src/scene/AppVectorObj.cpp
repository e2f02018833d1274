/*
 * Loads a vector object from a folder, a vectors.avo file or a zip/avobj archive through a
 * TAvoSource, and draws it. Loading reads the pictures, then the bone tree, then the animations,
 * which need the root's poses; it then copies the animations to every bone, selects pose 0, builds
 * AllVectors sorted by Layer and measures a box for each of the root's poses. Each Draw method
 * saves the drawing layer's state, copies its rotation, scale and alpha into the Calc values the
 * root reads, calculates the tree from the root down, draws AllVectors in layer order and restores
 * the layer.
 */
#include "scene/AppVectorObj.h"

#include <algorithm>
#include <cstdint>

#include "data/Log.h"
#include "data/TextUtil.h"
#include "platform/Files.h"
#include "platform/ImageDecode.h"
#include "platform/Platform.h"
#include "platform/ZipArchive.h"

// Where an object's files come from: its folder, or a zip file.
class TAvoSource {
 public:
  virtual ~TAvoSource() = default;
  // How file is named in messages.
  virtual std::string Name(const std::string& file) const = 0;
  // The text of one of the three data files; false when it is not there.
  virtual bool ReadText(const std::string& file, std::string* text, std::string* why) = 0;
  // A picture of the "images/" folder; null with a reason when missing or damaged.
  virtual plat::ImageRef LoadImage(const std::string& file, std::string* why) = 0;
};

namespace {

// 4 << 20 bytes, that is 4 MiB, the largest data file read.
constexpr size_t kMaxTextBytes = 4u << 20;

// The bytes of a data file as text, the way files on disk are read: a byte-order mark
// picks UTF-8 or UTF-16, anything else is Latin-1.
std::string BytesToText(const std::string& raw) {
  auto b = [&](size_t i) { return static_cast<uint8_t>(raw[i]); };
  std::string out;
  // A UTF-8 byte-order mark is dropped and the rest kept as it is.
  if (raw.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return raw.substr(3);
  if (raw.size() >= 2 && ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF))) {
    // FE FF marks big-endian order, FF FE little-endian; a trailing odd byte is dropped by the
    // loop bound.
    const bool big = b(0) == 0xFE;
    for (size_t i = 2; i + 1 < raw.size(); i += 2) {
      uint32_t u = big ? (b(i) << 8 | b(i + 1)) : (b(i + 1) << 8 | b(i));
      // A high surrogate followed by a low one is joined: D801 DC37 gives 0x10437.
      if (u >= 0xD800 && u < 0xDC00 && i + 3 < raw.size()) {
        uint32_t lo = big ? (b(i + 2) << 8 | b(i + 3)) : (b(i + 3) << 8 | b(i + 2));
        if (lo >= 0xDC00 && lo < 0xE000) {
          u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          i += 2;
        }
      }
      // A surrogate left unpaired becomes U+FFFD.
      if (u >= 0xD800 && u < 0xE000) u = 0xFFFD;
      AppendUtf8(out, u);
    }
    return out;
  }
  out.reserve(raw.size());
  // Latin-1: each byte is its own code point, so bytes 0x80 and above become two UTF-8 bytes.
  for (char c : raw) AppendUtf8(out, static_cast<uint8_t>(c));
  return out;
}

class FolderSource : public TAvoSource {
 public:
  explicit FolderSource(std::string folder) : folder_(std::move(folder)) {}
  std::string Name(const std::string& file) const override { return folder_ + "/" + file; }
  bool ReadText(const std::string& file, std::string* text, std::string* why) override {
    const std::string path = plat::ResolvePath(Name(file));
    // Checked before reading, so a folder or a missing file both give "not found".
    if (plat::GetFileKind(path) != plat::FileKind::File) {
      *why = "not found";
      return false;
    }
    std::string raw;
    if (!plat::ReadBytes(path, &raw)) {
      *why = "cannot be read";
      return false;
    }
    // The size is checked only after the whole file has been read.
    if (raw.size() > kMaxTextBytes) {
      *why = "too large";
      return false;
    }
    *text = BytesToText(raw);
    return true;
  }
  plat::ImageRef LoadImage(const std::string& file, std::string* why) override {
    const std::string path = plat::ResolvePath(folder_ + "/images/" + file);
    if (plat::GetFileKind(path) != plat::FileKind::File) {
      *why = "picture " + file + " not found";
      return nullptr;
    }
    plat::ImageRef img = plat::Gfx().LoadImage(path, -1);
    // A placeholder image from the loader counts as a damaged picture, so the slot stays empty.
    if (!img || img->placeholder) {
      *why = "picture " + file + " is damaged";
      return nullptr;
    }
    return img;
  }

 private:
  std::string folder_;
};

class ZipSource : public TAvoSource {
 public:
  explicit ZipSource(std::string path) : path_(std::move(path)) {}
  plat::ZipArchive zip;
  std::string prefix_;  // the object's folder inside the archive, with its "/"
  // The archive path and the inner path are joined by "//" in messages and in the image's path.
  std::string Name(const std::string& file) const override { return path_ + "//" + prefix_ + file; }
  bool ReadText(const std::string& file, std::string* text, std::string* why) override {
    std::string raw;
    if (zip.Find(prefix_ + file).empty()) {
      *why = "not found";
      return false;
    }
    // Read gets the size limit and fills why itself when it fails.
    if (!zip.Read(prefix_ + file, &raw, why, kMaxTextBytes)) return false;
    *text = BytesToText(raw);
    return true;
  }
  plat::ImageRef LoadImage(const std::string& file, std::string* why) override {
    std::string bytes, reason;
    if (!zip.Read(prefix_ + "images/" + file, &bytes, &reason)) {
      *why = "picture " + reason;
      return nullptr;
    }
    plat::Pixels px;
    if (!plat::DecodeImage(bytes, &px, &reason)) {
      *why = "picture " + file + " is damaged (" + reason + ")";
      return nullptr;
    }
    plat::ApplyMask(px);  // the default image flags mask black
    plat::ImageRef img = plat::Gfx().CreateImage(px.width, px.height, px.rgba.data(), -1);
    // The image gets a path under the same naming as the messages.
    if (img) img->path = Name("images/" + file);
    return img;
  }

 private:
  std::string path_;
};

// The folder inside the archive holding "vectors.avo": its top, else the shallowest
// folder that has one. False when none has.
bool FindObjectFolder(const plat::ZipArchive& zip, std::string* prefix) {
  // The shallowest folder is the one with the shortest prefix: entries "a/vectors.avo" and
  // "vectors.avo" give "" (the top); among equal lengths the first listed wins. The file name is
  // matched in any case.
  bool found = false;
  for (const std::string& entry : zip.List()) {
    const size_t slash = entry.rfind('/');
    const std::string base = slash == std::string::npos ? entry : entry.substr(slash + 1);
    if (!EqualsNoCase(base, "vectors.avo")) continue;
    const std::string dir = slash == std::string::npos ? "" : entry.substr(0, slash + 1);
    if (!found || dir.size() < prefix->size()) *prefix = dir;
    found = true;
  }
  return found;
}

std::string BaseName(const std::string& path) {
  // Trailing slashes are skipped: "a/b/" gives "b".
  size_t end = path.size();
  while (end > 0 && path[end - 1] == '/') --end;
  const size_t slash = path.rfind('/', end ? end - 1 : 0);
  return path.substr(slash == std::string::npos ? 0 : slash + 1,
                     end - (slash == std::string::npos ? 0 : slash + 1));
}

// "a/b" gives "a", "/x" gives "/", and a name with no slash gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Lowercased and taken from the base name: "Pack.ZIP" gives "zip"; no dot gives "".
std::string Extension(const std::string& path) {
  const std::string base = BaseName(path);
  const size_t dot = base.rfind('.');
  return dot == std::string::npos ? "" : LowerCase(base.substr(dot + 1));
}

}  // namespace

// Root = this makes the object its own root while Hook stays null; ReCountAnimsData keeps the
// animations of the bone whose Root is itself.
TAppVectorObj::TAppVectorObj() { Root = this; }

TAppVectorObj::~TAppVectorObj() = default;

std::unique_ptr<TAppVectorObj> TAppVectorObj::Load(const std::string& path) {
  const std::string resolved = plat::ResolvePath(path);
  const plat::FileKind kind = plat::GetFileKind(resolved);
  std::unique_ptr<TAvoSource> source;
  // Tried in order: a folder, a file named vectors.avo in any case (its folder is used), then a
  // .zip or .avobj name. A failure is logged and gives null.
  if (kind == plat::FileKind::Dir) {
    source = std::make_unique<FolderSource>(resolved);
  } else if (kind == plat::FileKind::File && LowerCase(BaseName(resolved)) == "vectors.avo") {
    source = std::make_unique<FolderSource>(FolderOf(resolved));
  } else if (const std::string ext = Extension(resolved); ext == "zip" || ext == "avobj") {
    auto zip = std::make_unique<ZipSource>(resolved);
    std::string why;
    // The extension is tested before existence, so a missing archive is logged as not found here.
    if (kind != plat::FileKind::File) {
      LogLine("Vector object %s: not found", path.c_str());
      return nullptr;
    }
    if (!zip->zip.Open(resolved, &why)) {
      LogLine("Vector object %s: %s", path.c_str(), why.c_str());
      return nullptr;
    }
    if (!FindObjectFolder(zip->zip, &zip->prefix_)) {
      LogLine("Vector object %s: no vectors.avo inside", path.c_str());
      return nullptr;
    }
    source = std::move(zip);
  } else {
    LogLine("Vector object %s: %s", path.c_str(),
            kind == plat::FileKind::None ? "not found"
                                         : "neither a folder, a vectors.avo nor a zip file");
    return nullptr;
  }
  auto obj = std::make_unique<TAppVectorObj>();
  // Source keeps the path as the caller gave it, not the resolved one.
  obj->Source = path;
  if (!obj->LoadFrom(*source)) return nullptr;
  return obj;
}

bool TAppVectorObj::LoadFrom(TAvoSource& source) {
  // Missing or broken pictures do not stop the load; only a missing vectors.avo or one without a
  // VECTOR block returns false.
  LoadGFX(source);

  TAvoLoadContext ctx;
  ctx.file = source.Name("vectors.avo");
  std::string text, why;
  if (!source.ReadText("vectors.avo", &text, &why)) {
    ctx.Warn(why);
    return false;
  }
  TBlockFileRef root = ParseBlockText(text, ctx.file);
  const std::vector<TBlockFileRef> top = BlockChildren(root, "VECTOR");
  if (top.empty()) {
    ctx.Warn("no VECTOR block");
    return false;
  }
  // The root counts against kMaxVectors here, since LoadVector counts only sub-vectors; only the
  // first top-level VECTOR block is read.
  --ctx.vectorsLeft;
  LoadVector(top.front(), ctx, 0);

  // ReCountAnimsData needs the animations read, and CountAllBoxes needs AllVectors from
  // CountPoints.
  LoadAnims(source);
  ReCountAnimsData();
  SetCurrStateInd(0);
  CountPoints();
  CountAllBoxes();
  return true;
}

int TAppVectorObj::LoadGFX(TAvoSource& source) {
  // Each data file gets its own context, so each can log its own first problem.
  TAvoLoadContext ctx;
  ctx.file = source.Name("gfxs.avo");
  std::string text, why;
  gfx.clear();
  if (!source.ReadText("gfxs.avo", &text, &why)) {
    ctx.Warn(why);
    return -1;
  }
  TBlockFileRef root = ParseBlockText(text, ctx.file);
  int count = BlockInt(root, "GFX::gfxs");
  // Out-of-range counts are clamped: 2000 gives kMaxImages slots, -3 gives none.
  if (count < 0 || count > TAvoLoadContext::kMaxImages) {
    ctx.Warn("image count " + std::to_string(count) + " out of range");
    count = std::clamp(count, 0, TAvoLoadContext::kMaxImages);
  }
  gfx.resize(static_cast<size_t>(count));
  TBlockFileRef block = BlockPath(root, "GFX");
  for (int k = 0; k < count; ++k) {
    // Keys run img0 to img(count-1); a missing file name or picture leaves that slot empty, and
    // bones showing it draw nothing.
    const std::string file = BlockString(block, "img" + std::to_string(k));
    if (file.empty()) {
      ctx.Warn("no file for image " + std::to_string(k));
      continue;
    }
    plat::ImageRef img = source.LoadImage(file, &why);
    if (!img) {
      ctx.Warn(why);
      continue;
    }
    gfx[static_cast<size_t>(k)].SetImage(img);
  }
  return 0;
}

int TAppVectorObj::LoadAnims(TAvoSource& source) {
  TAvoLoadContext ctx;
  ctx.file = source.Name("Anims.avo");
  std::string text, why;
  anims.clear();
  animsTab.clear();
  CurrAnim = nullptr;
  if (!source.ReadText("Anims.avo", &text, &why)) {
    ctx.Warn(why);
    return -1;
  }
  TBlockFileRef root = ParseBlockText(text, ctx.file);
  const std::vector<TBlockFileRef> blocks = BlockChildren(BlockPath(root, "Anims"), "ANIM");
  if (blocks.size() > static_cast<size_t>(TAvoLoadContext::kMaxAnims))
    ctx.Warn("more than " + std::to_string(TAvoLoadContext::kMaxAnims) + " animations");
  // One step budget is shared by all animations: each gets what the earlier ones left.
  int stepsLeft = TAvoLoadContext::kMaxAnimSteps;
  for (const TBlockFileRef& b : blocks) {
    // Animations past kMaxAnims are skipped after the single warning.
    if (anims.size() >= static_cast<size_t>(TAvoLoadContext::kMaxAnims)) break;
    auto anim = std::make_unique<TAppVectorAnim>();
    std::string problem;
    anim->Load(b, *this, stepsLeft, &problem);
    if (!problem.empty()) ctx.Warn(problem);
    stepsLeft -= static_cast<int>(anim->States.size());
    animsTab.push_back(anim.get());
    anims.push_back(std::move(anim));
  }
  return 0;
}

int TAppVectorObj::CountPoints() {
  AllVectors.clear();
  // Depth-first listing then a stable sort by Layer, so bones of equal layer keep tree order, a
  // parent before its children.
  CountVectors(AllVectors);
  return SortVectorsDraw();
}

int TAppVectorObj::SortVectorsDraw() {
  std::stable_sort(AllVectors.begin(), AllVectors.end(),
                   [](const TAppVector* a, const TAppVector* b) { return a->Layer < b->Layer; });
  return 0;
}

int TAppVectorObj::CountCorners(int current) {
  // current 0 measures the pose unrotated at scale 1; current 1 measures it with the drawing
  // layer's present rotation, scale and alpha. Either way the four Calc values are put back at the
  // end.
  const float keep[4] = {CalcRotation, CalcScaleX, CalcScaleY, CalcAlpha};
  if (current) {
    TakeDrawingState();
  } else {
    CalcRotation = 0;
    CalcScaleX = CalcScaleY = 1;
  }
  CalculateObj(1);
  float minX = 3000000, minY = 3000000, maxX = -3000000, maxY = -3000000;
  auto take = [&](float x, float y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  };
  // A bone with a picture adds its rectangle's four corners; one without adds its drawing point.
  for (const TAppVector* v : AllVectors) {
    if (v->rect.isSet) {
      for (int k = 0; k < 4; ++k)
        take(static_cast<float>(v->rect.polyX[k]), static_cast<float>(v->rect.polyY[k]));
    } else {
      take(v->DrawX, v->DrawY);
    }
  }
  // The box is relative to the object's drawing point: corners from x 90 to 130 with DrawX 100
  // give x -10 and width 40.
  TDim b = CreateDim(minX - DrawX, minY - DrawY, maxX - minX, maxY - minY);
  const int w = TruncToInt(b.w), h = TruncToInt(b.h);
  if (current) {
    CurrState.TempWidth = w;
    CurrState.TempHeight = h;
    CurrState.tempBox = b;
  } else {
    CurrState.Width = w;
    CurrState.Height = h;
    CurrState.box = b;
    // The neutral box goes into the stored pose as well, so selecting that pose again brings it
    // back.
    if (TAppVectorState* s = GetState(CurrStateInd)) {
      s->Width = w;
      s->Height = h;
      s->box = b;
    }
  }
  CalcRotation = keep[0];
  CalcScaleX = keep[1];
  CalcScaleY = keep[2];
  CalcAlpha = keep[3];
  return 0;
}

int TAppVectorObj::CountAllBoxes() {
  // Each pose is measured twice, neutral and with the current drawing state; children lacking pose
  // s stay in their previous pose while it is measured.
  for (int s = 0; s < static_cast<int>(States.size()); ++s) {
    SetCurrStateInd(s);
    CountCorners(0);
    CountCorners(1);
    // The current box belongs to the state too, so that selecting it again keeps both.
    if (TAppVectorState* st = GetState(s)) {
      st->TempWidth = CurrState.TempWidth;
      st->TempHeight = CurrState.TempHeight;
      st->tempBox = CurrState.tempBox;
    }
  }
  // Ends on pose 0, as loading left it.
  SetCurrStateInd(0);
  return 0;
}

// These Calc values are what the root bone starts its rotation, scale and alpha from.
void TAppVectorObj::TakeDrawingState() {
  auto& g = plat::Gfx();
  CalcRotation = g.GetRotation();
  g.GetScale(CalcScaleX, CalcScaleY);
  CalcAlpha = g.GetAlpha();
}

// Calculates without rectangles, which only the debug drawing and box measuring need.
int TAppVectorObj::OnlyCount() {
  TakeDrawingState();
  return CalculateObj(0);
}

int TAppVectorObj::CalculateObj(int withRects) {
  Calculate(withRects);
  return 0;
}

namespace {
// Puts the drawing layer's rotation, scale, alpha and colour back as they were.
class KeepDrawingState {
 public:
  // Captures on construction and restores on destruction, so each Draw method gives the layer back
  // as it found it, though the bones change it while drawing.
  KeepDrawingState() : g_(plat::Gfx()) {
    rot_ = g_.GetRotation();
    g_.GetScale(sx_, sy_);
    alpha_ = g_.GetAlpha();
    color_ = g_.GetColor();
  }
  ~KeepDrawingState() {
    g_.SetRotation(rot_);
    g_.SetScale(sx_, sy_);
    g_.SetAlpha(alpha_);
    g_.SetColor(color_.r, color_.g, color_.b);
  }
  KeepDrawingState(const KeepDrawingState&) = delete;
  KeepDrawingState& operator=(const KeepDrawingState&) = delete;

 private:
  plat::Graphics& g_;
  float rot_ = 0, sx_ = 1, sy_ = 1, alpha_ = 1;
  plat::Color color_;
};
}  // namespace

void TAppVectorObj::DrawAll(bool debug) {
  // Pictures first in layer order, then the debug lines, outlines and frame on top.
  for (TAppVector* v : AllVectors) v->DrawMyGFX();
  if (!debug) return;
  for (TAppVector* v : AllVectors) v->DrawDebug();
  DrawDebugFrame();
}

int TAppVectorObj::Draw(float x, float y) {
  KeepDrawingState keep;
  DrawX = x;
  DrawY = y;
  OnlyCount();
  DrawAll(false);
  return 0;
}

int TAppVectorObj::DrawWithDebug(float x, float y) {
  KeepDrawingState keep;
  DrawX = x;
  DrawY = y;
  TakeDrawingState();
  // Rectangles are calculated here because DrawDebug draws them.
  CalculateObj(1);
  DrawAll(true);
  return 0;
}

int TAppVectorObj::DrawState(int s, float x, float y) {
  KeepDrawingState keep;
  const int previous = CurrStateInd;
  SetCurrStateInd(s);
  DrawX = x;
  DrawY = y;
  OnlyCount();
  DrawAll(false);
  // The previous index is taken again from States, so a blended or popped CurrState from before is
  // not kept.
  SetCurrStateInd(previous);
  return 0;
}

int TAppVectorObj::DrawAnimWith(const std::string& animName, float per, float x, float y,
                                bool debug) {
  KeepDrawingState keep;
  // The pushed poses are what SetCurrAnimClear brings back after drawing; an unknown name clears
  // the animation and draws the current pose.
  PushCurrState();
  DrawX = x;
  DrawY = y;
  SetCurrAnim(animName, per);
  TakeDrawingState();
  CalculateObj(debug ? 1 : 0);
  DrawAll(debug);
  SetCurrAnimClear();
  return 0;
}

int TAppVectorObj::DrawAnim(const std::string& animName, float per, float x, float y) {
  return DrawAnimWith(animName, per, x, y, false);
}

int TAppVectorObj::DrawAnimDebug(const std::string& animName, float per, float x, float y) {
  return DrawAnimWith(animName, per, x, y, true);
}

int TAppVectorObj::DrawDebugFrame() {
  // The frame is the box measured with the drawing state, moved to the drawing point and drawn
  // unrotated at scale 1.
  if (!CurrState.tempBox) return 0;
  TDim frame = *CurrState.tempBox;
  frame.x += DrawX;
  frame.y += DrawY;
  auto& g = plat::Gfx();
  g.SetRotation(0);
  g.SetScale(1, 1);
  frame.DrawDimRect();
  return 0;
}

// The first pose with that name in any case wins; -1 when none has it.
int TAppVectorObj::SetCurrStateName(const std::string& stateName) {
  for (size_t k = 0; k < States.size(); ++k)
    if (EqualsNoCase(States[k].Name, stateName)) return SetCurrStateInd(static_cast<int>(k));
  return -1;
}

// Searches AllVectors, which is in layer order, so with repeated names the bone of lowest layer
// wins.
TAppVector* TAppVectorObj::GetVector(const std::string& vectorName) {
  for (TAppVector* v : AllVectors)
    if (EqualsNoCase(v->name, vectorName)) return v;
  return nullptr;
}
