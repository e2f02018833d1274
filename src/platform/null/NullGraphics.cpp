/*
 * Implements the headless drawing layer. State setters are stored and read back, pictures are
 * decoded only to learn their size, and fonts are opened through FontFace so text measures as in a
 * window. Flip ends a frame: it moves the draw-call count to the last-frame value and advances an
 * attached virtual clock by one 60 Hz frame. SetVirtualGraphics maps the canvas onto the attached
 * window's size, or onto windowW and windowH when none is attached. It then sets the origin and
 * viewport from that mapping.
 */
#include "platform/null/NullGraphics.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/Clock.h"
#include "platform/FontFace.h"
#include "platform/ImageDecode.h"

namespace plat {

namespace {

// A font measured through FreeType, so that headless layout matches the window's.
class MeasuredFont : public Font {
 public:
  std::unique_ptr<FontFace> face;
};

std::shared_ptr<Image> SizedImage(const std::string& path, int w, int h, bool placeholder) {
  auto img = std::make_shared<Image>();
  img->path = path;
  img->width = w;
  img->height = h;
  img->placeholder = placeholder;
  return img;
}

}  // namespace

void NullGraphics::Flip() {
  // Cls also zeroes the count, so the figure covers the draws since the last Cls or Flip.
  lastDrawCalls_ = drawCalls_;
  drawCalls_ = 0;
  // 1000 / 60 is about 16.67 ms, so 60 Flips move the clock one second.
  if (frameClock) frameClock->Advance(1000.0 / 60.0);
}

void NullGraphics::SetVirtualGraphics(int width, int height, int mode) {
  int ww = window ? window->Width() : windowW;
  int wh = window ? window->Height() : windowH;
  VirtualMapping m = ComputeVirtualMapping(ww, wh, width, height, mode);
  scale_ = m.scale;
  offX_ = m.offX;
  offY_ = m.offY;
  vpX = m.vpX, vpY = m.vpY, vpW = m.vpW, vpH = m.vpH;
  // The origin is reset to the canvas offset along with the viewport.
  ox_ = offX_, oy_ = offY_;
}

ImageRef NullGraphics::LoadImage(const std::string& path, int flags) {
  if (flags < 0) flags = ImgDefault;
  Pixels px;
  // A file that fails to load still yields an image, marked placeholder, with whatever size px
  // holds after the failed load.
  bool ok = LoadPixels(path, (flags & ImgMasked) != 0, &px);
  return SizedImage(path, px.width, px.height, !ok);
}

ImageRef NullGraphics::LoadAnimImage(const std::string& path, int frameW, int frameH,
                                     int firstFrame, int frameCount, int flags) {
  if (flags < 0) flags = ImgDefault;
  Pixels px;
  bool ok = LoadPixels(path, (flags & ImgMasked) != 0, &px, frameW, frameH);
  // The image takes the frame size, not the sheet size; firstFrame plays no part.
  auto img = SizedImage(path, frameW, frameH, !ok);
  img->frames = frameCount > 0 ? frameCount : 1;
  (void)firstFrame;
  return img;
}

ImageRef NullGraphics::CreateImage(int width, int height, const uint8_t*, int) {
  return SizedImage("", width, height, false);
}

void NullGraphics::SetImageHandle(Image& img, float x, float y) {
  img.handleX = x;
  img.handleY = y;
}

void NullGraphics::MidHandleImage(Image& img) {
  // Integer halving: a 5-pixel-wide image gets a handle at 2, not 2.5.
  img.handleX = static_cast<float>(img.width / 2);
  img.handleY = static_cast<float>(img.height / 2);
}

FontRef NullGraphics::LoadFont(const std::string& path, int size, bool smooth) {
  auto f = std::make_shared<MeasuredFont>();
  f->path = path;
  f->size = size;
  std::string why;
  f->face = FontFace::Open(path, size, smooth, &why);
  // The font is returned even when its face failed, so text falls back to the size-based estimates
  // below.
  if (!f->face) std::fprintf(stderr, "Font %s: %s\n", path.c_str(), why.c_str());
  return f;
}

int NullGraphics::TextWidth(const std::string& text) const {
  auto* f = dynamic_cast<MeasuredFont*>(font_.get());
  if (f && f->face) return f->face->TextWidth(text);
  if (!font_) return 0;
  // Without a face: half the size per character, so layout still has some width.
  int n = 0;
  // Code points are counted, not bytes: "héllo" is 5, and at size 16 the width is 5 * 16 / 2 = 40.
  for (size_t i = 0; i < text.size();) NextCodePoint(text, &i), ++n;
  return n * font_->size / 2;
}

int NullGraphics::TextHeight(const std::string&) const {
  auto* f = dynamic_cast<MeasuredFont*>(font_.get());
  if (f && f->face) return f->face->Height();
  // Without a face the height is the font size, and with no font it is 0.
  return font_ ? font_->size : 0;
}

}  // namespace plat
