/*
 * Scrolls the credits file up the screen in a loop. LoadLines turns each non-empty line into a
 * styled entry. OnPrepare puts the first line at y 768 and loads the painting, and OnLeave
 * releases it. Each frame draws the back, then the lines stacked from y, then moves y up. Any exit
 * key or click returns through GoBack.
 */
#include "profile/Credits.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "data/RGB.h"
#include "data/TxtFile.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "profile/MainMenu.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"

namespace {
constexpr float kLineGap = 2;
constexpr float kRestartY = 800;  // just below the frame: the text comes round again
}  // namespace

void TCreditData::Draw(float top, float alpha) const {
  if (!cl) return;
  auto& g = plat::Gfx();
  g.SetFont(cl->Font);
  g.SetColor(0, 0, 0);
  g.SetAlpha(alpha);
  g.SetBlend(plat::Blend::Alpha);
  // The width is measured after the line's font is set, so the centring uses that font.
  const float w = static_cast<float>(g.TextWidth(txt));
  cl->DrawTextXY(txt, 512 - w / 2, top);
}

int TCreditData::Height() const {
  if (!cl) return 0;
  auto& g = plat::Gfx();
  // Height sets the font as a side effect in order to measure.
  g.SetFont(cl->Font);
  return g.TextHeight(txt);
}

TCredits::TCredits() { Init(6, "Credits", 1); }

void TCredits::OnSetup() { LoadLines(BaseDir + "Local/" + LangDir + "/txt/credits.txt"); }

void TCredits::LoadLines(const std::string& path) {
  lista.clear();
  std::shared_ptr<TTxtFile> file = LoadTxtFile(path);
  for (const std::string& line : file->txt) {
    if (line.empty()) continue;
    TCreditData d;
    // The marker character is cut from the text.
    if (line[0] == '#') {
      d.txt = line.substr(1);
      d.cl = TxtCyan34OS;
    } else if (line[0] == '$') {
      d.txt = line.substr(1);
      d.cl = TxtCyan42OS;
    } else {
      d.txt = line;
      d.cl = TxtCyan24OS;
    }
    lista.push_back(std::move(d));
  }
}

void TCredits::OnPrepare() {
  y = 768;
  // An unset destination falls back to the main menu.
  if (!ScreenToGo) ScreenToGo = MainMenu;
  // A large painting, needed only while the credits run.
  if (!img) img = LoadPicture(BaseDir + "gfx/gui/credits/back.jpg", false);
}

void TCredits::OnLeave() { img.reset(); }

void TCredits::OnDraw() {
  DrawBack();
  DrawCredits();
  // The scroll moves after drawing, so each frame shows the position computed on the previous one.
  UpdateMove();
}

void TCredits::DrawBack() {
  // Without its painting: the night-sea bands of the menu.
  DrawBackdrop(img, CreateRGB(20, 50, 100), CreateRGB(3, 6, 7), 16);
  plat::Gfx().SetBlend(plat::Blend::Alpha);
}

void TCredits::DrawCredits() {
  float top = y;
  for (const TCreditData& d : lista) {
    const float h = static_cast<float>(d.Height());
    // Only what can be seen is drawn.
    if (top + h >= 0 && top < plat::kFrameH) d.Draw(top, 1.0f);
    top += h + kLineGap;
  }
  // After the loop, top lies below the last line, so a negative value means every line has left
  // the top and the scroll restarts at 800.
  if (top < 0) y = kRestartY;
}

// The text moves one unit per unit of Delta.
void TCredits::UpdateMove() { y -= 1.0f * Delta; }

void TCredits::GoBack() {
  // Only after the campaign's end does leaving restart the menu music and clear the menu's
  // buttons.
  if (WasTheGameEnd) {
    GlobalSnd::PlayMusicById(MUS_MENU);
    if (MainMenu) MainMenu->ClearButtons();
  }
  WasTheGameEnd = 0;
  TScreen* to = ScreenToGo ? ScreenToGo : MainMenu;
  // Whoever opens the credits next says where they return.
  ScreenToGo = nullptr;
  if (to) ChangeScreenNoPrepare(to);
}

void TCredits::Interface() {
  plat::Input& in = plat::In();
  const bool enter = in.KeyHit(plat::KeyReturn) > 0;
  const bool space = in.KeyHit(plat::KeySpace) > 0;
  const bool escape = in.KeyHit(plat::KeyEscape) > 0;
  // A left click, Enter, Space or Escape leaves.
  if (Mouse.leftPressed > 0 || enter || space || escape) GoBack();
}
