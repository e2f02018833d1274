/*
 * Holds one text and four style slots, one per widget state. Init wraps the text once per slot and
 * keeps the wrapped form and its height, and DrawState draws a stored form, falling back to slot 0
 * when a state has no font. The font and text setters rewrap at once, while the colour, outline
 * and shadow setters only edit the slot.
 */
#include "scene/UIText.h"

#include "data/BlockFile.h"
#include "data/TextUtil.h"

TUIText::TUIText() {
  // Every slot starts with its own style object, so the setters write into Class[i] without a null
  // check.
  for (auto& c : Class) c = std::make_shared<TTextClass>();
}

void TUIText::SetClass(const TTextClassRef& style, int i) {
  if (!style || i < 0 || i > 3) return;
  Class[static_cast<size_t>(i)] = style->Copy();
}

void TUIText::SetFont(const plat::FontRef& font, int i) {
  if (i < 0 || i > 3) return;
  Class[static_cast<size_t>(i)]->Font = font;
  Init();
}

void TUIText::SetCol(const TRGB& colour, int i) {
  if (i >= 0 && i <= 3) Class[static_cast<size_t>(i)]->Color = colour;
}

void TUIText::SetOutline(const TRGB& colour, int i) {
  if (i >= 0 && i <= 3) Class[static_cast<size_t>(i)]->Outline = colour;
}

void TUIText::SetShadow(const TDim& shadow, int i) {
  if (i >= 0 && i <= 3) Class[static_cast<size_t>(i)]->Shadow = shadow;
}

void TUIText::SetText(const std::string& s) {
  Text = s;
  Init();
}

void TUIText::Init() {
  for (size_t i = 0; i < 4; ++i) {
    // A state without a font has nothing to measure with: it falls back to state 0.
    TextMade[i] = Class[i]->Font != nullptr;
    if (!TextMade[i]) {
      TextObject[i] = TFormatedText{};
      TxtHeight[i] = 0;
      continue;
    }
    // Wrapped against width w with adh extra spacing between lines; TxtHeight keeps the result's
    // height for vertical centring.
    TextObject[i] = FormatText(Text, Class[i]->Font, w, adh);
    TxtHeight[i] = TextObject[i].CountHeight();
  }
}

void TUIText::DrawState(int state, bool centreVertically) {
  size_t s = static_cast<size_t>(state);
  // Example: state 2 with no font draws slot 0's text and style; if slot 0 has no font either,
  // nothing is drawn.
  if (!TextMade[s]) s = 0;
  if (!TextMade[s]) return;
  float dy = y;
  if (centreVertically)
    dy = y + static_cast<float>(h / 2) - static_cast<float>(TxtHeight[0]) * 0.5f;
  TextObject[s].DrawWithTextClass(static_cast<float>(TruncToInt(x)),
                                  static_cast<float>(TruncToInt(dy)), Class[s], Align);
}

void TUIText::OnDraw() {
  // A vAlign other than 0 or 1 draws nothing.
  if (vAlign == 0) {
    DrawState(0, false);
  } else if (vAlign == 1) {
    DrawState(0, true);
  }
}

void TUIText::LoadTypeData(const TBlockFileRef& block) {
  // A nonzero number in Line is looked up in the text root's table; otherwise, or without a text
  // root, Line is taken as the text itself.
  int n = TruncToInt(BlockFloat(block, "Line"));
  TAppObj* texts = FindTextRoot();
  if (n != 0 && texts) {
    Text = texts->GetTxt(n);
  } else {
    Text = BlockString(block, "Line");
  }
}

namespace {
TUIText* MakeText(const std::string& text, int x, int y, int w, int h, TAppObj* parent,
                  int spacing) {
  auto made = std::make_unique<TUIText>();
  made->adh = spacing;
  made->Text = text;
  made->SetXY(static_cast<float>(x), static_cast<float>(y));
  made->w = w;
  made->h = h;
  return AdoptNode(std::move(made), parent);
}

void Finish(TUIText* t, const std::optional<TRGB>& colour, const std::optional<TRGB>& outline,
            const std::optional<TDim>& shadow) {
  if (colour) t->SetCol(*colour, 0);
  if (outline) t->SetOutline(*outline, 0);
  if (shadow) t->SetShadow(*shadow, 0);
  // Needed even when nothing is set: MakeText and SetClass never wrap, so without this call no
  // state would be drawn.
  t->Init();
}
}  // namespace

TUIText* CreateUIText(const std::string& text, int x, int y, int w, int h, TAppObj* parent,
                      const TTextClassRef& style, const std::optional<TRGB>& colour,
                      const std::optional<TRGB>& outline, const std::optional<TDim>& shadow,
                      int spacing) {
  TUIText* t = MakeText(text, x, y, w, h, parent, spacing);
  if (style) t->SetClass(style, 0);
  Finish(t, colour, outline, shadow);
  return t;
}

TUIText* CreateUIText(const std::string& text, int x, int y, int w, int h, TAppObj* parent,
                      const plat::FontRef& font, const std::optional<TRGB>& colour,
                      const std::optional<TRGB>& outline, const std::optional<TDim>& shadow,
                      int spacing) {
  TUIText* t = MakeText(text, x, y, w, h, parent, spacing);
  if (font) t->SetFont(font, 0);
  Finish(t, colour, outline, shadow);
  return t;
}
