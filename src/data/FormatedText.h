#pragma once
// A string word-wrapped to a pixel width in one font, ready to draw.

#include <memory>
#include <string>
#include <vector>

#include "data/TextClass.h"
#include "platform/Graphics.h"

class TFormatedText {
 public:
  std::vector<std::string> texts;
  plat::FontRef font;
  int lines = 0;
  int OneHeight = 0;  // spacing + the font's text height
  int Width = 0;      // wrapping width
  int Height = 0;     // lines x OneHeight
  int pomY = 0;

  // Makes style the current text style, then draws each line aligned left (0), centred
  // (1) or right (2) in Width; other aligns draw nothing.
  void DrawWithTextClass(float x, float y, const TTextClassRef& style, int align);
  // Lines with the current text style, or the drawing layer's own text call when there
  // is none; centred in Width when asked.
  void Draw(float x, float y, bool centred = false);
  // Black at the four diagonal neighbours, then the colour on top.
  void DrawOutLined(float x, float y, int r, int g, int b);
  int CountHeight();
};

// Wraps text at single spaces to width pixels in font, lines spacing pixels apart.
TFormatedText FormatText(const std::string& text, const plat::FontRef& font, int width,
                         int spacing = 0);

// The style formatted text is drawn with (set by DrawWithTextClass); null for none.
TTextClassRef CurrentTextClass();
void SetCurrentTextClass(const TTextClassRef& style);
