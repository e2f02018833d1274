/*
 * The city map screen. Setup builds the interface and buy window, connects the model's hooks, and
 * reads the building queue. Each time the screen is entered, a new TMap is built from the
 * profile's "Map" block. After that, OnUpdate, OnDraw and Interface run every frame. The four buy
 * slots offer the queue row given by Map->Etap; clicking one opens the buy window, and buying goes
 * through Buy, TMapObject::Buy and a save. When every slot has gone down, IncProgress moves on to
 * the next row. LinkProfileToMap lets profile code read a stored map through a temporary TMap.
 */
#include "map/MapScreen.h"

#include <algorithm>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/GlobalSnd.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "map/Map.h"
#include "map/MapBuyButton.h"
#include "map/MapBuyWindow.h"
#include "map/MapHooks.h"
#include "map/MapObject.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

namespace {
// The x position of each buy slot; every slot is shown at y 650 and starts 160 below it.
constexpr int kSlotX[kBuySlots] = {222, 372, 522, 672};
constexpr int kSlotY = 650;
// Pixels scrolled per update while the pointer holds a scroll area.
constexpr float kScrollStep = 8;
// The pointer past these game-frame x values scrolls the panorama (the arrows stand
// there too).
constexpr float kScrollLeftX = -107, kScrollRightX = 1131;
constexpr int kNoticeMs = 6000;
}  // namespace

// Row r is read from block "Chapter<r+1>"; a missing row or value gives 0. For example, Chapter2
// "104 105" gives row 1 = {104, 105, 0, 0}.
TBuyQueue LoadBuyQueue(const std::string& path) {
  TBuyQueue q{};
  TBlockFileRef file = ReadBlockFile(path);
  if (!file) {
    DataMessage(path + ": the building queue cannot be read; the map offers nothing");
    return q;
  }
  std::string unknown;
  for (int r = 0; r < kBuyQueueRows; ++r) {
    TBlockFileRef row = file->GetBlockNO_NEW("Chapter" + std::to_string(r + 1));
    for (int s = 0; s < kBuySlots; ++s) {
      int id = row && row->isIndex(s) ? row->GetInt(s) : 0;
      // An id the catalogue lacks would leave its slot hidden forever and the row
      // never done: it counts as an empty slot, already bought.
      if (id != 0 && !FindMapObject(id)) {
        // Collects the unknown ids as "12, 40" for a single message after the whole file is read.
        unknown += (unknown.empty() ? "" : ", ") + std::to_string(id);
        id = 0;
      }
      q[r][s] = id;
    }
  }
  if (!unknown.empty())
    DataMessage(path + ": no map object with id " + unknown + "; those slots count as bought");
  return q;
}

TMapScreen::TMapScreen() { Init(4, "MapScreen", 1); }

TMapScreen::~TMapScreen() = default;

// LoadBuyQueue checks ids against MapObjects, so the catalogue must be filled before
// SetupBuyButtonsObjects runs.
void TMapScreen::OnSetup() {
  SetupUI();
  SetupBuyWindow();
  SetupMap();
  SetupBuyButtonsObjects();
  SetupMapEffects();
}

void TMapScreen::SetupUI() {
  PlayPanel = CreateUIImage(BaseDir + "gfx/gui/MapScreen/Slots.png", 850, 629, this);
  ButtonPlay =
      CreateUILightButton(LocalisedPath("/gfx/mainmenu/playbutton.png"), 42, 48, PlayPanel, 0.5f);
  for (int i = 0; i < kBuySlots; ++i) {
    ButtonMap[i] = std::make_unique<TMapBuyButton>();
    ButtonMap[i]->Index = i;
    ButtonMap[i]->ShowY = kSlotY;
    // ShowY is where a button rests when shown; BaseY, 160 lower, is where it starts and where it
    // goes when hidden.
    ButtonMap[i]->BaseY = kSlotY + 160;
    ButtonMap[i]->SetXY(static_cast<float>(kSlotX[i]), static_cast<float>(ButtonMap[i]->BaseY));
  }
  UpperPanel = CreateAppObj("UpperPanel", 250, 0, this);
  ProgressPanel = CreateUIImage(BaseDir + "gfx/gui/mapScreen/UpperPanel.png", 0, 0, UpperPanel);
  ProgressBarBack = CreateUIImage(BaseDir + "gfx/gui/mapScreen/UpperBar.png", 86, 9, UpperPanel);
  ProgressBar = CreateUIImage(BaseDir + "gfx/gui/mapScreen/Bar.png", 86, 9, UpperPanel);
  // Over the bar: the panel and both bars are drawn first.
  ProgressText = CreateUIText("", 100, 4, 310, 34, UpperPanel, TxtWhite20b);
  ProgressText->SetAlign(1);
  MoveLeft = CreateUILightButton(BaseDir + "gfx/gui/MapScreen/Left.png", -160, 340, this, 0.5f);
  MoveRight = CreateUILightButton(BaseDir + "gfx/gui/MapScreen/Right.png", 1150, 340, this, 0.5f);
  // The way back to the main menu, where the level screen has its menu button.
  ButtonMenu =
      CreateUILightButton(LocalisedPath("/gfx/mainGame/InGameMenuButton.png"), 24, 8, this, 0.5f);
  Notice = CreateUIText("", 162, 560, 700, 60, this, TxtYellow24S);
  Notice->SetAlign(1);
  // The notice stays disabled until Interface refuses a play request.
  Notice->Disable();
}

