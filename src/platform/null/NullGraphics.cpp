#include "platform/null/NullGraphics.h"

#include <cmath>

#include "platform/Clock.h"

namespace plat {

void NullGraphics::Flip() {
  if (frameClock) frameClock->Advance(1000.0 / 60.0);
}

void NullGraphics::SetVirtualGraphics(int width, int height, int mode) {
  float s = std::min(static_cast<float>(windowW) / width, static_cast<float>(windowH) / height);
  if (mode & 4) s = std::max(std::floor(s), 1.0f);
  scale_ = s;
  offX_ = (windowW / s - width) * 0.5f;
  offY_ = (windowH / s - height) * 0.5f;
  if (mode & 4) offX_ = std::floor(offX_), offY_ = std::floor(offY_);
}

ImageRef NullGraphics::LoadImage(const std::string& path, int) {
  auto img = std::make_shared<Image>();
  img->path = path;
  return img;
}

ImageRef NullGraphics::LoadAnimImage(const std::string& path, int frameW, int frameH, int,
                                     int frameCount, int) {
  auto img = std::make_shared<Image>();
  img->path = path;
  img->width = frameW;
  img->height = frameH;
  img->frames = frameCount;
  return img;
}

ImageRef NullGraphics::CreateImage(int width, int height, const uint8_t*, int) {
  auto img = std::make_shared<Image>();
  img->width = width;
  img->height = height;
  return img;
}

void NullGraphics::SetImageHandle(Image& img, float x, float y) {
  img.handleX = x;
  img.handleY = y;
}

void NullGraphics::MidHandleImage(Image& img) {
  img.handleX = static_cast<float>(img.width / 2);
  img.handleY = static_cast<float>(img.height / 2);
}

FontRef NullGraphics::LoadFont(const std::string& path, int size, bool) {
  auto f = std::make_shared<Font>();
  f->path = path;
  f->size = size;
  return f;
}

int NullGraphics::TextWidth(const std::string& text) const {
  return font_ ? static_cast<int>(text.size()) * font_->size / 2 : 0;
}

int NullGraphics::TextHeight(const std::string&) const { return font_ ? font_->size : 0; }

}  // namespace plat
