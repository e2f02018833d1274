#pragma once
// The tutorial: reads the tips at set-up and shows them on the level screen, which
// drives it through UpdateTutorial and DrawTutorial (it is never shown as a pop-up).
// At most one tip is on screen; a screen change drops it.

#include <string>

#include "app/PopUp.h"

class TTip;

class TTutorialPopUp : public TPopUp {
 public:
  TTutorialPopUp();
  ~TTutorialPopUp() override;

  TTip* CurrTip = nullptr;  // the tip on screen, or none

  void OnSetup() override;
  void OnDraw() override;
  void OnUpdate() override;
  // Shows tip when its conditions hold; from then on it counts as done for the profile.
  // 1 when it showed.
  virtual int CheckTip(TTip* tip);
  // The tutorial file at path into TipList, each tip's text from this pop-up's text
  // file. Problems are reported naming the file and line; a tip without "SHOW" is left
  // out.
  void LoadTips(const std::string& path);
};

// The level screen's tutorial step, first thing in each frame of play: the tip on screen
// goes on, or else the profile's pending tips are tried in order. Nothing while
// "TutorialOn" is 0 (the pending tips are kept).
void UpdateTutorial();
// The tip on screen, drawn over the level screen (not while "TutorialOn" is 0).
void DrawTutorial();
