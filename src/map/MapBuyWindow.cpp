/*
 * Builds and runs the window for buying one building. Setup creates the widgets once and leaves
 * the window transparent. SetObject fills them for a building and starts the fade-in. OnUpdate
 * steps the opacity each frame, keeps the gold figure current and reads Buy and Cancel only while
 * the window is fully opaque. Either press starts the fade-out; when the opacity reaches 0, the
 * stored function runs once.
 */
#include "map/MapBuyWindow.h"

#include <string>

#include "app/Paths.h"
#include "app/TextStyles.h"
#include "app/Tunables.h"
#include "data/Approach.h"
#include "map/MapBuyButton.h"
#include "map/MapObject.h"
#include "map/MapScreen.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

void TMapBuyWindow::Setup(TMapScreen* screen) {
  screen_ = screen;
  Name = "ShowBuy";
  SetXY(171, 162);
  // Texts come from the screen by number, and each is empty without a screen. Number 1 labels the
  // gold line; 2 to 6 are the power-up notes.
  auto txt = [screen](int n) { return screen ? screen->GetTxt(n) : std::string(); };
  BuyPanel = CreateUIImage(BaseDir + "gfx/gui/MapScreen/shopWindow.png", 0, 0, this);
  Title = CreateUIText("", 94, 81, 500, 40, this, TxtWhite28);
  Title->SetAlign(1);
  Opis = CreateUIText("", 235, 132, 370, 170, this, TxtWhite20);
  Opis->vAlign = 0;
  Price = CreateUIText("", 140, 230, 64, 40, this, TxtYellow24S);
  Image = CreateUIImage("[EMPTY]", 86, 130, this);
  BuyButton =
      CreateUILightButton(LocalisedPath("/gfx/BuyUpgrade/BuyNormal.png"), 426, 396, this, 0.5f);
  CancelButton =
      CreateUILightButton(LocalisedPath("/gfx/EnterName/ButtonCancel.png"), 150, 396, this, 0.5f);
  BuyUnactive = CreateUIImage(LocalisedPath("/gfx/BuyUpgrade/BuyUnactive.png"), 426, 396, this);
  CreateUIImage(BaseDir + "gfx/gui/summary/coin.png", 100, 236, this);
  CreateUIImage(BaseDir + "gfx/gui/summary/coin.png", 265, 301, this);
  CreateUIText(txt(1), 116, 299, 144, 30, this, TxtYellow24S);
  CashText = CreateUIText("", 300, 299, 64, 30, this, TxtYellow24S);
  // All five notes share one place and start hidden; SetObject enables at most one.
  for (int i = 0; i < 5; ++i) {
    SpecialText[i] = CreateUIText(txt(i + 2), 116, 328, 400, 30, this, TxtYellow24S);
    SpecialText[i]->Disable();
  }
  ShowPer = dShowPer = 0;
  SetA(0);
}

void TMapBuyWindow::SetObject(TMapObject* object, TMapBuyButton* button) {
  CurrMapObj = object;
  // A null object only clears CurrMapObj: the texts stay and no fade starts, and OnUpdate then
  // drops presses.
  if (!object) return;
  Title->SetText(object->name);
  Opis->SetText(object->Descr);
  Price->SetText(std::to_string(object->Price));
  TheButton = button;
  if (object->Icon) Image->SetImage(object->Icon);
  dShowPer = 1;
  ShowPer = 0;
  SetA(0);
  AtEndFunc = nullptr;
  // The note whose unlocker id equals the building's id is shown; the loop stops at the first
  // match.
  const int unlockers[5] = {PowerUp1Unlocker, PowerUp2Unlocker, PowerUp3Unlocker, PowerUp4Unlocker,
                            PowerUp5Unlocker};
  ShowBuyButton(CurrProfile && CurrProfile->Cash >= object->Price);
  for (TUIText* t : SpecialText) t->Disable();
  for (int i = 0; i < 5; ++i) {
    if (unlockers[i] == object->id) {
      SpecialText[i]->Enable();
      break;
    }
  }
}

void TMapBuyWindow::ShowBuyButton(bool affordable) {
  if (affordable) {
    BuyButton->Enable();
    BuyUnactive->Disable();
  } else {
    BuyButton->Disable();
    BuyUnactive->Enable();
  }
}

void TMapBuyWindow::ExecuteFunc() {
  if (!AtEndFunc) return;
  // Cleared first: the function may open the window again.
  auto f = std::move(AtEndFunc);
  AtEndFunc = nullptr;
  f();
}

void TMapBuyWindow::OnUpdate() {
  // This runs before the fade is stepped, so a function set during a fade-out runs on the first
  // frame the opacity is 0.
  if (ShowPer == 0) ExecuteFunc();
  int cash = CurrProfile ? CurrProfile->Cash : 0;
  CashText->SetText(std::to_string(cash));
  // The step is 0.05 scaled by Delta, so a full fade takes about 20 frames at Delta 1.
  ShowPer = StepToward(ShowPer, dShowPer, 0.05f * Delta);
  SetA(ShowPer);
  if (ShowPer != 1 || !CurrMapObj) {
    // A window fading in or out takes no input: a press made meanwhile is dropped.
    BuyButton->Clear();
    CancelButton->Clear();
    return;
  }
  // Affordability is rechecked every frame, so the gold turns red and Buy greys out as soon as
  // cash falls below the price.
  bool affordable = cash >= CurrMapObj->Price;
  CashText->SetClass(affordable ? TxtYellow24S : TxtRed24S, 0);
  ShowBuyButton(affordable);
  if (affordable && BuyButton->isPressed) {
    BuyButton->Clear();
    // After a purchase the window fades out and the slot that opened it starts going down.
    if (screen_) screen_->Buy(CurrMapObj);
    dShowPer = 0;
    if (TheButton) TheButton->Hide();
  } else if (CancelButton->isPressed) {
    CancelButton->Clear();
    dShowPer = 0;
  }
}
