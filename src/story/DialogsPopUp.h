#pragma once
// The dialogs pop-up: plays one scripted dialog at a time over the current screen, with
// the speakers' portraits on the left and right, their speech clouds and voices, a click
// for the next speech and a skip button. The game asks it to check its dialogs at the
// story's moments (a level begins, a building is finished, a chapter of the building
// queue starts, the map is entered, a new background was shown); the first dialog of
// that kind the current player has not seen is played, once.

#include <functional>
#include <string>

#include "app/PopUp.h"
#include "story/DialogStage.h"

class TDialog;
class TUILightButton;

class TDialogsPopUp : public TPopUp, public TDialogStage {
 public:
  TDialogsPopUp();

  TDialog* CurrDialog = nullptr;
  float CurrY = 0;                   // vertical offset of portraits and clouds
  float dYPer = 0;                   // the closing fade's target
  TUILightButton* Button = nullptr;  // skip

  // Filled at start-up: the building-queue row of the map screen's map, and what a
  // starting dialog tells the map screen (that the dialog it expected has come).
  std::function<int()> MapEtap;
  std::function<void()> OnDialogStart;

  virtual bool ShowingCharAtleft() const;
  virtual bool ShowingCharAtRight() const;
  virtual void CheckDialogs_Level_Begin();
  virtual bool isDialogAfterBuild(int id);
  virtual void CheckDialogs_Chapter_Start();
  virtual void CheckDialogs_Build(int id);
  virtual void CheckDialogs_DialogShow();
  virtual void CheckDialogs_MapEnter();
  virtual void StartDialog(TDialog* dialog);
  virtual void HideSounds();

  std::string DialogText(int n) override { return GetTxt(n); }
  bool OverSkipButton() const override;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void Interface() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The first unseen dialog with that condition, or null; never while one plays or with
  // the no-dialogs marker.
  TDialog* FirstToShow(int cond, int a = 0, int b = 0) const;
  void StartFirst(int cond, int a = 0, int b = 0);
};

// The compiled dialogs file the game reads.
std::string DialogsFilePath();
// At start-up: says clearly when the compiled dialogs are missing (the game then runs
// without its dialogs).
void CheckCompiledDialogs();
