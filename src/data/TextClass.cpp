/*
 * Draws text in a style's layers and loads fonts through the drawing layer. DrawTextXY saves the
 * current alpha and colour into one file-wide slot, then draws the shadow, the four-way outline
 * and the main text in that order, restoring the slot after each layer. The caller's colour and
 * alpha are back in force afterwards, while the font and blend mode set here stay.
 */
#include "data/TextClass.h"

#include "data/DataPaths.h"
#include "platform/Platform.h"

namespace {

// The single slot PushData fills; any later PushData, including the one inside DrawTextXY,
// replaces what an earlier call saved.
float gSavedAlpha = 1.0f;
plat::Color gSavedColor;

}  // namespace

void TTextClass::PushData() {
  gSavedAlpha = plat::Gfx().GetAlpha();
  gSavedColor = plat::Gfx().GetColor();
}

void TTextClass::PopData() {
  plat::Gfx().SetAlpha(gSavedAlpha);
  plat::Gfx().SetColor(gSavedColor.r, gSavedColor.g, gSavedColor.b);
}

std::shared_ptr<TTextClass> TTextClass::Copy() const { return std::make_shared<TTextClass>(*this); }

void TTextClass::DrawTextXY(const std::string& text, float x, float y) const {
  plat::Graphics& g = plat::Gfx();
  PushData();
  // Every layer's alpha is this saved value times its own: a saved alpha of 0.5 and a shadow w of
  // 0.6 draw the shadow at 0.3.
  const float alpha = gSavedAlpha;
  if (Font) g.SetFont(Font);
  if (Shadow) {
    g.SetAlpha(Shadow->w * alpha);
    g.SetColor(0, 0, 0);
    g.SetBlend(plat::Blend::Alpha);
    g.DrawText(text, x + Shadow->x, y + Shadow->y);
    PopData();
  }
  if (Outline) {
    g.SetAlpha(Outline->a * alpha);
    g.SetColor(Outline->r, Outline->g, Outline->b);
    g.DrawText(text, x - 1, y - 1);
    g.DrawText(text, x + 1, y - 1);
    g.DrawText(text, x - 1, y + 1);
    g.DrawText(text, x + 1, y + 1);
    PopData();
  }
  if (Color) {
    g.SetColor(Color->r, Color->g, Color->b);
    g.SetAlpha(alpha * Color->a);
    g.DrawText(text, x, y);
  }
  PopData();
}

std::vector<TTextClassRef> CreateTextClasses(int n) {
  std::vector<TTextClassRef> out;
  for (int i = 0; i < n; ++i) out.push_back(std::make_shared<TTextClass>());
  return out;
}

TTextClassRef CreateTextClass(const plat::FontRef& font, const std::optional<TRGB>& color,
                              const std::optional<TRGB>& outline,
                              const std::optional<TDim>& shadow) {
  auto t = std::make_shared<TTextClass>();
  t->Font = font;
  t->Color = color;
  t->Outline = outline;
  t->Shadow = shadow;
  return t;
}

plat::FontRef TMyFont::Load() {
  font = plat::Gfx().LoadFont(ExpandPath(url), size);
  return font;
}
