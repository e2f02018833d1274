/*
 * Loads widget pictures, remembering failed paths for the run, fills backdrops, and builds and
 * draws image widgets. A TUIImage draws obj whole when its rectangle matches the picture's size.
 * Otherwise it draws the source rectangle stretched into RectW by RectH. SetImage, LoadTypeData
 * and the creation functions reset that rectangle to the picture.
 */
#include "scene/UIImage.h"

#include <set>

#include "data/BlockFile.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {
std::set<std::string>& MissingImages() {
  static std::set<std::string> s;
  return s;
}
}  // namespace

plat::ImageRef LoadWidgetImage(const std::string& path, int flags) {
  // An empty path or "[EMPTY]" means no picture and is neither logged nor remembered.
  if (path.empty() || path == "[EMPTY]") return nullptr;
  // A path that failed once is not retried until ForgetMissingWidgetImages clears the set, so each
  // one is logged once.
  if (MissingImages().count(path)) return nullptr;
  plat::ImageRef img = plat::Gfx().LoadImage(path, flags);
  if (!img || img->placeholder) {
    MissingImages().insert(path);
    LogLine("Missing picture: %s", path.c_str());
    return nullptr;
  }
  return img;
}

void ForgetMissingWidgetImages() { MissingImages().clear(); }

plat::ImageRef LoadPicture(const std::string& path, bool centred) {
  // Unlike LoadWidgetImage, failures are not remembered, so a missing file is logged on every
  // call.
  if (!plat::FileExists(path)) {
    LogLine("Missing picture: %s", path.c_str());
    return nullptr;
  }
  plat::ImageRef img = plat::Gfx().LoadImage(plat::ResolvePath(path), -1);
  if (!img || img->placeholder) return nullptr;
  if (centred) plat::Gfx().MidHandleImage(*img);
  return img;
}

void DrawBackdrop(const plat::ImageRef& image, const TRGB& top, const TRGB& step, int bands) {
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Solid);
  g.SetColor(255, 255, 255);
  if (image) {
    g.DrawImageRect(*image, -plat::kWideFrameX, 0, plat::kCanvasW, plat::kCanvasH);
    return;
  }
  // Bands share the canvas height equally: with 4 bands of 768, each is 192 px tall, and band 2
  // starts at 384 in top plus twice step.
  const float h = static_cast<float>(plat::kCanvasH) / static_cast<float>(bands);
  for (int band = 0; band < bands; ++band) {
    g.SetColor(top.r + band * step.r, top.g + band * step.g, top.b + band * step.b);
    g.DrawRect(-plat::kWideFrameX, static_cast<float>(band) * h, plat::kCanvasW, h);
  }
  g.SetColor(255, 255, 255);
}

void TUIImage::SetImage(const plat::ImageRef& image) {
  obj = image;
  int iw = image ? image->width : 0;
  int ih = image ? image->height : 0;
  w = iw;
  h = ih;
  RectW = RectSW = static_cast<float>(iw);
  RectH = RectSH = static_cast<float>(ih);
}

void TUIImage::SetRect(float rw, float rh, float sx, float sy, float sw, float sh) {
  RectW = rw;
  RectH = rh;
  RectSX = sx;
  RectSY = sy;
  RectSW = sw;
  RectSH = sh;
}

void TUIImage::DrawTheImage() {
  auto& g = plat::Gfx();
  // Without an image, nothing is drawn and the drawing state is reset instead.
  if (!obj) {
    g.SetColor(255, 255, 255);
    g.SetFont(nullptr);
    g.SetScale(1, 1);
    g.SetRotation(0);
    g.SetBlend(plat::Blend::Alpha);
    g.SetAlpha(1);
    return;
  }
  if (RectW == static_cast<float>(obj->width) && RectH == static_cast<float>(obj->height)) {
    g.DrawImage(*obj, x, y, Frame);
  } else {
    g.DrawSubImageRect(*obj, x, y, RectW, RectH, RectSX, RectSY, RectSW, RectSH, obj->handleX,
                       obj->handleY, Frame);
  }
}

void TUIImage::OnDraw() {
  // A widget marked for outside drawing is drawn only by OnDrawOutside, and then without its
  // special draw function.
  if (isToBeDrawAtOutside) return;
  DrawTheImage();
  if (SpecialDrawFunction) SpecialDrawFunction();
}

void TUIImage::OnDrawOutside() {
  if (isToBeDrawAtOutside) DrawTheImage();
}

void TUIImage::LoadTypeData(const TBlockFileRef& block) {
  std::string url = BlockString(block, "Url");
  bool mip = TruncToInt(BlockFloat(block, "MipMapped")) != 0;
  bool filt = TruncToInt(BlockFloat(block, "Filtered")) != 0;
  int flags = -1;
  if (mip && filt) {
    flags = plat::ImgFiltered;  // the drawing layer has no mipmaps: filtered is the look
  } else if (mip) {
    flags = plat::ImgNone;
  } else if (filt) {
    flags = plat::ImgFiltered;
  }
  obj = LoadWidgetImage(url, flags);
  w = TruncToInt(BlockFloat(block, "Width"));
  h = TruncToInt(BlockFloat(block, "Height"));
  // A zero width takes both sizes from the picture, even when a Height was given.
  if (w == 0) {
    w = obj ? obj->width : 0;
    h = obj ? obj->height : 0;
  }
  RectW = static_cast<float>(w);
  RectH = static_cast<float>(h);
  // A block whose size differs from its picture shows the whole picture stretched to
  // it, rather than an empty source rectangle.
  if (obj) {
    RectSW = static_cast<float>(obj->width);
    RectSH = static_cast<float>(obj->height);
  }
}

namespace {
TUIImage* MakeUIImage(const plat::ImageRef& img, bool empty, int x, int y, TAppObj* parent,
                      int frame) {
  TUIImage* u = AdoptNode(std::make_unique<TUIImage>(), parent);
  u->Frame = frame;
  // An empty request or a null image keeps w and h at 0, so the rectangle is 0 by 0.
  if (!empty && img) {
    u->obj = img;
    u->w = img->width;
    u->h = img->height;
  }
  u->SetXY(static_cast<float>(x), static_cast<float>(y));
  u->RectW = u->RectSW = static_cast<float>(u->w);
  u->RectH = u->RectSH = static_cast<float>(u->h);
  u->Init();
  return u;
}
}  // namespace

TUIImage* CreateUIImage(const std::string& path, int x, int y, TAppObj* parent, int flags,
                        int frame) {
  bool empty = path == "[EMPTY]";
  return MakeUIImage(empty ? nullptr : LoadWidgetImage(path, flags), empty, x, y, parent, frame);
}

// flags is ignored because the image is already loaded.
TUIImage* CreateUIImage(const plat::ImageRef& image, int x, int y, TAppObj* parent, int /*flags*/,
                        int frame) {
  return MakeUIImage(image, false, x, y, parent, frame);
}
