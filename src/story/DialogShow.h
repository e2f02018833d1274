#pragma once
// The background pop-up: after a building that unlocks a new level background has risen
// on the map, that background fades in over the map, the dialogs get their chance to talk
// about it (and about the building), and it fades out again once no dialog plays.

#include <functional>

#include "app/PopUp.h"

class TDialogShow : public TPopUp {
 public:
  TDialogShow();

  int ObjectId = 0;  // the building that unlocked it
  float ShowPer = 0, dShowPer = 0;
  int WasShowed = 0;

  // Filled at start-up: the level screen prepares the profile's background and draws it
  // at an alpha; whether the dialogs pop-up is shown on the current screen; what is due
  // once the pop-up has gone (the map's pending chapter-start check).
  std::function<void()> PrepareLevelBackground;
  std::function<void(float alpha)> DrawLevelBackground;
  std::function<bool()> DialogPlaying;
  std::function<void()> AfterHide;

  virtual void PrepareBackground();
  virtual void OnBackgroundShowed();
  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override {}
  void OnShow() override;
};
