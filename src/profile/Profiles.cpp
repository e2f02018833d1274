// The profiles pop-up's window: the list of names with the bar behind the current one,
// New (through the name entry), Delete (after a question) and OK.

#include "profile/Profiles.h"

#include "app/AllScreens.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "platform/Platform.h"
#include "profile/EnterName.h"
#include "profile/Profile.h"
#include "profile/YesOrNo.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"

TProfiles::TProfiles() { Init(102, "Profiles", 1); }

void TProfiles::OnSetup() {
  // The panel is placed from CenterPoint, and every button and image after it is positioned
  // relative to the panel.
  Panel = CreateUIImage(LocalisedPath("/gfx/Profiles/Window.png"), 278, 193, CenterPoint);
  ButtonNew =
      CreateUILightButton(LocalisedPath("/gfx/Profiles/NewButton.png"), 52, 341, Panel, 0.5f);
  // Each live button has a greyed image at the same spot; UpdateButtons keeps exactly one of each
  // pair enabled.
  ButtonNewDisabled = CreateUIImage(LocalisedPath("/gfx/Profiles/NewButton0.png"), 52, 341, Panel);
  ButtonDelete =
      CreateUILightButton(LocalisedPath("/gfx/Profiles/DeleteButton.png"), 161, 341, Panel, 0.5f);
  ButtonDeleteDisabled =
      CreateUIImage(LocalisedPath("/gfx/Profiles/DeleteButton0.png"), 161, 341, Panel);
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/Options/WindowOKButton.png"), 281, 338, Panel, 0.5f);
  PickedImage = LoadWidgetImage(BaseDir + "gfx/gui/Profiles/NameListSelection.png",
                                plat::ImgDefault | plat::ImgMipmapped);
  // The handle makes the bar draw 36 pixels left of and 14 pixels above each row's corner.
  if (PickedImage) plat::Gfx().SetImageHandle(*PickedImage, 36, 14);
  // Sets the buttons before the first show, while the profiles list may still be empty.
  UpdateButtons();
}

void TProfiles::OnShow() {
  // Clears hover so a row from the last visit is not drawn gold before the pointer moves.
  OverProfile = nullptr;
  UpdateButtons();
}

int TProfiles::RowAt(float px, float py) const {
  if (!Panel) return -1;
  const float left = Panel->x + ListX, top = Panel->y + ListY;
  // Worked example: with the panel at (200, 100) the list starts at (286, 176). A point at y 260
  // gives (260 − 176) / 40 = 2.1, so row 2, but only if three or more profiles are listed.
  if (px < left || px >= left + RowW || py < top) return -1;
  const int row = static_cast<int>((py - top) / RowH);
  return row < static_cast<int>(ProfilesList.size()) ? row : -1;
}

void TProfiles::UpdateButtons() {
  if (!ButtonNew) return;
  const size_t n = ProfilesList.size();
  auto pick = [](TAppObj* live, TAppObj* grey, bool usable) {
    if (usable) {
      live->Enable();
      grey->Disable();
    } else {
      live->Disable();
      grey->Enable();
    }
  };
  // New stays usable while fewer than six profiles exist; Delete only when at least two exist, the
  // same rule DeleteCurrProfile keeps.
  pick(ButtonNew, ButtonNewDisabled, n < static_cast<size_t>(MaxProfiles));
  pick(ButtonDelete, ButtonDeleteDisabled, n > 1);
}

void TProfiles::UpdateProfiles() {
  const int row = RowAt(Mouse.x, Mouse.y);
  OverProfile = row >= 0 ? ProfilesList[static_cast<size_t>(row)].get() : nullptr;
  // While the window slides the rows are not where they are drawn at rest.
  if (OverProfile && !isLocked && Mouse.leftPressed > 0) SetCurrProfile(OverProfile);
}

void TProfiles::OnUpdate() {
  // Runs every frame because the name entry or a deletion can change the list while this window is
  // open.
  UpdateButtons();
  UpdateProfiles();
}

void TProfiles::OnDrawEnd() {
  if (!Panel) return;
  auto& g = plat::Gfx();
  const float left = Panel->x + ListX, top = Panel->y + ListY;
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetRotation(0);
  for (size_t k = 0; k < ProfilesList.size(); ++k) {
    const TProfile* p = ProfilesList[k].get();
    const float rowY = top + static_cast<float>(RowH * static_cast<int>(k));
    // The bar is drawn before the name so the text sits on top of it.
    if (p == CurrProfile && PickedImage) g.DrawImage(*PickedImage, left, rowY);
    const TTextClassRef& style = p == OverProfile ? TxtGold32 : TxtWhite32;
    if (!style) continue;
    g.SetFont(style->Font);
    const int width = g.TextWidth(p->Name);
    // Centring example: a 121-pixel-wide name gives width / 2 = 60, so it starts at left + 150 −
    // 60.
    style->DrawTextXY(p->Name, left + RowW / 2 - static_cast<float>(width / 2), rowY);
  }
}

void TProfiles::Interface() {
  // Only one action is handled per call, in the order New, Delete, OK.
  if (ButtonNew->isEnabled && ButtonNew->isPressed) {
    if (EnterName) EnterName->GoShow();
  } else if (ButtonDelete->isEnabled && ButtonDelete->isPressed) {
    // The deletion runs only after a yes answer, once the question window has gone.
    AskQuestion(
        GetTxt(1), [this] { DeleteCurrProfile(); }, nullptr);
  } else if (ButtonOk->isPressed) {
    GoHide();
  } else {
    return;
  }
  // Presses are cleared only after an action, so a held press does not act again next frame.
  ClearButtons();
}

TUIObject* TProfiles::DefaultButton() { return ButtonOk; }

TUIObject* TProfiles::CancelButton() { return ButtonOk; }
