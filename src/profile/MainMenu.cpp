#include "profile/MainMenu.h"

#include "app/Crosser.h"
#include "app/GlobalSnd.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "data/DataPaths.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

TMainMenu::TMainMenu() { Init(2, "MainMenu", 1); }

void TMainMenu::OnSetup() {
  SetupMenu();
  if (Crosser) Crosser->Setup();
}

void TMainMenu::SetupMenu() {
  Backdrop = LoadWidgetImage(BaseDir + "gfx/gui/loading/back.jpg", -1);
  Logo = LoadWidgetImage(BaseDir + "Local/" + LangDir + "/gfx/mainMenu/logo-0.png", -1);
  Panel = LoadWidgetImage(BaseDir + "gfx/gui/MainMenu/menupanel.png", -1);
  // The title may come from the objects file; otherwise it is made here. With the
  // logo picture it stays hidden.
  Title = dynamic_cast<TUIText*>(FindObject("Title"));
  if (!Title) Title = CreateUIText("Avalorn", 0, 120, 1024, 120, this, TxtWhite32S);
  Title->w = 1024;
  Title->h = 120;
  Title->SetClass(TxtCyan42OS, 0);
  Title->SetAlign(1);
  Title->Init();
  if (Logo) Title->isEnabled = 0;
  ButtonPlay = CreateUITextButton(GetTxt(6).empty() ? "Play" : GetTxt(6), 362, 400, 300, 60, this,
                                  TxtButton32S);
  ButtonQuit = CreateUITextButton(GetTxt(7).empty() ? "Exit" : GetTxt(7), 362, 480, 300, 60, this,
                                  TxtButton32S);
}

void TMainMenu::OnPrepare() { GlobalSnd::PlayMusicById(MUS_MENU); }

void TMainMenu::OnDraw() {
  // Aegean night sky until the city map is drawn behind the menu.
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Solid);
  g.SetColor(255, 255, 255);
  if (Backdrop) {
    g.DrawImage(*Backdrop, -171, 0);
  } else {
    for (int band = 0; band < 16; ++band) {
      g.SetColor(20 + band * 3, 50 + band * 6, 100 + band * 7);
      g.DrawRect(-171, static_cast<float>(band * 48), 1366, 48);
    }
  }
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  if (Logo) g.DrawImage(*Logo, 512 - Logo->width / 2, 40);
  if (Panel) g.DrawImage(*Panel, 512 - Panel->width / 2, 360);
  DrawSettings();
}

void TMainMenu::Interface() {
  if (ButtonPlay && ButtonPlay->isPressed) Play();
  if (ButtonQuit && ButtonQuit->isPressed) {
    SaveOnExit();
    RequestExit();
  }
}
