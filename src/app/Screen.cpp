/*
 * Runs the life of a screen. Init registers it and calls OnInit. Setup loads its numbered texts
 * and its objects file from the language folder. Prepare hides pop-ups left shown before
 * OnPrepare, and Leave calls OnLeave unless a one-time skip flag is set. While any pop-up in
 * ShowedPopUps is shown, only the top one is updated, and drawing adds a dark veil and every
 * pop-up, bottom first.
 */
#include "app/Screen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "app/PopUp.h"
#include "app/Tunables.h"
#include "data/BlockFile.h"
#include "data/Log.h"
#include "data/TxtFile.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {
void DiscardHits() { plat::In().Flush(); }
}  // namespace

TScreen::TScreen() = default;
TScreen::~TScreen() = default;

void TScreen::Init(int id, const std::string& name, int reg) {
  Id = id;
  Name = name;
  if (reg) Control::AddScreen(this);
  OnInit();
}

void TScreen::SetupTexts() {
  if (Name.empty()) return;
  std::string path = BaseDir + "Local/" + LangDir + "/txt/" + Name + ".txt";
  if (plat::FileExists(path)) TxtFile = LoadTxtFile(path);
  // A missing or unreadable file leaves an empty text file, so once a named screen is set up
  // GetTxt never reports its texts as not loaded.
  if (!TxtFile) TxtFile = std::make_shared<TTxtFile>();
}

void TScreen::SetupObjects() {
  if (Name.empty()) return;
  std::string path = BaseDir + "Local/" + LangDir + "/Data/" + Name + "/Objects.txt";
  if (!plat::FileExists(path)) return;
  // Objects made before setup are set aside while the file's objects load, then put back in front
  // of them in the list.
  std::vector<std::unique_ptr<TAppObj>> kept;
  kept.swap(Objects);
  TBlockFileRef file = ReadBlockFile(path);
  if (file) LoadSubObjects(file);
  Objects.insert(Objects.begin(), std::make_move_iterator(kept.begin()),
                 std::make_move_iterator(kept.end()));
}

void TScreen::Setup() {
  if (!IsLoader()) {
    SetupTexts();
    SetupObjects();
    Calculate();
  }
  OnSetup();
  if (!IsLoader()) Calculate();
}

void TScreen::DrawPopUpDarkFade() {
  if (PopUpFade == 0) return;
  auto& g = plat::Gfx();
  g.SetColor(0, 0, 0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetScale(1, 1);
  // At PopUpFade 1 the veil is half opaque; the rectangle starts at x -200 and is 2000 wide, past
  // the frame on both sides.
  g.SetAlpha(PopUpFade * 0.5f);
  g.DrawRect(-200, 0, 2000, plat::kCanvasH);
}

void TScreen::DrawPopUps() {
  DrawPopUpDarkFade();
  std::vector<TPopUp*> walk = ShowedPopUps;
  for (TPopUp* p : walk) p->Draw();
}

void TScreen::UpdatePopUps() {
  if (ShowedPopUps.empty()) return;
  ShowedPopUps.back()->Update();
}

void TScreen::UpdatePopUpFade() {
  if (IsPopUp()) return;
  // Pop-ups return before this, so their own PopUpFade stays 0 and they draw no veil of their own.
  dPopUpFade = ShowedPopUps.empty() ? 0.0f : 1.0f;
  PopUpFade = ApproachValue(PopUpFade, dPopUpFade, POPUPDARKFADESPEED);
}

std::string TScreen::GetTxt(int n) {
  if (!TxtFile) {
    LogLine("Text File '%s' not loaded for screen: %s", Name.c_str(), Name.c_str());
    return "";
  }
  return TxtFile->GetLine(n);
}

void TScreen::PreparePopUps() {
  // Hiding takes the pop-up out of the list being walked.
  std::vector<TPopUp*> walk = ShowedPopUps;
  for (TPopUp* p : walk) p->Hide();
}

void TScreen::Prepare() {
  PreparePopUps();
  OnPrepare();
}

void TScreen::Leave() {
  if (DontUseLeaveThisTime) {
    DontUseLeaveThisTime = 0;
    return;
  }
  OnLeave();
}

void TScreen::ShowPopUpOnScreen(TPopUp* popup) {
  // The flush and the cleared buttons keep the press that opened the pop-up from also acting on
  // it.
  DiscardHits();
  popup->ClearButtons();
  popup->Screen = this;
  // Shown twice it would still be one window: it moves to the top.
  ShowedPopUps.erase(std::remove(ShowedPopUps.begin(), ShowedPopUps.end(), popup),
                     ShowedPopUps.end());
  ShowedPopUps.push_back(popup);
}

void TScreen::Update() {
  UpdatePopUpFade();
  if (!ShowedPopUps.empty()) {
    UpdatePopUps();
    return;
  }
  TAppObj::Update();
}

void TScreen::Draw() {
  if (!isEnabled) return;
  TAppObj::Draw();
  DrawPopUps();
}
