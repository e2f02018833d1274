#pragma once
// A text style: a font, an optional drop shadow, an optional one-pixel outline and an
// optional main colour.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Dim.h"
#include "data/RGB.h"
#include "platform/Graphics.h"

class TTextClass {
 public:
  plat::FontRef Font;
  std::optional<TRGB> Color;    // without it the main text is not drawn
  std::optional<TRGB> Outline;  // colour and alpha of the outline
  std::optional<TDim> Shadow;   // x, y offset; w alpha factor; always black

  std::shared_ptr<TTextClass> Copy() const;
  // Shadow, outline and main text at (x, y), each with the saved alpha times its own.
  // The blend mode set for the shadow is left as it is.
  void DrawTextXY(const std::string& text, float x, float y) const;
  // One shared slot for the drawing layer's alpha and colour.
  static void PushData();
  static void PopData();
};

using TTextClassRef = std::shared_ptr<TTextClass>;

// n empty styles.
std::vector<TTextClassRef> CreateTextClasses(int n);
TTextClassRef CreateTextClass(const plat::FontRef& font, const std::optional<TRGB>& color,
                              const std::optional<TRGB>& outline = std::nullopt,
                              const std::optional<TDim>& shadow = std::nullopt);

// A font request: the file, the size, and the font once loaded.
class TMyFont {
 public:
  std::string url;
  int size = 0;
  plat::FontRef font;
  // Loads the font through the drawing layer (placeholders in url expanded).
  plat::FontRef Load();
};
