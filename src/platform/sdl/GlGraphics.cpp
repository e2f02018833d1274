#include "platform/sdl/GlGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/FontFace.h"
#include "platform/ImageDecode.h"
#include "platform/StartupProfile.h"
#include "platform/sdl/SdlWindow.h"

namespace plat {

namespace {
// Pictures may outlive the context they were made in (the game keeps them in globals).
// Each context gets a number; a texture is deleted only in the context that made it.
int g_context = 0;  // the live context's number, 0 when none
int g_lastContext = 0;

// pixels are RGBA, or one alpha byte a pixel with format GL_ALPHA.
GLuint MakeTexture(int w, int h, const uint8_t* pixels, bool filtered, bool mipmapped,
                   GLenum format = GL_RGBA) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint mag = filtered ? GL_LINEAR : GL_NEAREST;
  GLint min = mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (mipmapped) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  return tex;
}

void DeleteTexture(GLuint tex, int context) {
  if (tex && context != 0 && context == g_context) glDeleteTextures(1, &tex);
}

// Bytes of the live textures of picture files, made images and glyph atlases (the white
// square is left out), mipmaps included.
int64_t g_textureBytes = 0;

int64_t TextureSize(int w, int h, bool mipmapped) {
  const int64_t base = static_cast<int64_t>(w) * h * 4;
  return mipmapped ? base + base / 3 : base;
}

constexpr int kAtlasSize = 512;
}  // namespace

// A texture with the size of the picture it holds. Images loaded from the same file with
// the same flags share one; the last image to let go of it deletes it.
class GlGraphics::GlTexture {
 public:
  GlTexture(int w, int h, const uint8_t* rgba, int flags)
      : tex(MakeTexture(w, h, rgba, (flags & ImgFiltered) != 0, (flags & ImgMipmapped) != 0)),
        width(w),
        height(h),
        bytes(TextureSize(w, h, (flags & ImgMipmapped) != 0)) {
    g_textureBytes += bytes;
  }
  ~GlTexture() {
    DeleteTexture(tex, context);
    g_textureBytes -= bytes;
  }
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  const GLuint tex;
  const int context = g_context;
  const int width, height;
  const int64_t bytes;
};

// Each load gets its own image (the handle and the frames are the holder's), over a
// texture that may be shared.
class GlGraphics::GlImage : public Image {
 public:
  std::shared_ptr<const GlTexture> texture;
  GLuint tex = 0;  // texture->tex, read on every draw
  std::vector<Frame> frameRects;
};

class GlGraphics::GlFont : public Font {
 public:
  struct Glyph {
    int page = -1;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
  };
  ~GlFont() override {
    for (GLuint p : pages) DeleteTexture(p, context);
    g_textureBytes -= static_cast<int64_t>(pages.size()) * kAtlasSize * kAtlasSize;
  }
  int context = g_context;
  std::unique_ptr<FontFace> face;
  std::vector<GLuint> pages;
  std::unordered_map<uint32_t, Glyph> glyphs;
  int penX = 0, penY = 0, rowH = 0;  // shelf packer of the last page

  // The glyph, rasterised into the atlas on first use. `flush` is called before the
  // atlas texture changes, so batched quads never see a half-updated page.
  const Glyph& Get(uint32_t cp, GlGraphics& gfx) {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    FontFace::Glyph bm;
    if (face && face->Render(cp, &bm)) {
      g.w = bm.width, g.h = bm.height, g.left = bm.left, g.top = bm.top, g.advance = bm.advance;
      if (g.w > 0 && g.h > 0 && g.w + 2 <= kAtlasSize && g.h + 2 <= kAtlasSize) {
        if (pages.empty() || penX + g.w + 1 > kAtlasSize) {
          penX = 1;
          penY += rowH + 1;
          rowH = 0;
        }
        if (pages.empty() || penY + g.h + 1 > kAtlasSize) {
          // Coverage only: modulated by the drawing colour, an alpha texture draws as a
          // white one would, in a quarter of the memory.
          std::vector<uint8_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
          gfx.FlushBatch();
          pages.push_back(MakeTexture(kAtlasSize, kAtlasSize, clear.data(), true, false, GL_ALPHA));
          g_textureBytes += static_cast<int64_t>(kAtlasSize) * kAtlasSize;
          penX = 1, penY = 1, rowH = 0;
        }
        gfx.FlushBatch();
        glBindTexture(GL_TEXTURE_2D, pages.back());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX, penY, g.w, g.h, GL_ALPHA, GL_UNSIGNED_BYTE,
                        bm.coverage.data());
        g.page = static_cast<int>(pages.size()) - 1;
        g.u0 = static_cast<float>(penX) / kAtlasSize;
        g.v0 = static_cast<float>(penY) / kAtlasSize;
        g.u1 = static_cast<float>(penX + g.w) / kAtlasSize;
        g.v1 = static_cast<float>(penY + g.h) / kAtlasSize;
        penX += g.w + 1;
        rowH = std::max(rowH, g.h);
      }
    }
    return glyphs.emplace(cp, g).first->second;
  }
};

