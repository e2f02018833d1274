#pragma once
// The headless drawing layer: keeps the drawing state so that code reading it back
// behaves as with a window, knows picture sizes and font metrics, draws nothing.

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Window.h"

namespace plat {

class NullGraphics : public Graphics {
 public:
  void SetClsColor(int, int, int) override {}
  void Cls() override { drawCalls_ = 0; }
  void Flip() override;
  void SetVirtualGraphics(int width, int height, int mode) override;
  float CanvasOffsetX() const override { return offX_; }
  float CanvasOffsetY() const override { return offY_; }
  float VirtualScale() const override { return scale_; }

  void SetOrigin(float x, float y) override { ox_ = x, oy_ = y; }
  void GetOrigin(float& x, float& y) const override { x = ox_, y = oy_; }
  void SetViewport(int x, int y, int w, int h) override {
    vpX = static_cast<float>(x), vpY = static_cast<float>(y);
    vpW = static_cast<float>(w), vpH = static_cast<float>(h);
  }
  void SetColor(int r, int g, int b) override { color_ = {r, g, b}; }
  Color GetColor() const override { return color_; }
  void SetAlpha(float a) override { alpha_ = a; }
  float GetAlpha() const override { return alpha_; }
  void SetBlend(Blend b) override { blend_ = b; }
  Blend GetBlend() const override { return blend_; }
  void SetScale(float sx, float sy) override { sx_ = sx, sy_ = sy; }
  void GetScale(float& sx, float& sy) const override { sx = sx_, sy = sy_; }
  void SetRotation(float d) override { rot_ = d; }
  float GetRotation() const override { return rot_; }

  ImageRef LoadImage(const std::string& path, int flags) override;
  ImageRef LoadAnimImage(const std::string& path, int frameW, int frameH, int firstFrame,
                         int frameCount, int flags) override;
  ImageRef CreateImage(int width, int height, const uint8_t* rgba, int flags) override;
  void SetImageHandle(Image& img, float x, float y) override;
  void MidHandleImage(Image& img) override;
  // Nothing is drawn; the calls are only counted.
  void DrawImage(const Image&, float, float, int) override { ++drawCalls_; }
  void DrawImageRect(const Image&, float, float, float, float, int) override { ++drawCalls_; }
  void DrawSubImageRect(const Image&, float, float, float, float, float, float, float, float, float,
                        float, int) override {
    ++drawCalls_;
  }
  void DrawRect(float, float, float, float) override { ++drawCalls_; }
  void DrawLine(float, float, float, float) override { ++drawCalls_; }

  FontRef LoadFont(const std::string& path, int size, bool smooth) override;
  void SetFont(const FontRef& font) override { font_ = font; }
  FontRef GetFont() const override { return font_; }
  void DrawText(const std::string&, float, float) override {}
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  bool Screenshot(const std::string&) override { return false; }
  int DrawCallsLastFrame() const override { return lastDrawCalls_; }
  // The viewport last set, in logical units.
  float vpX = 0, vpY = 0, vpW = kCanvasW, vpH = kCanvasH;

  // Set by the backend that owns the virtual clock: each Flip advances it one frame.
  class VirtualClock* frameClock = nullptr;
  // The window whose size the canvas is mapped onto (the canvas size when none).
  const Window* window = nullptr;
  int windowW = kCanvasW, windowH = kCanvasH;

 private:
  float offX_ = 0, offY_ = 0, scale_ = 1;
  float ox_ = 0, oy_ = 0;
  Color color_;
  float alpha_ = 1;
  Blend blend_ = Blend::Alpha;
  float sx_ = 1, sy_ = 1, rot_ = 0;
  FontRef font_;
  int drawCalls_ = 0, lastDrawCalls_ = 0;
};

}  // namespace plat
