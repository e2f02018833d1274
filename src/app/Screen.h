#pragma once
// A full-screen view (and the base of pop-ups): the root of a scene tree, set up once
// from its text file and objects file, then prepared, updated, drawn and left.

#include <memory>
#include <string>
#include <vector>

#include "scene/AppObj.h"

class TPopUp;
class TTxtFile;

class TScreen : public TAppObj {
 public:
  TScreen();
  ~TScreen() override;

  std::vector<TPopUp*> ShowedPopUps;  // bottom first; the last one is the top
  std::shared_ptr<TTxtFile> TxtFile;
  float PopUpFade = 0;
  float dPopUpFade = 0;
  int DontUseLeaveThisTime = 0;

  virtual void Init(int id, const std::string& name, int reg);
  virtual void SetupTexts();
  virtual void SetupObjects();
  virtual void Setup();
  virtual void DrawPopUpDarkFade();
  virtual void DrawPopUps();
  virtual void UpdatePopUps();
  virtual void UpdatePopUpFade();
  std::string GetTxt(int n) override;
  virtual void OnInit() {}
  virtual void OnSetup() {}
  virtual void OnPrepare() {}
  virtual void OnLeave() {}
  virtual void PreparePopUps();
  virtual void Prepare();
  virtual void Leave();
  virtual void Interface() {}
  virtual void ShowPopUpOnScreen(TPopUp* popup);

  void Draw() override;
  void Update() override;
  // The numbered lines of its text file, for the objects on it.
  bool HoldsTexts() const override { return true; }

  // Loaders are set up without texts, objects or placement.
  virtual bool IsLoader() const { return false; }
  virtual bool IsPopUp() const { return false; }
};