GlGraphics::GlGraphics(SdlWindow* window) : window_(window) {
  g_context = ++g_lastContext;
  const uint8_t white[4 * 4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  white_ = MakeTexture(4, 4, white, false, false);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnable(GL_SCISSOR_TEST);
  batch_.reserve(6 * 4096);
  SetVirtualGraphics(window_->Width(), window_->Height(), 0);
}

GlGraphics::~GlGraphics() {
  DeleteTexture(white_, g_context);
  g_context = 0;
}

uint32_t GlGraphics::PackedColor() const {
  auto a = static_cast<uint32_t>(std::clamp(alpha_, 0.0f, 1.0f) * 255.0f + 0.5f);
  return static_cast<uint32_t>(color_.r) | static_cast<uint32_t>(color_.g) << 8 |
         static_cast<uint32_t>(color_.b) << 16 | a << 24;
}

void GlGraphics::SetColor(int r, int g, int b) {
  color_ = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

void GlGraphics::SetAlpha(float a) { alpha_ = a; }

void GlGraphics::SetRotation(float degrees) {
  rot_ = degrees;
  const double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  cos_ = static_cast<float>(std::cos(r));
  sin_ = static_cast<float>(std::sin(r));
}

void GlGraphics::SetClsColor(int r, int g, int b) {
  clsR_ = std::clamp(r, 0, 255), clsG_ = std::clamp(g, 0, 255), clsB_ = std::clamp(b, 0, 255);
}

void GlGraphics::Cls() {
  FlushBatch();
  if (map_.letterbox) {
    // The back buffer may hold anything after a swap; the bars must stay black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
  }
  glClearColor(clsR_ / 255.0f, clsG_ / 255.0f, clsB_ / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  drawnSinceFlip_ = true;
}

void GlGraphics::ApplyProjection() {
  glViewport(0, 0, window_->Width(), window_->Height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, map_.virtW, map_.virtH, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void GlGraphics::ApplyScissor() {
  const float s = map_.scale;
  int x0 = static_cast<int>(std::lround(vpX_ * s));
  int y0 = static_cast<int>(std::lround(vpY_ * s));
  int x1 = static_cast<int>(std::lround((vpX_ + vpW_) * s));
  int y1 = static_cast<int>(std::lround((vpY_ + vpH_) * s));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  glScissor(x0, window_->Height() - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void GlGraphics::SetViewport(int x, int y, int w, int h) {
  FlushBatch();
  vpX_ = static_cast<float>(x), vpY_ = static_cast<float>(y);
  vpW_ = static_cast<float>(w), vpH_ = static_cast<float>(h);
  ApplyScissor();
}

void GlGraphics::SetVirtualGraphics(int width, int height, int mode) {
  FlushBatch();
  map_ = ComputeVirtualMapping(window_->Width(), window_->Height(), width, height, mode);
  ApplyProjection();
  if (map_.letterbox) {
    // The bars outside the canvas are black; later clears touch only the canvas.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
  }
  vpX_ = map_.vpX, vpY_ = map_.vpY, vpW_ = map_.vpW, vpH_ = map_.vpH;
  ApplyScissor();
  ox_ = map_.offX, oy_ = map_.offY;
}

void GlGraphics::SetBlendState(Blend b) {
  if (glBlendSet_ && glBlend_ == b) return;
  glBlendSet_ = true;
  glBlend_ = b;
  switch (b) {
    case Blend::Mask:
      glDisable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case Blend::Solid:
      glDisable(GL_BLEND);
      glDisable(GL_ALPHA_TEST);
      break;
    // Fully transparent pixels change nothing in these two modes; dropping them
    // before the blend saves the software renderer the read and write of the target.
    case Blend::Alpha:
      glEnable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GREATER, 0.0f);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blend::Light:
      glEnable(GL_BLEND);
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GREATER, 0.0f);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case Blend::Shade:
      glEnable(GL_BLEND);
      glDisable(GL_ALPHA_TEST);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
  }
}

void GlGraphics::FlushBatch() {
  if (batch_.empty()) return;
  SetBlendState(batchBlend_);
  glBindTexture(GL_TEXTURE_2D, batchTex_);
  const auto* base = reinterpret_cast<const uint8_t*>(batch_.data());
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, x));
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, u));
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + offsetof(Vertex, rgba));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  ++drawCalls_;
  batch_.clear();
}

