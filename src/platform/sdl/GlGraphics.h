#pragma once
// The OpenGL 2.1 drawing layer. Every sprite, rectangle, line and glyph becomes two
// triangles in one client-side vertex array; the array is drawn only when the texture
// or the blend state changes, so a frame of sprites from a few pictures costs a few
// draw calls.

#include <SDL_opengl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"

namespace plat {

class SdlWindow;

class GlGraphics final : public Graphics {
 public:
  explicit GlGraphics(SdlWindow* window);
  ~GlGraphics() override;

  void SetClsColor(int r, int g, int b) override;
  void Cls() override;
  void Flip() override;
  void SetVirtualGraphics(int width, int height, int mode) override;
  float CanvasOffsetX() const override { return map_.offX; }
  float CanvasOffsetY() const override { return map_.offY; }
  float VirtualScale() const override { return map_.scale; }

  void SetOrigin(float x, float y) override { ox_ = x, oy_ = y; }
  void GetOrigin(float& x, float& y) const override { x = ox_, y = oy_; }
  void SetViewport(int x, int y, int w, int h) override;
  void SetColor(int r, int g, int b) override;
  Color GetColor() const override { return color_; }
  void SetAlpha(float a) override;
  float GetAlpha() const override { return alpha_; }
  void SetBlend(Blend b) override { blend_ = b; }
  Blend GetBlend() const override { return blend_; }
  void SetScale(float sx, float sy) override { sx_ = sx, sy_ = sy; }
  void GetScale(float& sx, float& sy) const override { sx = sx_, sy = sy_; }
  void SetRotation(float degrees) override;
  float GetRotation() const override { return rot_; }

  ImageRef LoadImage(const std::string& path, int flags) override;
  ImageRef LoadAnimImage(const std::string& path, int frameW, int frameH, int firstFrame,
                         int frameCount, int flags) override;
  ImageRef CreateImage(int width, int height, const uint8_t* rgba, int flags) override;
  void SetImageHandle(Image& img, float x, float y) override;
  void MidHandleImage(Image& img) override;
  void DrawImage(const Image& img, float x, float y, int frame) override;
  void DrawImageRect(const Image& img, float x, float y, float w, float h, int frame) override;
  void DrawSubImageRect(const Image& img, float x, float y, float w, float h, float sx, float sy,
                        float sw, float sh, float hx, float hy, int frame) override;
  void DrawRect(float x, float y, float w, float h) override;
  void DrawLine(float x1, float y1, float x2, float y2) override;

  FontRef LoadFont(const std::string& path, int size, bool smooth) override;
  void SetFont(const FontRef& font) override { font_ = font; }
  FontRef GetFont() const override { return font_; }
  void DrawText(const std::string& text, float x, float y) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

  bool Screenshot(const std::string& pngPath) override;
  int DrawCallsLastFrame() const override { return lastDrawCalls_; }
  int64_t TextureBytes() const override;

  // Draws what is batched; the next state change or Flip does it anyway.
  void FlushBatch();

 private:
  struct Vertex {
    float x, y, u, v;
    uint32_t rgba;
  };
  struct Frame {
    float u0, v0, u1, v1;
  };
  class GlImage;
  class GlFont;

  class GlTexture;

  std::shared_ptr<const GlTexture> Upload(const struct Pixels& px, int flags);
  // The texture of a picture file, shared while any image of it lives; *ok false for a
  // placeholder (missing or damaged file).
  std::shared_ptr<const GlTexture> TextureOf(const std::string& path, int flags, int fallbackW,
                                             int fallbackH, bool* ok);
  void ForgetReleasedTextures();
  ImageRef MakeImage(const std::string& path, const std::shared_ptr<const GlTexture>& texture,
                     bool placeholder, int frameW, int frameH, int firstFrame, int frameCount);
  const Frame* FrameOf(const Image& img, int frame, GLuint* tex) const;
  // One quad: corners given relative to the anchor, before scale and rotation.
  void Quad(GLuint tex, float ax, float ay, float x0, float y0, float x1, float y1, float u0,
            float v0, float u1, float v1);
  void ApplyScissor();
  void ApplyProjection();
  void SetBlendState(Blend b);
  uint32_t PackedColor() const;

  SdlWindow* window_;
  VirtualMapping map_;
  float vpX_ = 0, vpY_ = 0, vpW_ = 0, vpH_ = 0;
  float ox_ = 0, oy_ = 0;
  Color color_;
  float alpha_ = 1;
  Blend blend_ = Blend::Alpha;
  float sx_ = 1, sy_ = 1, rot_ = 0, cos_ = 1, sin_ = 0;
  int clsR_ = 0, clsG_ = 0, clsB_ = 0;
  FontRef font_;

  // Textures of picture files by flags and resolved path; an entry lapses when the
  // last image of it goes.
  std::unordered_map<std::string, std::weak_ptr<const GlTexture>> textures_;

  std::vector<Vertex> batch_;
  GLuint batchTex_ = 0;
  Blend batchBlend_ = Blend::Alpha;
  Blend glBlend_ = Blend::Alpha;
  bool glBlendSet_ = false;
  GLuint white_ = 0;
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  bool drawnSinceFlip_ = false;
};

}  // namespace plat
