/*
 * Asks for a player's name in a pop-up. Each frame Interface applies backspaces and filters the
 * typed text through TypeText and isCharForbidden, and the name is upper-cased. OK adds the
 * trimmed name through the profiles pop-up; Cancel closes only when CanCancel holds. OnUpdate
 * blinks the caret, and OnDrawEnd draws the name centred on the panel.
 */
#include "profile/EnterName.h"

#include "app/AllScreens.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"

TEnterName::TEnterName() { Init(103, "EnterName", 1); }

void TEnterName::OnSetup() {
  Panel = CreateUIImage(LocalisedPath("/gfx/EnterName/AddNameWindow.png"), 279, 274, CenterPoint);
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/options/WindowOkButton.png"), 92, 174, Panel, 0.5f);
  ButtonCancel =
      CreateUILightButton(LocalisedPath("/gfx/EnterName/ButtonCancel.png"), 263, 174, Panel, 0.5f);
}

void TEnterName::OnShow() {
  Enter.clear();
  Switch = 1;
  // The caret starts shown for the first BlinkMs.
  Time = GameMilliSecs() + BlinkMs;
  // What was typed while no name was asked for is not part of it.
  plat::In().TakeTextInput();
  if (ButtonCancel) CanCancel() ? ButtonCancel->Enable() : ButtonCancel->Disable();
}

bool TEnterName::CanCancel() const { return CurrProfile != nullptr; }

bool TEnterName::isCharForbidden(uint32_t code) {
  // ASCII passes only the blank, "_", digits and letters; any other code up to 128 is refused.
  // Above that, codes below 0xA1, 0xAD and the listed invisible ranges are refused. So "é" (0xE9)
  // passes and "-" does not.
  if (code == ' ' || code == '_') return true;
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'))
    return true;
  if (code <= 128) return false;
  // Controls, and the marks that take no room (a no-break blank that trimming would not
  // see, soft hyphen, zero-width and direction marks, separators, the byte-order mark).
  if (code < 0xA1 || code == 0xAD) return false;
  if ((code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
      (code >= 0x205F && code <= 0x206F) || code == 0xFEFF || (code >= 0xFFF0 && code <= 0xFFFF))
    return false;
  return true;
}

void TEnterName::TypeText(const std::string& utf8) {
  // The length is counted in characters, not bytes, so MaxNameLength limits characters.
  size_t length = Utf8Length(Enter);
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t code = DecodeUtf8(utf8, i);
    // Once the name is full, the remaining characters are still decoded but dropped.
    if (!isCharForbidden(code) || length >= static_cast<size_t>(TProfiles::MaxNameLength)) continue;
    AppendUtf8(Enter, code);
    ++length;
  }
}

void TEnterName::AddNew() {
  if (Profiles) Profiles->AddNewProfile(Trim(Enter));
  GoHide();
}

void TEnterName::OnUpdate() {
  // Checked every frame, because a profile may appear or vanish while the pop-up is open.
  if (ButtonCancel) CanCancel() ? ButtonCancel->Enable() : ButtonCancel->Disable();
  const int now = GameMilliSecs();
  // The caret flips each time the clock passes Time, every BlinkMs.
  if (now > Time) {
    Time = now + BlinkMs;
    Switch = !Switch;
  }
}

void TEnterName::OnDrawEnd() {
  if (!Panel || !TxtWhite26) return;
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetColor(255, 255, 255);
  g.SetFont(TxtWhite26->Font);
  // The text is centred on Panel x+234, and the caret is drawn 2 px past its right end.
  const int half = g.TextWidth(Enter) / 2;
  const float centre = Panel->x + 234;
  TxtWhite26->DrawTextXY(Enter, centre - static_cast<float>(half), Panel->y + 84);
  if (Switch) {
    g.SetColor(255, 255, 255);
    g.SetAlpha(1);
    g.DrawRect(centre + static_cast<float>(half) + 2, Panel->y + 84, 2, 40);
  }
}

TUIObject* TEnterName::DefaultButton() { return ButtonOk; }

TUIObject* TEnterName::CancelButton() { return CanCancel() ? ButtonCancel : nullptr; }

void TEnterName::Interface() {
  plat::Input& in = plat::In();
  // The edit is applied once for each backspace hit counted this frame.
  for (int n = in.KeyHit(plat::KeyBackspace); n > 0; --n) Enter = CutChars(Enter, 0, 1);
  // A refused character is dropped alone: the text after it was typed too.
  TypeText(in.TakeTextInput());
  // The whole name is upper-cased each frame, after the new text is added.
  Enter = UpperCase(Enter);
  if (ButtonOk->isPressed) {
    AddNew();
  } else if (ButtonCancel->isPressed && CanCancel()) {
    GoHide();
  } else {
    return;
  }
  // Buttons are cleared only when OK or Cancel has acted.
  ClearButtons();
}
