/*
 * Word-wraps a string into lines that fit a pixel width and draws those lines top to bottom,
 * OneHeight apart. Measuring first sets scale 1 and the text's font, so the widths match what
 * drawing later uses. A module-wide current text style, set by DrawWithTextClass or
 * SetCurrentTextClass, decides whether Draw goes through that style or through the drawing layer's
 * own text call. A style set once therefore keeps applying to every later Draw.
 */
#include "data/FormatedText.h"

#include "platform/Platform.h"

namespace {

TTextClassRef gCurrentStyle;

void DrawLine(const std::string& text, float x, float y) {
  if (gCurrentStyle)
    gCurrentStyle->DrawTextXY(text, x, y);
  else
    plat::Gfx().DrawText(text, x, y);
}

void SetFontIf(const plat::FontRef& f) {
  if (f) plat::Gfx().SetFont(f);
}

}  // namespace

TTextClassRef CurrentTextClass() { return gCurrentStyle; }
void SetCurrentTextClass(const TTextClassRef& style) { gCurrentStyle = style; }

TFormatedText FormatText(const std::string& text, const plat::FontRef& font, int width,
                         int spacing) {
  TFormatedText ft;
  ft.font = font;
  // Splitting at every single space keeps empty words for runs of spaces, so "a  b" gives "a", "",
  // "b", and rejoining the words keeps the double space.
  std::vector<std::string> words;
  size_t from = 0;
  for (;;) {
    size_t sp = text.find(' ', from);
    if (sp == std::string::npos) {
      words.push_back(text.substr(from));
      break;
    }
    words.push_back(text.substr(from, sp - from));
    from = sp + 1;
  }
  // Only a trailing empty word is dropped. Empty text ends with no words and is kept as one empty
  // line, with OneHeight, Width and Height left at 0.
  if (words.back().empty()) words.pop_back();
  if (words.empty()) {
    ft.texts.push_back(text);
    ft.lines = 1;
    return ft;
  }
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  SetFontIf(font);
  // The line height is measured on the whole unwrapped text, not on each line.
  ft.OneHeight = spacing + g.TextHeight(text);
  ft.Width = width;
  std::string line = words[0];
  for (size_t i = 1; i < words.size(); ++i) {
    std::string longer = line + " " + words[i];
    // The first word of each line is never measured, so a word wider than Width still gets a line
    // of its own.
    if (g.TextWidth(longer) > ft.Width) {
      ft.texts.push_back(line);
      line = words[i];
    } else {
      line = std::move(longer);
    }
  }
  ft.texts.push_back(line);
  ft.lines = static_cast<int>(ft.texts.size());
  ft.CountHeight();
  return ft;
}

int TFormatedText::CountHeight() {
  Height = lines * OneHeight;
  return Height;
}

void TFormatedText::Draw(float x, float y, bool centred) {
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  g.SetRotation(0);
  SetFontIf(font);
  for (const auto& line : texts) {
    float lx = x;
    // Both halves are integer divisions: Width 101 and a 40-pixel line give an offset of 50 - 20 =
    // 30.
    if (centred) lx = x + static_cast<float>(Width / 2 - g.TextWidth(line) / 2);
    DrawLine(line, lx, y);
    y += static_cast<float>(OneHeight);
  }
}

void TFormatedText::DrawOutLined(float x, float y, int r, int gr, int b) {
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  g.SetRotation(0);
  SetFontIf(font);
  g.SetColor(0, 0, 0);
  // pomY keeps the starting y so that the coloured pass starts again at the first line.
  pomY = static_cast<int>(y);
  for (const auto& line : texts) {
    g.DrawText(line, x - 1, y - 1);
    g.DrawText(line, x - 1, y + 1);
    g.DrawText(line, x + 1, y - 1);
    g.DrawText(line, x + 1, y + 1);
    y += static_cast<float>(OneHeight);
  }
  y = static_cast<float>(pomY);
  g.SetColor(r, gr, b);
  for (const auto& line : texts) {
    g.DrawText(line, x, y);
    y += static_cast<float>(OneHeight);
  }
}

void TFormatedText::DrawWithTextClass(float x, float y, const TTextClassRef& style, int align) {
  // The style becomes current even when it is null; nothing is drawn here then, and later Draw
  // calls fall back to the drawing layer's own text.
  gCurrentStyle = style;
  if (!style) return;
  plat::Graphics& g = plat::Gfx();
  for (const auto& line : texts) {
    SetFontIf(style->Font);
    int tw = g.TextWidth(line);
    float lx;
    switch (align) {
      case 0:
        lx = x;
        break;
      case 1:
        // Half of Width is taken as a float but half the text width as an integer: Width 100 and
        // text width 41 give x + 50 - 20.
        lx = x + static_cast<float>(Width) * 0.5f - static_cast<float>(tw / 2);
        break;
      case 2:
        lx = x + static_cast<float>(Width - tw);
        break;
      default:
        return;
    }
    style->DrawTextXY(line, lx, y);
    y += static_cast<float>(OneHeight);
  }
}