void TMapScreen::SetupBuyWindow() {
  auto window = std::make_unique<TMapBuyWindow>();
  BuyWindow = AddObject(std::move(window));
  BuyWindow->Setup(this);
}

void TMapScreen::SetupMap() {
  TMap::Setup();
  TMapHooks& hooks = MapHooks();
  // These lambdas capture this, so the hooks call this screen object.
  hooks.ShowUI = [this] { ShowUI(); };
  hooks.isMapScreenCurrent = [this] { return Control::CurrScreen == this; };
  // A battle's story waits until the buy window has gone.
  hooks.ArrangeWarStory = [this](TWarObject*) { BuyWindow->SetFunction(StartWarStoryCallback); };
}

// Reads the object that TWarObject::OnBuy recorded; if none was recorded, it does nothing.
void StartWarStoryCallback() {
  TWarObject* o = CurrentWarObject;
  if (!o) return;
  // Until the war stories are told, a battle's camp is cleared as its story would end.
  if (MapHooks().ShowWarStory) {
    MapHooks().ShowWarStory(o);
  } else {
    o->HideAfterWarStory();
  }
}

void TMapScreen::SetupBuyButtonsObjects() {
  BuyQueue = LoadBuyQueue(BaseDir + "Data/MapScreen/ObjectsBuildingQue.txt");
}

void TMapScreen::SetupMapEffects() { TMap::SetupAmbience(); }

void TMapScreen::OnPrepare() {
  if (CurrProfile) CurrProfile->SetCurrScreen(this);
  // A fresh map on every entry; without a stored block, the map starts empty.
  Map = std::make_unique<TMap>();
  if (CurrProfile && CurrProfile->Map) Map->Load(CurrProfile->Map);
  PrepareUI();
  PrepareMap();
  PrepareBuyButtons();
  PrepareFinish();
}

void TMapScreen::PrepareUI() {
  PlayPanel->MoveIn(TUIDirection::Down, 0.015f, 0);
  BuyWindow->ShowPer = BuyWindow->dShowPer = 0;
  BuyWindow->SetA(0);
  BuyWindow->AtEndFunc = nullptr;
  Notice->Disable();
  NoticeUntil = 0;
  // Chapter checks and dialog flags are reset, so a wait left from an earlier visit cannot block
  // clicks.
  CheckNextChapterDialog = 0;
  CheckTimeWait = 0;
  ThereWillBeDialog = 0;
  UpdateMapInfo();
  Calculate();
}

void TMapScreen::PrepareMap() {
  Map->Prepare();
  // Both values are set equal, so the bar starts at the real progress instead of gliding there
  // from the last visit.
  ProgressPer = dProgressPer = Map->CountProgress();
  UpdateMapInfo();
}

void TMapScreen::PrepareBuyButtons() {
  for (auto& b : ButtonMap) b->Prepare();
  BuyButtonsCheckShow();
}

void TMapScreen::PrepareFinish() { GlobalSnd::PlayMusicById(MUS_MAP); }

void TMapScreen::OnLeave() {
  // The level, story or menu that follows has no use for the panorama.
  TMap::FreeBackdrop();
  if (!Map) return;
  // Objects belong to the catalogue and outlive this map, so a pending show finish is cleared and
  // cannot fire on another screen.
  for (TMapObject* o : Map->Objects) o->WaitForShowTime = 0;
  SaveMap();
}

void TMapScreen::SaveMap() {
  if (!Map || !CurrProfile) return;
  // A profile without a map gets a new "Map" block before the first save.
  if (!CurrProfile->Map) CurrProfile->Map = NewBlock("Map", nullptr);
  Map->Save(CurrProfile->Map);
  if (Profiles) Profiles->Save();
}

