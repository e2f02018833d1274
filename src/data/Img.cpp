/*
 * Loads and draws image references. A plain image is read from its url by Reload: on the first
 * GetImage or draw, or at once from CreateImg when neither deferred nor lazy is set. An atlas
 * entry instead draws its rectangle out of the shared atlas picture. Both kinds multiply the
 * current scale by drawScale and restore it afterwards. Handles are kept in hx and hy and are
 * pushed to the loaded picture whenever it exists.
 */
#include "data/Img.h"

#include "data/ImgTexture.h"
#include "platform/Platform.h"

plat::ImageRef TImg::GetImage() {
  // An atlas entry never fills image, so GetImage gives null for an entry; its picture comes from
  // the atlas.
  if (!image && !tex) Reload();
  return image;
}

int TImg::Reload() {
  if (tex || loadFailed) return 0;
  plat::ImageRef pic = plat::Gfx().LoadImage(url, flags);
  // A placeholder picture from the drawing layer counts as a failed load.
  if (!pic || pic->placeholder) {
    loadFailed = true;
    image.reset();
    return 0;
  }
  image = pic;
  // Mid-handling uses the picture's integer half size, so a width of 33 gives 16, while hx below
  // becomes 16.5.
  if (HandledMiddle) {
    plat::Gfx().SetImageHandle(*image, static_cast<float>(image->width / 2),
                               static_cast<float>(image->height / 2));
  } else {
    plat::Gfx().SetImageHandle(*image, hx, hy);
  }
  w = static_cast<float>(image->width);
  h = static_cast<float>(image->height);
  if (HandledMiddle) {
    hx = w / 2;
    hy = h / 2;
  }
  return 0;
}

int TImg::draw(float px, float py) {
  plat::Graphics& g = plat::Gfx();
  if (tex) {
    plat::ImageRef pic = tex->GetPicture();
    if (!pic) return 0;
    float sx, sy;
    g.GetScale(sx, sy);
    g.SetScale(sx * drawScale, sy * drawScale);
    // Copies the entry's w by h rectangle from x, y in the atlas picture, handled at hx, hy; no
    // handle is ever set on the atlas picture itself.
    g.DrawSubImageRect(*pic, px, py, w, h, x, y, w, h, hx, hy);
    g.SetScale(sx, sy);
    return 0;
  }
  if (!image) Reload();
  if (!image) return 0;
  float sx, sy;
  g.GetScale(sx, sy);
  g.SetScale(sx * drawScale, sy * drawScale);
  g.DrawImage(*image, px, py, 0);
  g.SetScale(sx, sy);
  return 0;
}

TImgRef CreateImg(const std::string& text, int flags, int deferred, int lazy) {
  const size_t bar = text.find('|');
  if (bar == std::string::npos) {
    auto img = std::make_shared<TImg>();
    img->url = text;
    img->flags = flags;
    if (!deferred && !lazy) img->Reload();
    return img;
  }
  std::string texPath = text.substr(0, bar);
  std::string entry = text.substr(bar + 1);
  const size_t bar2 = entry.find('|');
  // Anything after a second bar is ignored: "a.png|B|c" asks for entry "B".
  if (bar2 != std::string::npos) entry = entry.substr(0, bar2);
  TImgTexture* t = FindOrLoadTexture(texPath, flags, deferred, lazy);
  return t ? t->getImg(entry) : nullptr;
}

void SetImgHandle(TImg* img, float x, float y) {
  if (!img) return;
  img->hx = x;
  img->hy = y;
  img->HandledMiddle = 0;
  if (img->image) plat::Gfx().SetImageHandle(*img->image, x, y);
}

void MidHandleImg(TImg* img) {
  if (!img) return;
  img->hx = img->w / 2;
  img->hy = img->h / 2;
  img->HandledMiddle = 1;
  if (img->image) {
    plat::Gfx().SetImageHandle(*img->image, static_cast<float>(img->image->width / 2),
                               static_cast<float>(img->image->height / 2));
  }
}

float GetImgWidth(const TImg* img) { return img ? img->w : 0; }
float GetImgHeight(const TImg* img) { return img ? img->h : 0; }
