/*
 * Runs the tutorial tips. LoadTips fills TipList from the file at set-up, and UpdateTutorial tries
 * the profile's pending tip ids each frame until one shows. CurrTip then holds that tip, shared by
 * update and draw, until its Update reports it finished or a screen switch clears it. A shown tip
 * leaves the profile's pending list, so it is not offered again.
 */
#include "tutorial/TutorialPopUp.h"

#include <vector>

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "app/TextStyles.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "data/TxtFile.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"
#include "tutorial/Tip.h"
#include "tutorial/TutorialLinks.h"

TTutorialLinks& TutorialLinks() {
  // One function-local instance, made on the first call and shared by every caller.
  static TTutorialLinks links;
  return links;
}

TTutorialPopUp::TTutorialPopUp() { Init(110, "Tutorial", 1); }

TTutorialPopUp::~TTutorialPopUp() {
  // Only tests let a pop-up go; the transition must not keep reaching for this one.
  TCrosser::OnSwitch = nullptr;
}

void TTutorialPopUp::OnSetup() {
  LoadTips(BaseDir + "Data/Tutorial.txt");
  TArrow::LoadImage(BaseDir + "gfx/Gui/MapScreen/arrow.png");
  // A tip belongs to the screen it came up on.
  TCrosser::OnSwitch = [this] { CurrTip = nullptr; };
}

void TTutorialPopUp::LoadTips(const std::string& path) {
  // Cleared before the list, so CurrTip never points at a tip that the clear releases.
  CurrTip = nullptr;
  TipList().clear();
  std::string text;
  const std::string resolved = plat::ResolvePath(path);
  if (plat::GetFileKind(resolved) != plat::FileKind::File || !plat::ReadText(resolved, &text)) {
    DataMessage(path + ": missing: the game runs without its tutorial tips");
    return;
  }
  TTipFile file = ReadTipFile(text, path, TxtFile.get());
  for (const TTipFileNote& n : file.notes)
    DataMessage(path + ":" + (n.line > 0 ? std::to_string(n.line) + ":" : "") + " " + n.message);
  // With no tip text style loaded, the tips get a null font.
  const plat::FontRef font = TxtTip32S ? TxtTip32S->Font : nullptr;
  for (auto& tip : file.tips) {
    tip->SetText(GetTxt(tip->TextLine), font);
    TipList().push_back(std::move(tip));
  }
}

int TTutorialPopUp::CheckTip(TTip* tip) {
  if (!tip || !tip->Check(0)) return 0;
  tip->Show();
  CurrTip = tip;
  LogLine("Tutorial tip %d", tip->id);
  // Every copy of the id leaves the pending list, so a duplicate id cannot show the tip twice.
  if (CurrProfile) std::erase(CurrProfile->Tips, tip->id);
  return 1;
}

void TTutorialPopUp::OnUpdate() {
  if (!CurrTip) return;
  if (CurrTip->Update()) {
    CurrTip = nullptr;
    return;
  }
  // A click hides the tip only when Alpha and dAlpha are both 1; until then clicks pass it by.
  if (CurrTip->Alpha == 1 && CurrTip->dAlpha == 1 && Mouse.leftPressed > 0) CurrTip->Hide();
}

void TTutorialPopUp::OnDraw() {
  if (!CurrTip) return;
  CurrTip->Draw();
  plat::Graphics& g = plat::Gfx();
  // Colour, alpha, scale and rotation go back to plain, so the tip's settings do not carry into
  // later drawing.
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
  g.SetScale(1, 1);
  g.SetRotation(0);
}

void UpdateTutorial() {
  if (!TutorialOn || !Tutorial) return;
  if (Tutorial->CurrTip) {
    Tutorial->OnUpdate();
    return;
  }
  if (!CurrProfile) return;
  // By index: a tip that shows leaves the list, and the search stops there.
  const std::vector<int>& pending = CurrProfile->Tips;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (Tutorial->CheckTip(FindTip(pending[i]))) return;
  }
}

void DrawTutorial() {
  if (TutorialOn && Tutorial && Tutorial->CurrTip) Tutorial->OnDraw();
}
