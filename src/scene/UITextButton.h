#pragma once
// A text that acts as a button: one style per state (at rest, under the pointer,
// pressed or held, deactivated).

#include "scene/UIText.h"

class TUITextButton : public TUIText {
 public:
  int CurrState = 0;  // 0 normal, 1 hovered, 2 pressed or held, 3 deactivated

  void OnDraw() override;
  void UpdateUI() override;
  void LoadTypeData(const TBlockFileRef&) override {}
};

// styles: four text styles, one per state.
TUITextButton* CreateUITextButton(const std::string& text, int x, int y, int w, int h,
                                  TAppObj* parent, const std::array<TTextClassRef, 4>& styles);
