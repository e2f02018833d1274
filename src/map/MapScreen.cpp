#include "map/MapScreen.h"

#include <string>

#include "app/GlobalSnd.h"
#include "app/TextStyles.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

TMapScreen::TMapScreen() { Init(4, "MapScreen", 1); }

void TMapScreen::OnSetup() {
  Info = CreateUIText("", 112, 280, 800, 40, this, TxtWhite32S);
  Info->SetAlign(1);
  Purse = CreateUIText("", 112, 340, 800, 40, this, TxtWhite32S);
  Purse->SetAlign(1);
  PlayButton = CreateUITextButton("Play", 362, 460, 300, 60, this, TxtButton32S);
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
  // Terracotta earth and a marble band until the city is drawn here.
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Solid);
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  for (int band = 0; band < 16; ++band) {
    g.SetColor(150 - band * 4, 80 - band * 2, 50 - band);
    g.DrawRect(-171, static_cast<float>(band * 48), 1366, 48);
  }
  g.SetColor(230, 225, 210);
  g.DrawRect(-171, 240, 1366, 4);
  g.DrawRect(-171, 560, 1366, 4);
  DrawSettings();
}

void TMapScreen::Interface() {
  if (PlayButton && PlayButton->isPressed && CurrProfile) CurrProfile->FLOW_PlayFromMap();
}