void TMapScreen::OnUpdate() {
  if (MapHooks().CheckMapEnterDialogs) MapHooks().CheckMapEnterDialogs();
  UpdateMapInfo();
  UpdateBuyButtons();
  UpdateScroll();
  // The notice hides itself once its 6-second deadline passes.
  if (NoticeUntil && GameMilliSecs() >= NoticeUntil) {
    NoticeUntil = 0;
    Notice->Disable();
  }
}

void TMapScreen::OnDraw() {
  DrawMap();
  DrawBuyButtons();
}

void TMapScreen::DrawMap() {
  if (Map) Map->Draw();
}

// The graphics state is put back to opaque white alpha blending after the buttons draw.
void TMapScreen::DrawBuyButtons() {
  for (auto& b : ButtonMap) b->Draw();
  auto& g = plat::Gfx();
  g.SetAlpha(1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
}

void TMapScreen::UpdateMapInfo() {
  if (!Map) return;
  dProgressPer = Map->CountProgress();
  // ProgressPer moves toward the real value at 0.001 per unit of Delta, so the bar glides after a
  // purchase.
  ProgressPer = StepToward(ProgressPer, dProgressPer, 0.001f * Delta);
  // Truncated: 99.9 % is not yet the whole city.
  int percent = static_cast<int>(ProgressPer * 100.0f);
  ProgressText->SetText(GetTxt(7) + std::to_string(percent) + "%");
  if (ProgressBar && ProgressBar->obj) {
    auto w = static_cast<float>(ProgressBar->obj->width);
    auto h = static_cast<float>(ProgressBar->obj->height);
    // The bar is cut to the progress fraction: an image 300 wide at 0.5 shows its left 150 pixels.
    ProgressBar->SetRect(w * ProgressPer, h, 0, 0, w * ProgressPer, h);
  }
}

void TMapScreen::UpdateScroll() {
  if (!Map) return;
  float mx = Mouse.x;
  // The arrow or the pointer past the edge scrolls; both edges are checked separately.
  if ((MoveLeft && MoveLeft->isOver) || mx < kScrollLeftX) Map->Scroll(kScrollStep);
  if ((MoveRight && MoveRight->isOver) || mx > kScrollRightX) Map->Scroll(-kScrollStep);
}

void TMapScreen::UpdateBuyButtons() {
  if (!Map) return;
  // Any open pop-up freezes the buttons and blocks purchases.
  bool frozen = !ShowedPopUps.empty();
  bool windowShown = BuyWindow->ShowPer != 0;
  bool building = isSomethingBuildNow();
  for (auto& b : ButtonMap) {
    b->Update(frozen, windowShown);
    // A click opens the buy window only when nothing is fading and no chapter check is waiting.
    if (!frozen && !CheckTimeWait && !building && b->isOver && Mouse.leftPressed) {
      GlobalSnd::PlaySoundById(SND_CLICK);
      BuyWindowShow(b->MapObject, b.get());
    }
  }
  auto all = [this](bool up) {
    return std::all_of(ButtonMap.begin(), ButtonMap.end(),
                       [up](const auto& b) { return up ? b->isUp() : b->isDown(); });
  };
  // A row with an empty slot (an id the catalogue lacks, an object already gone) would
  // never have all four up: the slots that offer something are what counts.
  bool offeredUp = std::all_of(ButtonMap.begin(), ButtonMap.end(), [](const auto& b) {
    return b->isUp() || (!b->MapObject && b->isDown());
  });
  // Chapter dialogs are checked 200 ms after every offered slot is up, no object is fading and no
  // build dialog is expected; the wait also blocks clicks.
  if (CheckNextChapterDialog && !building && !ThereWillBeDialog && offeredUp) {
    int now = GameMilliSecs();
    if (!CheckTimeWait) CheckTimeWait = now + 200;
    if (now > CheckTimeWait) {
      if (MapHooks().CheckChapterDialogs) MapHooks().CheckChapterDialogs();
      CheckNextChapterDialog = 0;
      CheckTimeWait = 0;
    }
  }
  // When every button is down, the queue moves to the next row; the last row is never passed.
  if (all(false) && Map->Etap < kBuyQueueRows - 1) IncProgress();
}

void TMapScreen::HideUI() {
  PlayPanel->MoveOut(TUIDirection::Down, 0.015f, 0);
  for (auto& b : ButtonMap) b->MoveOut();
}

void TMapScreen::ShowUI() {
  for (auto& b : ButtonMap) {
    // Stops at the first button with dMovePer 0, so the panel moves back in only if no button has
    // one.
    if (b->dMovePer == 0) return;
    b->MoveIn();
  }
  PlayPanel->MoveIn(TUIDirection::Down, 0.015f, 0);
}

void TMapScreen::BuyWindowShow(TMapObject* object, TMapBuyButton* button) {
  if (object) BuyWindow->SetObject(object, button);
}

void TMapScreen::Buy(TMapObject* object) {
  if (!object || !Map || !CurrProfile) return;
  CurrProfile->Cash -= object->Price;
  // A reversed object already stands on the map, so buying marks it as leaving instead of adding
  // it again.
  if (object->isExistReversed) {
    Map->MarkLeaving(object);
  } else {
    Map->Objects.push_back(object);
  }
  HideUI();
  object->CenterAtMe(*Map);
  object->ResetShow();
  ThereWillBeDialog = 0;
  // The flag holds back the chapter dialog check while a build dialog is still to come.
  if (MapHooks().HasBuildDialog && MapHooks().HasBuildDialog(object->id)) ThereWillBeDialog = 1;
  if (object->isExistReversed) {
    object->ShowReversed();
  } else {
    object->Show();
  }
  GlobalSnd::PlaySoundById(SND_BUILDING_BOUGHT, 1.0f);
  object->Buy(*Map);
  // The purchase is kept at once: gold and building together.
  SaveMap();
  // Holds off the map's automatic panning for 5 seconds after the purchase.
  Map->AutoTime = GameMilliSecs() + 5000;
}

void TMapScreen::BuyButtonsCheckShow() {
  if (!Map) return;
  // Clamped, so an Etap outside the queue still selects a real row.
  int row = std::clamp(Map->Etap, 0, kBuyQueueRows - 1);
  int k = 1;
  for (int s = 0; s < kBuySlots; ++s) {
    TMapObject* o = FindMapObject(BuyQueue[row][s]);
    // A slot is hidden if its object is unknown, already standing, a reversed object no longer on
    // the map, or leaving.
    if (!o || Map->isObject(o) || (o->isExistReversed && !Map->isObjectById(o->id)) ||
        Map->isLeaving(o)) {
      ButtonMap[s]->HideNow();
      continue;
    }
    // k counts only the slots shown, so visible buttons get 1250, 1500, ... with no gap for hidden
    // slots.
    ButtonMap[s]->Show(k * 250 + 1000, o);
    ++k;
  }
}

void TMapScreen::IncProgress() {
  ++Map->Etap;
  // The new row triggers the chapter dialog check in UpdateBuyButtons.
  CheckNextChapterDialog = 1;
  BuyButtonsCheckShow();
  SaveMap();
}

void TMapScreen::FinishObjectHiding(TMapObject* object) {
  if (TMap* m = TMap::CurrentMap) m->RemoveObject(object);
}

bool TMapScreen::isSomethingBuildNow() const {
  if (!Map) return false;
  return std::any_of(Map->Objects.begin(), Map->Objects.end(),
                     [](TMapObject* o) { return o->isBuildNow(); });
}

void TMapScreen::Interface() {
  // A cheat key, active only with MarkerCheats: C adds 10000 gold.
  if (MarkerCheats && plat::In().KeyHit('C') && CurrProfile) CurrProfile->Cash += 10000;
  if (!CurrProfile) return;
  if (ButtonMenu && ButtonMenu->isPressed) {
    ButtonMenu->Clear();
    BuyWindow->HideMe();
    ChangeScreen(MainMenu, nullptr);
    return;
  }
  if (ButtonPlay && ButtonPlay->isPressed) {
    ButtonPlay->Clear();
    BuyWindow->HideMe();
    // In the last chapter, play is refused with a notice until every upgrade is done.
    if (CurrProfile->isAtEnd() && !CurrProfile->AllUpgradesDone()) {
      // The last chapter waits for the whole city; the player buys on with the gold
      // the campaign gave.
      Notice->SetText(GetTxt(8));
      Notice->Enable();
      NoticeUntil = GameMilliSecs() + kNoticeMs;
      return;
    }
    CurrProfile->FLOW_PlayFromMap();
  }
}

// ---------------------------------------------------------------- profile links

void LinkProfileToMap() {
  TProfileLinks& links = ProfileLinks();
  // Each link builds a temporary TMap from the stored block only to read it; id 0 or a missing
  // block gives false.
  links.MapHasPowerUpObject = [](const TBlockFileRef& map, int id) {
    if (!map || id == 0) return false;
    return TMap(map).isObject_ForPowerUp(id) != 0;
  };
  links.MapProgress = [](const TBlockFileRef& map) {
    if (!map) return 0.0f;
    return TMap(map).CountProgress();
  };
  links.CreateStartMap = [](const TBlockFileRef& map) {
    if (!map) return;
    // Writes a newly made start map into the given block.
    CreateStartMap()->Save(map);
  };
}
