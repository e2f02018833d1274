/*
 * Picks one of four states from the mouse flags on each update and draws the text in that state's
 * style, centred vertically.
 */
#include "scene/UITextButton.h"

void TUITextButton::UpdateUI() {
  if (!isActivated) {
    // Deactivation outranks any mouse state, and a press or hold outranks hover.
    CurrState = 3;
  } else if (isPressed || isHolded) {
    CurrState = 2;
  } else if (isOver) {
    CurrState = 1;
  } else {
    CurrState = 0;
  }
}

void TUITextButton::OnDraw() { DrawState(CurrState, true); }

TUITextButton* CreateUITextButton(const std::string& text, int x, int y, int w, int h,
                                  TAppObj* parent, const std::array<TTextClassRef, 4>& styles) {
  auto made = std::make_unique<TUITextButton>();
  made->SetXY(static_cast<float>(x), static_cast<float>(y));
  made->Text = text;
  made->w = w;
  made->h = h;
  made->SetAlign(1);
  TUITextButton* b = AdoptNode(std::move(made), parent);
  for (size_t i = 0; i < 4; ++i) b->SetClass(styles[i], static_cast<int>(i));
  // Runs after all four styles are set, because SetClass does not rewrap the text.
  b->Init();
  b->isAvailableForClicking = 1;
  return b;
}