void GlGraphics::Quad(GLuint tex, float ax, float ay, float x0, float y0, float x1, float y1,
                      float u0, float v0, float u1, float v1) {
  if (!batch_.empty() && (tex != batchTex_ || blend_ != batchBlend_)) FlushBatch();
  batchTex_ = tex;
  batchBlend_ = blend_;
  drawnSinceFlip_ = true;
  const float px = ax + ox_, py = ay + oy_;
  const uint32_t c = PackedColor();
  auto at = [&](float lx, float ly, float u, float v) {
    lx *= sx_, ly *= sy_;
    return Vertex{px + lx * cos_ - ly * sin_, py + lx * sin_ + ly * cos_, u, v, c};
  };
  Vertex a = at(x0, y0, u0, v0), b = at(x1, y0, u1, v0), cc = at(x1, y1, u1, v1),
         d = at(x0, y1, u0, v1);
  batch_.push_back(a);
  batch_.push_back(b);
  batch_.push_back(cc);
  batch_.push_back(a);
  batch_.push_back(cc);
  batch_.push_back(d);
}

void GlGraphics::Flip() {
  FlushBatch();
  lastDrawCalls_ = drawCalls_;
  drawCalls_ = 0;
  window_->Swap();
  StartupFramePresented();
  drawnSinceFlip_ = false;
  window_->PollEvents();
}

std::shared_ptr<const GlGraphics::GlTexture> GlGraphics::Upload(const Pixels& px, int flags) {
  return std::make_shared<GlTexture>(px.width, px.height, px.rgba.data(), flags);
}

std::shared_ptr<const GlGraphics::GlTexture> GlGraphics::TextureOf(const std::string& path,
                                                                   int flags, int fallbackW,
                                                                   int fallbackH, bool* ok) {
  // The flags are part of the key: masking changes the pixels, filtering the texture.
  const std::string key = std::to_string(flags) + ":" + ResolvePath(path);
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    if (auto shared = it->second.lock()) {
      *ok = true;
      return shared;
    }
  }
  Pixels px;
  *ok = LoadPixels(path, (flags & ImgMasked) != 0, &px, fallbackW, fallbackH);
  auto t = Upload(px, flags);
  // A placeholder is not kept: the file may be there on the next try.
  if (*ok) {
    ForgetReleasedTextures();
    textures_[key] = t;
  }
  return t;
}

void GlGraphics::ForgetReleasedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
}

ImageRef GlGraphics::MakeImage(const std::string& path,
                               const std::shared_ptr<const GlTexture>& texture, bool placeholder,
                               int frameW, int frameH, int firstFrame, int frameCount) {
  auto img = std::make_shared<GlImage>();
  img->path = path;
  img->placeholder = placeholder;
  img->texture = texture;
  img->tex = texture->tex;
  const int texW = texture->width, texH = texture->height;
  if (frameW <= 0 || frameH <= 0 || placeholder) {
    // A placeholder stands in for every frame with the whole checker.
    img->width = frameW > 0 && placeholder ? frameW : texW;
    img->height = frameH > 0 && placeholder ? frameH : texH;
    img->frames = placeholder && frameCount > 0 ? frameCount : 1;
    img->frameRects.push_back({0, 0, 1, 1});
    return img;
  }
  img->width = frameW;
  img->height = frameH;
  const int cols = std::max(texW / frameW, 1);
  const int rows = std::max(texH / frameH, 1);
  if (frameCount <= 0) frameCount = cols * rows - firstFrame;
  for (int i = 0; i < frameCount; ++i) {
    int idx = firstFrame + i;
    int cx = idx % cols, cy = idx / cols;
    if (cy >= rows) break;
    img->frameRects.push_back({static_cast<float>(cx * frameW) / texW,
                               static_cast<float>(cy * frameH) / texH,
                               static_cast<float>((cx + 1) * frameW) / texW,
                               static_cast<float>((cy + 1) * frameH) / texH});
  }
  if (img->frameRects.empty()) img->frameRects.push_back({0, 0, 1, 1});
  img->frames = static_cast<int>(img->frameRects.size());
  return img;
}

