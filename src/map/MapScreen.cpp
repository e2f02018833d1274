#include "map/MapScreen.h"

#include <string>

#include "app/AllScreens.h"
#include "app/GlobalSnd.h"
#include "app/LoadingScreen.h"
#include "app/TextStyles.h"
#include "data/DataPaths.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

TMapScreen::TMapScreen() { Init(4, "MapScreen", 1); }

void TMapScreen::OnSetup() {
  // The loading screen's backdrop, already in memory for the whole run.
  Backdrop = LoadingScreen && LoadingScreen->Back
                 ? LoadingScreen->Back
                 : LoadWidgetImage(BaseDir + "gfx/gui/loading/back.jpg", -1);
  Panel = LoadWidgetImage(BaseDir + "gfx/GUI/Scores/InfoWindow.png", -1);
  // The window stands where the pick-mode pop-up shows it; the two lines sit on its
  // slots.
  Info = CreateUIText("", 338, 314, 280, 28, this, TxtWhite24S);
  Info->SetAlign(1);
  Purse = CreateUIText("", 338, 394, 280, 28, this, TxtWhite24S);
  Purse->SetAlign(1);
  PlayButton = CreateUITextButton("Play", 328, 470, 300, 60, this, TxtButton32S);
}

void TMapScreen::OnPrepare() {
  if (CurrProfile) CurrProfile->SetCurrScreen(this);
  GlobalSnd::PlayMusicById(MUS_MAP);
  if (Info && CurrProfile) {
    std::string next = CurrProfile->isAtEnd()
                           ? std::string("The campaign is complete")
                           : "Next: stage " + std::to_string(CurrProfile->CurrStageID) +
                                 ", level " + std::to_string(CurrProfile->CurrLevelId);
    Info->SetText(next);
    Purse->SetText("Gold: " + std::to_string(CurrProfile->Cash) +
                   "   Score: " + std::to_string(CurrProfile->Score));
  }
}

void TMapScreen::OnDraw() {
  // The temple by the sea, with the next level on a panel, until the city is drawn here.
  auto& g = plat::Gfx();
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  DrawBackdrop(Backdrop, CreateRGB(150, 80, 50), CreateRGB(-4, -2, -1), 16);
  g.SetBlend(plat::Blend::Alpha);
  if (Panel) g.DrawImage(*Panel, 278, 193);
  DrawSettings();
}

void TMapScreen::Interface() {
  if (PlayButton && PlayButton->isPressed && CurrProfile) CurrProfile->FLOW_PlayFromMap();
}
