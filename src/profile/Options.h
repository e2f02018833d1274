#pragma once
// The options pop-up: sound and music volumes and switches, full screen, tutorial. Every
// change takes effect at once (the sound heard, the window); OK writes the settings file.

#include <array>

#include "app/AvalornPopUp.h"

class TUIImage;
class TUILightButton;
class TUIText;

class TOptions : public TAvalornPopUp {
 public:
  TOptions();

  TUIImage* Panel = nullptr;
  TUILightButton* ButtonOk = nullptr;
  TUILightButton* ButtonCredits = nullptr;
  // Each switch is a pair on one spot: 0 the "off" picture, 1 the "on" picture. Only the
  // one that matches the setting is enabled, and clicking it flips the setting.
  std::array<TUILightButton*, 2> ButtonSFX{}, ButtonMusic{}, ButtonFullScreen{}, ButtonTutorial{};
  TUILightButton* ButtonMinusSFX = nullptr;
  TUILightButton* ButtonMinusMusic = nullptr;
  TUILightButton* ButtonPlusSFX = nullptr;
  TUILightButton* ButtonPlusMusic = nullptr;
  std::array<TUIImage*, 2> BarImage{};  // the sound and music fill bars
  TUIText* TextSFX = nullptr;
  TUIText* TextMusic = nullptr;
  TUIText* TextFullscreen = nullptr;
  TUIText* TextTutorial = nullptr;

  // Writes the settings file.
  virtual void Save();
  virtual void UpdateButtons();
  virtual void UpdateVolumeBars();
  virtual void VolumeMinusSFX();
  virtual void VolumeMinusMusic();
  virtual void VolumePlusSFX();
  virtual void VolumePlusMusic();
  // Flips FullScreen and reopens the window in that mode.
  virtual void SwitchScreen();
  virtual void SwitchMusic();
  virtual void SwitchSFX();
  virtual void SwitchTutorial();
  // Leaves for the credits, which come back to this screen as it was, pop-ups included.
  virtual void GoCredits();

  void OnSetup() override;
  void OnUpdate() override;
  void OnShow() override;
  void Interface() override;
};

// A volume one step (a tenth) up or down, kept within 0..1 and on whole tenths, so that
// repeated steps land exactly on 0 and 1.
float StepVolume(float volume, int tenths);
