#include "profile/MainMenu.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/GlobalSnd.h"
#include "app/LoadingScreen.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "data/DataPaths.h"
#include "platform/Canvas.h"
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
  // The loading screen's backdrop, already in memory for the whole run.
  Backdrop = LoadingScreen && LoadingScreen->Back
                 ? LoadingScreen->Back
                 : LoadWidgetImage(BaseDir + "gfx/gui/loading/back.jpg", -1);
  Logo = LoadWidgetImage(BaseDir + "Local/" + LangDir + "/gfx/mainMenu/logo-0.png", -1);
  Panel = LoadWidgetImage(BaseDir + "gfx/gui/MainMenu/menupanel.png", -1);
  // The title may come from the objects file; otherwise it is made here. With the
  // logo picture it stays hidden.
  Title = dynamic_cast<TUIText*>(FindObject("Title"));
  if (!Title) Title = CreateUIText("Avalorn", 0, 120, plat::kFrameW, 120, this, TxtWhite32S);
  Title->w = plat::kFrameW;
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
  DrawBackdrop(Backdrop, CreateRGB(20, 50, 100), CreateRGB(3, 6, 7), 16);
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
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
