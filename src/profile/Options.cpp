/*
 * Builds and runs the options pop-up. OnSetup lays out the panel, the OK and credits buttons, four
 * on/off switches made of two stacked buttons each, the volume minus and plus buttons, and two
 * fill bars over their backgrounds. OnShow and OnUpdate then bring the switches and bars back in
 * line with the settings. Interface handles at most one press per call: it changes a setting,
 * applies it and clears the buttons. OK, Return or Escape save the settings and hide the pop-up,
 * while the credits button leaves for the credits screen.
 */
#include "profile/Options.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AllScreens.h"
#include "app/AppSound.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "data/Log.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "profile/Credits.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

TOptions::TOptions() { Init(101, "Options", 1); }

float StepVolume(float volume, int tenths) {
  // Rounds to a whole tenth before stepping, so a stray value settles on the grid: 0.34 becomes 3,
  // then +1 gives 4, which is 0.4. At 1.0, +1 gives 11, which is clamped to 10, so the result
  // stays 1.0. Values outside 0..1 are clamped first.
  int now = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 10.0f));
  return static_cast<float>(std::clamp(now + tenths, 0, 10)) / 10.0f;
}

namespace {

// Index 0 is the "off" picture and index 1 the "on" picture, both at the same spot; ShowSwitch
// decides which of the two is live.
std::array<TUILightButton*, 2> SwitchPair(int x, int y, TAppObj* parent) {
  return {CreateUILightButton(BaseDir + "gfx/GUI/options/off.png", x, y, parent, 0.5f),
          CreateUILightButton(BaseDir + "gfx/GUI/options/on.png", x, y, parent, 0.5f)};
}

// Any nonzero setting counts as on. If either button of the pair is missing, neither is touched.
void ShowSwitch(const std::array<TUILightButton*, 2>& pair, int on) {
  if (!pair[0] || !pair[1]) return;
  if (on) {
    pair[0]->Disable();
    pair[1]->Enable();
  } else {
    pair[1]->Disable();
    pair[0]->Enable();
  }
}

// Only the enabled button of a pair counts. The disabled twin at the same spot therefore cannot
// trigger a second flip.
bool SwitchPressed(const std::array<TUILightButton*, 2>& pair) {
  for (TUILightButton* b : pair) {
    if (b && b->isEnabled && b->isPressed) return true;
  }
  return false;
}

bool Pressed(const TUILightButton* b) { return b && b->isPressed; }

// The shown part of the bar is the image's width scaled by the volume, at full height: a 200-wide
// bar at 0.4 gets w = 80. Without an image there is nothing to scale.
void ShowFill(TUIImage* bar, float volume) {
  if (!bar || !bar->obj) return;
  float w = static_cast<float>(bar->obj->width) * std::clamp(volume, 0.0f, 1.0f);
  float h = static_cast<float>(bar->obj->height);
  bar->SetRect(w, h, 0, 0, w, h);
}

}  // namespace

void TOptions::OnSetup() {
  Panel = CreateUIImage(LocalisedPath("/gfx/options/optionsWindow.png"), 290, 253, CenterPoint);
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/options/WindowOkButton.png"), 251, 198, Panel, 0.5f);
  ButtonCredits =
      CreateUILightButton(LocalisedPath("/gfx/options/CreditsButton.png"), 85, 198, Panel, 0.5f);
  ButtonSFX = SwitchPair(40, 64, Panel);
  ButtonMusic = SwitchPair(40, 110, Panel);
  ButtonFullScreen = SwitchPair(40, 152, Panel);
  ButtonTutorial = SwitchPair(210, 152, Panel);
  const std::string minus = BaseDir + "gfx/gui/options/VolumeMinusButton0.png";
  const std::string plus = BaseDir + "gfx/gui/options/VolumePlusButton0.png";
  ButtonMinusSFX = CreateUILightButton(minus, 198, 64, Panel, 0.5f);
  ButtonMinusMusic = CreateUILightButton(minus, 198, 109, Panel, 0.5f);
  ButtonPlusSFX = CreateUILightButton(plus, 379, 64, Panel, 0.5f);
  ButtonPlusMusic = CreateUILightButton(plus, 379, 109, Panel, 0.5f);
  const std::string back = BaseDir + "gfx/gui/options/Bar0.png";
  const std::string fill = BaseDir + "gfx/gui/options/Bar1.png";
  // The backgrounds are not kept in fields; only the fills above them change with the volume.
  CreateUIImage(back, 244, 68, Panel);
  CreateUIImage(back, 244, 114, Panel);
  BarImage = {CreateUIImage(fill, 244, 68, Panel), CreateUIImage(fill, 244, 114, Panel)};
  TextSFX = CreateUIText(GetTxt(1), 76, 64, 200, 30, Panel, TxtWhite20S);
  TextMusic = CreateUIText(GetTxt(2), 76, 110, 200, 30, Panel, TxtWhite20S);
  TextFullscreen = CreateUIText(GetTxt(3), 76, 152, 200, 30, Panel, TxtWhite20S);
  TextTutorial = CreateUIText(GetTxt(4), 256, 152, 200, 30, Panel, TxtWhite20S);
  // Runs right after the buttons are made, so only one button of each pair is enabled from the
  // start.
  UpdateButtons();
  UpdateVolumeBars();
}