ImageRef GlGraphics::LoadImage(const std::string& path, int flags) {
  if (flags < 0) flags = ImgDefault;
  bool ok = false;
  auto texture = TextureOf(path, flags, 64, 64, &ok);
  return MakeImage(path, texture, !ok, 0, 0, 0, 1);
}

ImageRef GlGraphics::LoadAnimImage(const std::string& path, int frameW, int frameH, int firstFrame,
                                   int frameCount, int flags) {
  if (flags < 0) flags = ImgDefault;
  bool ok = false;
  auto texture = TextureOf(path, flags, frameW, frameH, &ok);
  return MakeImage(path, texture, !ok, frameW, frameH, std::max(firstFrame, 0), frameCount);
}

ImageRef GlGraphics::CreateImage(int width, int height, const uint8_t* rgba, int flags) {
  if (flags < 0) flags = ImgDefault;
  if (width <= 0 || height <= 0 || !rgba) {
    return MakeImage("", Upload(MakePlaceholder(width, height), flags), false, 0, 0, 0, 1);
  }
  // Uploaded straight from the caller's pixels: no copy of them is kept.
  return MakeImage("", std::make_shared<GlTexture>(width, height, rgba, flags), false, 0, 0, 0, 1);
}

int64_t GlGraphics::TextureBytes() const { return g_textureBytes; }

void GlGraphics::SetImageHandle(Image& img, float x, float y) {
  img.handleX = x;
  img.handleY = y;
}

void GlGraphics::MidHandleImage(Image& img) {
  img.handleX = static_cast<float>(img.width / 2);
  img.handleY = static_cast<float>(img.height / 2);
}

const GlGraphics::Frame* GlGraphics::FrameOf(const Image& img, int frame, GLuint* tex) const {
  const auto* gi = dynamic_cast<const GlImage*>(&img);
  if (!gi || gi->frameRects.empty()) return nullptr;
  *tex = gi->tex;
  if (frame < 0 || frame >= static_cast<int>(gi->frameRects.size())) frame = 0;
  return &gi->frameRects[static_cast<size_t>(frame)];
}

void GlGraphics::DrawImage(const Image& img, float x, float y, int frame) {
  GLuint tex;
  const Frame* f = FrameOf(img, frame, &tex);
  if (!f) return;
  const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  Quad(tex, x, y, -img.handleX, -img.handleY, w - img.handleX, h - img.handleY, f->u0, f->v0, f->u1,
       f->v1);
}

void GlGraphics::DrawImageRect(const Image& img, float x, float y, float w, float h, int frame) {
  GLuint tex;
  const Frame* f = FrameOf(img, frame, &tex);
  if (!f || img.width <= 0 || img.height <= 0) return;
  // The handle stretches with the picture.
  const float hx = img.handleX * w / static_cast<float>(img.width);
  const float hy = img.handleY * h / static_cast<float>(img.height);
  Quad(tex, x, y, -hx, -hy, w - hx, h - hy, f->u0, f->v0, f->u1, f->v1);
}

void GlGraphics::DrawSubImageRect(const Image& img, float x, float y, float w, float h, float sx,
                                  float sy, float sw, float sh, float hx, float hy, int frame) {
  GLuint tex;
  const Frame* f = FrameOf(img, frame, &tex);
  if (!f || img.width <= 0 || img.height <= 0) return;
  const float fw = f->u1 - f->u0, fh = f->v1 - f->v0;
  const float iw = static_cast<float>(img.width), ih = static_cast<float>(img.height);
  Quad(tex, x, y, -hx, -hy, w - hx, h - hy, f->u0 + fw * sx / iw, f->v0 + fh * sy / ih,
       f->u0 + fw * (sx + sw) / iw, f->v0 + fh * (sy + sh) / ih);
}

