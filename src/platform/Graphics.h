#pragma once
// The 2D drawing layer every screen draws through. Two backends implement it: the
// OpenGL one in sdl/ and the headless one in null/, which loads picture sizes and font
// metrics but draws nothing. Coordinates are logical units; the origin, scale and
// rotation apply to every draw call the way a classic immediate 2D API does.

#include <cstdint>
#include <memory>
#include <string>

namespace plat {

// Blend modes of the drawing layer.
enum class Blend {
  Mask,   // alpha-tested: pixels with alpha below one half are dropped
  Solid,  // no blending
  Alpha,  // ordinary alpha blending
  Light,  // additive
  Shade,  // multiply
};

// Image load flags. -1 passed where flags are asked for means ImgDefault.
enum ImageFlags : int {
  ImgNone = 0,
  ImgMasked = 1,     // images without alpha: pure black becomes transparent
  ImgFiltered = 2,   // linear filtering when scaled
  ImgMipmapped = 4,  // mipmaps for pictures drawn much smaller than they are
  ImgDefault = ImgMasked | ImgFiltered,
};

// A loaded picture, possibly cut into equal animation frames. Owned through
// shared pointers; the backend keeps what it needs to draw it (a texture) inside.
class Image {
 public:
  virtual ~Image() = default;
  int width = 0;   // of one frame
  int height = 0;  // of one frame
  int frames = 1;
  float handleX = 0;  // the point placed at the drawing position
  float handleY = 0;
  std::string path;          // where it came from, for messages
  bool placeholder = false;  // true when the file was missing or damaged
};
using ImageRef = std::shared_ptr<Image>;

// An image font rasterised from a TrueType file at one size.
class Font {
 public:
  virtual ~Font() = default;
  int size = 0;
  std::string path;
};
using FontRef = std::shared_ptr<Font>;

struct Color {
  int r = 255, g = 255, b = 255;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Clearing and the frame.
  virtual void SetClsColor(int r, int g, int b) = 0;
  virtual void Cls() = 0;
  // Presents the frame (vertical sync, else a sleep-based 60 Hz cap) and pumps events.
  virtual void Flip() = 0;

  // Logical canvas mapping (bit 1 = letterbox, bit 4 = whole-number scale).
  virtual void SetVirtualGraphics(int width, int height, int mode) = 0;
  // Offsets of the canvas inside the virtual resolution; the game adds them to
  // every origin it sets, and the mouse has them subtracted.
  virtual float CanvasOffsetX() const = 0;
  virtual float CanvasOffsetY() const = 0;
  // Window pixels per logical unit.
  virtual float VirtualScale() const = 0;

  // Drawing state.
  virtual void SetOrigin(float x, float y) = 0;
  virtual void GetOrigin(float& x, float& y) const = 0;
  virtual void SetViewport(int x, int y, int w, int h) = 0;
  virtual void SetColor(int r, int g, int b) = 0;
  virtual Color GetColor() const = 0;
  virtual void SetAlpha(float a) = 0;
  virtual float GetAlpha() const = 0;
  virtual void SetBlend(Blend b) = 0;
  virtual Blend GetBlend() const = 0;
  virtual void SetScale(float sx, float sy) = 0;
  virtual void GetScale(float& sx, float& sy) const = 0;
  virtual void SetRotation(float degrees) = 0;
  virtual float GetRotation() const = 0;

  // Images. A missing or damaged file gives one message naming it and a visible
  // placeholder image (never null), marked `placeholder`.
  virtual ImageRef LoadImage(const std::string& path, int flags = -1) = 0;
  // Cuts the picture into frames of frameW x frameH, row by row.
  virtual ImageRef LoadAnimImage(const std::string& path, int frameW, int frameH, int firstFrame,
                                 int frameCount, int flags = -1) = 0;
  // An image made from RGBA pixels in memory (row-major, 4 bytes a pixel).
  virtual ImageRef CreateImage(int width, int height, const uint8_t* rgba, int flags = -1) = 0;
  virtual void SetImageHandle(Image& img, float x, float y) = 0;
  virtual void MidHandleImage(Image& img) = 0;

  virtual void DrawImage(const Image& img, float x, float y, int frame = 0) = 0;
  // The whole frame stretched to w x h.
  virtual void DrawImageRect(const Image& img, float x, float y, float w, float h,
                             int frame = 0) = 0;
  // The source rectangle (sx, sy, sw, sh) of the frame drawn into (x, y, w, h),
  // with the handle (hx, hy) given in destination units.
  virtual void DrawSubImageRect(const Image& img, float x, float y, float w, float h, float sx,
                                float sy, float sw, float sh, float hx = 0, float hy = 0,
                                int frame = 0) = 0;
  virtual void DrawRect(float x, float y, float w, float h) = 0;
  virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;

  // Fonts and text (UTF-8).
  virtual FontRef LoadFont(const std::string& path, int size, bool smooth = true) = 0;
  virtual void SetFont(const FontRef& font) = 0;
  virtual FontRef GetFont() const = 0;
  virtual void DrawText(const std::string& text, float x, float y) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;

  // Writes what was drawn since the last Cls as a PNG of the window; false on failure.
  virtual bool Screenshot(const std::string& pngPath) = 0;
  // Draw calls issued for the last presented frame (for tests and benchmarks).
  virtual int DrawCallsLastFrame() const { return 0; }
  // Bytes of the textures alive now, mipmaps included (for benchmarks); 0 headless.
  virtual int64_t TextureBytes() const { return 0; }
};

}  // namespace plat