void TOptions::OnShow() {
  UpdateButtons();
  UpdateVolumeBars();
}

// Reads the settings on every update, so the pop-up never has to be told of a change.
void TOptions::OnUpdate() {
  UpdateButtons();
  UpdateVolumeBars();
}

void TOptions::UpdateButtons() {
  ShowSwitch(ButtonSFX, SoundOn);
  ShowSwitch(ButtonMusic, MusicOn);
  ShowSwitch(ButtonFullScreen, FullScreen);
  ShowSwitch(ButtonTutorial, TutorialOn);
}

void TOptions::UpdateVolumeBars() {
  ShowFill(BarImage[0], SoundVolume);
  ShowFill(BarImage[1], MusicVolume);
}

void TOptions::Save() {
  std::string why;
  // A failed write is only logged: Interface still hides the pop-up after calling Save.
  if (!Settings::Save(&why)) LogLine("Options: the settings were not saved (%s)", why.c_str());
}

void TOptions::VolumeMinusSFX() {
  SoundVolume = StepVolume(SoundVolume, -1);
  ApplySoundSettings();
}

void TOptions::VolumeMinusMusic() {
  MusicVolume = StepVolume(MusicVolume, -1);
  ApplySoundSettings();
}

void TOptions::VolumePlusSFX() {
  SoundVolume = StepVolume(SoundVolume, 1);
  ApplySoundSettings();
}

void TOptions::VolumePlusMusic() {
  MusicVolume = StepVolume(MusicVolume, 1);
  ApplySoundSettings();
}

void TOptions::SwitchScreen() {
  // UpdateButtons follows SetFullScreen, so the switch shows whatever FullScreen ended up as.
  SetFullScreen(FullScreen == 0);
  UpdateButtons();
}

void TOptions::SwitchMusic() {
  // Stores exactly 0 or 1, whatever nonzero value was there before.
  MusicOn = MusicOn ? 0 : 1;
  ApplySoundSettings();
  UpdateButtons();
}

void TOptions::SwitchSFX() {
  SoundOn = SoundOn ? 0 : 1;
  ApplySoundSettings();
  UpdateButtons();
}

void TOptions::SwitchTutorial() {
  // Only the flag changes; no sound or window call is needed.
  TutorialOn = TutorialOn ? 0 : 1;
  UpdateButtons();
}

void TOptions::GoCredits() {
  TScreen* here = Control::CurrScreen;
  // Without a credits screen or a current screen the press is ignored, and Interface returns
  // without clearing it.
  if (!Credits || !here) return;
  // The screen below stays as it is (a level stays frozen under its menu), and the
  // credits return to it without preparing it again.
  here->DontUseLeaveThisTime = 1;
  Credits->ScreenToGo = here;
  ClearButtons();
  ChangeScreen(Credits);
}

void TOptions::Interface() {
  // Both keys are read every time, so that neither stays queued for the screen below.
  plat::Input& in = plat::In();
  const bool enter = in.KeyHit(plat::KeyReturn) > 0;
  const bool escape = in.KeyHit(plat::KeyEscape) > 0;
  // One action per call, in this order of priority. The keys are read above, so they only count
  // when no button was pressed.
  if (SwitchPressed(ButtonSFX)) {
    SwitchSFX();
  } else if (SwitchPressed(ButtonMusic)) {
    SwitchMusic();
  } else if (SwitchPressed(ButtonFullScreen)) {
    SwitchScreen();
  } else if (SwitchPressed(ButtonTutorial)) {
    SwitchTutorial();
  } else if (Pressed(ButtonMinusSFX)) {
    VolumeMinusSFX();
  } else if (Pressed(ButtonPlusSFX)) {
    VolumePlusSFX();
  } else if (Pressed(ButtonMinusMusic)) {
    VolumeMinusMusic();
  } else if (Pressed(ButtonPlusMusic)) {
    VolumePlusMusic();
  } else if (Pressed(ButtonCredits)) {
    GoCredits();
    // Returns because GoCredits has already cleared the buttons.
    return;
  } else if (Pressed(ButtonOk) || enter || escape) {
    Save();
    GoHide();
  } else {
    // Nothing was pressed, so there is nothing to clear.
    return;
  }
  ClearButtons();
}