void GlGraphics::DrawRect(float x, float y, float w, float h) {
  Quad(white_, x, y, 0, 0, w, h, 0.5f, 0.5f, 0.5f, 0.5f);
}

void GlGraphics::DrawLine(float x1, float y1, float x2, float y2) {
  // A one-unit-wide quad along the line, turned with the drawing rotation about its
  // start like everything else.
  const float dx = x2 - x1, dy = y2 - y1;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return;
  const float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
  // Build the quad directly in local space so scale and rotation apply.
  if (!batch_.empty() && (white_ != batchTex_ || blend_ != batchBlend_)) FlushBatch();
  batchTex_ = white_;
  batchBlend_ = blend_;
  drawnSinceFlip_ = true;
  // Half a unit in, so a line along whole coordinates covers that row or column of
  // pixels rather than half of two.
  const float px = x1 + ox_ + 0.5f, py = y1 + oy_ + 0.5f;
  const uint32_t c = PackedColor();
  auto at = [&](float lx, float ly) {
    lx *= sx_, ly *= sy_;
    return Vertex{px + lx * cos_ - ly * sin_, py + lx * sin_ + ly * cos_, 0.5f, 0.5f, c};
  };
  Vertex a = at(nx, ny), b = at(dx + nx, dy + ny), cc = at(dx - nx, dy - ny), d = at(-nx, -ny);
  batch_.insert(batch_.end(), {a, b, cc, a, cc, d});
}

FontRef GlGraphics::LoadFont(const std::string& path, int size, bool smooth) {
  auto f = std::make_shared<GlFont>();
  f->path = path;
  f->size = size;
  std::string why;
  f->face = FontFace::Open(path, size, smooth, &why);
  if (!f->face) std::fprintf(stderr, "Font %s: %s\n", path.c_str(), why.c_str());
  return f;
}

void GlGraphics::DrawText(const std::string& text, float x, float y) {
  auto* f = dynamic_cast<GlFont*>(font_.get());
  if (!f || !f->face) return;
  const float ascent = static_cast<float>(f->face->Ascent());
  float pen = 0;
  for (size_t i = 0; i < text.size();) {
    const GlFont::Glyph& g = f->Get(NextCodePoint(text, &i), *this);
    if (g.page >= 0) {
      const float gx = pen + static_cast<float>(g.left);
      const float gy = ascent - static_cast<float>(g.top);
      Quad(f->pages[static_cast<size_t>(g.page)], x, y, gx, gy, gx + static_cast<float>(g.w),
           gy + static_cast<float>(g.h), g.u0, g.v0, g.u1, g.v1);
    }
    pen += static_cast<float>(g.advance);
  }
}

int GlGraphics::TextWidth(const std::string& text) const {
  auto* f = dynamic_cast<GlFont*>(font_.get());
  return f && f->face ? f->face->TextWidth(text) : 0;
}

int GlGraphics::TextHeight(const std::string&) const {
  auto* f = dynamic_cast<GlFont*>(font_.get());
  if (f && f->face) return f->face->Height();
  return font_ ? font_->size : 0;
}

bool GlGraphics::Screenshot(const std::string& pngPath) {
  const int w = window_->Width(), h = window_->Height();
  if (w <= 0 || h <= 0) return false;
  FlushBatch();
  // Taken before the frame is presented, this is exactly what was drawn. After a
  // swap the back buffer still holds the last frame on the software renderers we run
  // screenshots on (their swap is a copy); reading the front buffer there gives black.
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  if (glGetError() != GL_NO_ERROR) return false;
  std::vector<uint8_t> flipped(px.size());
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    std::copy_n(&px[static_cast<size_t>(h - 1 - y) * row], row,
                &flipped[static_cast<size_t>(y) * row]);
  }
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  std::string error;
  if (!WritePng(pngPath, w, h, flipped.data(), &error)) {
    std::fprintf(stderr, "Screenshot %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace plat
