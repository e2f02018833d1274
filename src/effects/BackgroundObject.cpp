/*
 * Holds the base behaviour and helpers of background objects. The virtual hooks default to doing
 * nothing and returning 0. LoadStandard reads the common keys, and SetDrawState applies them just
 * before a picture is drawn. LoadPicture reports any picture that is missing or unreadable. The
 * free functions turn block entries into text and places, moving x from the wide canvas into the
 * game frame. TEmissionTimer schedules emissions by the game clock, and BackgroundAlpha is the one
 * alpha every object multiplies by while drawing.
 */
#include "effects/BackgroundObject.h"

#include <algorithm>

#include "data/TextUtil.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"

float BackgroundAlpha = 1.0f;

// Starting white and opaque means an object that never reads "RGB" draws untinted.
TBackgroundObject::TBackgroundObject() { RGB = CreateRGB(255, 255, 255, 1.0f); }
TBackgroundObject::~TBackgroundObject() = default;

int TBackgroundObject::Free() { return 0; }
int TBackgroundObject::Load() { return 0; }
int TBackgroundObject::LoadData(const TBlockFileRef&, const std::string&) { return 0; }
int TBackgroundObject::Draw() { return 0; }
int TBackgroundObject::Update() { return 0; }
int TBackgroundObject::OnFree() { return 0; }
int TBackgroundObject::OnLoad() { return 0; }
int TBackgroundObject::OnDraw() { return 0; }
int TBackgroundObject::OnUpdate() { return 0; }

// An empty Url names no file at all.
std::vector<std::string> TBackgroundObject::ImageFiles() const {
  return Url.empty() ? std::vector<std::string>{} : std::vector<std::string>{Url};
}

int TBackgroundObject::LoadStandard(const std::string& path, const TBlockFileRef& block) {
  Folder = path;
  const std::string url = BlockString(block, "Url");
  // An empty "Url" leaves Url empty, which the kinds' Load treats as having no picture.
  Url = url.empty() ? "" : path + "/" + url;
  // The test trims and ignores case, so " lightblend " selects light too; any other text, or no
  // key at all, gives 3.
  Blend = UpperCase(Trim(BlockString(block, "BLEND"))) == "LIGHTBLEND" ? 4 : 3;
  Dim = BackgroundPlace(block, "Dim");
  // TFR and RGB are reset on every call, so values from an earlier read do not survive when their
  // keys are absent.
  TFR = CreateTFR(1, 1, 0, 0);
  if (BlockExists(block, "TFR")) TFR.FromString(BackgroundEntryText(block, "TFR"));
  RGB = CreateRGB(255, 255, 255, 1.0f);
  if (BlockExists(block, "RGB")) RGB.FromString(BackgroundEntryText(block, "RGB"));
  return 0;
}

void TBackgroundObject::SetDrawState(float alpha) const {
  plat::Graphics& g = plat::Gfx();
  g.SetBlend(Blend == 4 ? plat::Blend::Light : plat::Blend::Alpha);
  g.SetColor(RGB.r, RGB.g, RGB.b);
  g.SetScale(TFR.sx, TFR.sy);
  g.SetRotation(TFR.Rotation);
  g.SetAlpha(alpha);
}

plat::ImageRef TBackgroundObject::LoadPicture(const std::string& file, int flags) const {
  const std::string path = plat::ResolvePath(file);
  // Checking first gives a missing file its own message, separate from that of an unreadable one.
  if (plat::GetFileKind(path) != plat::FileKind::File) {
    DataMessage(Source + ": picture not found: " + file);
    return nullptr;
  }
  plat::ImageRef img = plat::Gfx().LoadImage(path, flags);
  if (!img || img->placeholder) {
    DataMessage(Source + ": picture cannot be read: " + file);
    return nullptr;
  }
  return img;
}

bool TEmissionTimer::Due(int now, int lo, int hi) {
  // For example, "Emission" 0,0 never emits.
  if (std::max(lo, hi) <= 0) return false;
  // Next starts at -1, so the first call is due at once.
  if (Next >= 0 && now < Next) return false;
  // The wait is at least 1 ms, so a drawn 0 cannot make every later call due at the same instant.
  Next = now + std::max(1, plat::Looks().Int(lo, hi));
  return true;
}

std::string BackgroundValueText(const TBlockFileRef& entry) {
  std::string text;
  // A null entry gives ""; values 10 and 20 give "10,20".
  for (int i = 0; entry && i < entry->GetSize(); ++i) {
    if (i) text += ',';
    text += entry->GetString(i);
  }
  return text;
}

std::string BackgroundEntryText(const TBlockFileRef& block, const std::string& key) {
  return BackgroundValueText(block ? block->isBlock(key) : nullptr);
}

void ShiftIntoFrame(TDim& d) {
  d.x -= plat::kWideFrameX;
  // Only a curved key has the control points x1 and x2 to move, and y is never shifted.
  if (d.isBezier != 0) {
    d.x1 -= plat::kWideFrameX;
    d.x2 -= plat::kWideFrameX;
  }
}

TDim BackgroundPlace(const TBlockFileRef& block, const std::string& key) {
  TDim d = DimFromText(BackgroundEntryText(block, key));
  ShiftIntoFrame(d);
  return d;
}

std::vector<TDim> BackgroundPoints(const TBlockFileRef& block) {
  std::vector<TDim> points;
  for (const TBlockFileRef& e : BlockEntries(block, "Point")) {
    TDim d = DimFromText(BackgroundValueText(e));
    ShiftIntoFrame(d);
    points.push_back(d);
  }
  return points;
}

std::vector<TBlockFileRef> BackgroundImageEntries(const TBlockFileRef& block) {
  return BlockEntries(block ? block->isBlock("Images") : nullptr, "url");
}
