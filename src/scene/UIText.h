#pragma once
// A text widget: styled, word-wrapped text with one style per state. Text is wrapped
// only when it or its font changes, never per frame.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/FormatedText.h"
#include "data/TextClass.h"
#include "scene/UIObject.h"

class TUIText : public TUIObject {
 public:
  TUIText();

  std::array<TTextClassRef, 4> Class;
  std::array<TFormatedText, 4> TextObject;
  std::array<bool, 4> TextMade{};  // whether Init wrapped that state's text
  std::string Text;
  std::array<int, 4> TxtHeight{};
  int Align = 0;   // 0 left, 1 centred, 2 right within w
  int vAlign = 1;  // 0 top, 1 centred within h
  int adh = 0;     // extra spacing between lines

  virtual void SetClass(const TTextClassRef& style, int i);
  virtual void SetFont(const plat::FontRef& font, int i);
  virtual void SetCol(const TRGB& colour, int i);
  virtual void SetOutline(const TRGB& colour, int i);
  virtual void SetShadow(const TDim& shadow, int i);
  virtual void SetText(const std::string& s);
  virtual void SetAlign(int a) { Align = a; }

  void Init() override;
  void OnDraw() override;
  void LoadTypeData(const TBlockFileRef& block) override;

 protected:
  void DrawState(int state, bool centreVertically);
};

TUIText* CreateUIText(const std::string& text, int x, int y, int w, int h, TAppObj* parent,
                      const TTextClassRef& style, const std::optional<TRGB>& colour = std::nullopt,
                      const std::optional<TRGB>& outline = std::nullopt,
                      const std::optional<TDim>& shadow = std::nullopt, int spacing = 0);
TUIText* CreateUIText(const std::string& text, int x, int y, int w, int h, TAppObj* parent,
                      const plat::FontRef& font, const std::optional<TRGB>& colour = std::nullopt,
                      const std::optional<TRGB>& outline = std::nullopt,
                      const std::optional<TDim>& shadow = std::nullopt, int spacing = 0);
