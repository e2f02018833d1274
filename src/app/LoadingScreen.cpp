/*
 * Runs start-up loading behind a loading screen: BuildLoadQueue lines up the screens, the loaders
 * and the pop-ups, and once the fade from black is over, each update has LoadStep do one piece of
 * work. The bar shows how much of that queue is done. When LoadStep reports the end, the screen
 * changes to NextScreen.
 */
#include "app/LoadingScreen.h"

#include <cstdio>

#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Loader.h"
#include "app/PopUp.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "data/DataPaths.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"
#include "scene/UIText.h"

TLoadingScreen* LoadingScreen = nullptr;
std::vector<TScreen*> LoadQueue;
std::vector<TLoader*> LoaderList;
int LoadQueueTotal = 0;
int ProfilesLoaded = 0;
// May stay empty; the profile step then still counts as done.
std::function<void()> LoadProfilesStep;

void TLoadingScreen::OnSetup() {
  Back = LoadPicture(BaseDir + "gfx/gui/loading/back.jpg", false);
  BarPanel = LoadPicture(BaseDir + "gfx/gui/loading/LoadingBarBG.png", true);
  Bar = LoadPicture(BaseDir + "gfx/gui/loading/Bar.png", false);
  Hint = dynamic_cast<TUIText*>(FindObject("Hint"));
  if (Hint) {
    Hint->w = plat::kFrameW;
    Hint->h = 40;
    Hint->SetAlign(1);
    Hint->SetClass(TxtWhite24S, 0);
    Hint->Init();
  }
}

void TLoadingScreen::OnDraw() {
  auto& g = plat::Gfx();
  if (!ByloStart) {
    ResetFrameTime();
    ByloStart = 1;
  }
  if (Back) g.DrawImage(*Back, -plat::kWideFrameX, 0);
  if (BarPanel)
    g.DrawImage(*BarPanel, 512, static_cast<float>(plat::kFrameH - BarPanel->height / 2));
  if (Bar) {
    // The bar is cut to the loaded fraction of its width; source and target share that width, so
    // it is cropped, not squeezed.
    float bw = static_cast<float>(Bar->width) * LoadProgress();
    g.DrawSubImageRect(*Bar, 341, 699, bw, static_cast<float>(Bar->height), 0, 0, bw,
                       static_cast<float>(Bar->height));
  }
  g.SetColor(0, 0, 0);
  g.SetAlpha(Fade);
  g.DrawRect(-plat::kWideFrameX, 0, plat::kCanvasW, plat::kCanvasH);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1.0f);
  // Fade falls toward 0 by 0.05 per frame at Delta 1; the hint fades in as the black fades out.
  Fade = StepToward(Fade, 0.0f, 0.05f * Delta);
  if (Hint) Hint->SetA(1.0f - Fade);
}

void TLoadingScreen::OnUpdate() {
  if (Fade > 0) return;
  if (LoadStep()) {
    // Loading ends once: from here on the crosser is the current screen.
    if (NextScreen && Control::CurrScreen == this) ChangeScreen(NextScreen);
  }
}

void TLoadingScreen::OnLeave() {
  Back.reset();
  BarPanel.reset();
  Bar.reset();
}

void BuildLoadQueue() {
  LoadQueue = Control::ScreenList;
  for (TLoader* l : LoaderList) LoadQueue.push_back(l);
  for (TPopUp* p : Control::PopUpList) LoadQueue.push_back(p);
  LoadQueueTotal = static_cast<int>(LoadQueue.size());
  if (LoadingScreen) LoadingScreen->Setup();
}

// One piece per call: a queued screen's Setup, then the profile step once, then one sound per
// call; true only when no sound is left to load.
bool LoadStep() {
  if (!LoadQueue.empty()) {
    TScreen* s = LoadQueue.front();
    LoadQueue.erase(LoadQueue.begin());
    DebugLog("Setting Up '" + s->Name + "'...");
    s->Setup();
    ResetFrameTime();
    return false;
  }
  if (!ProfilesLoaded) {
    if (LoadProfilesStep) LoadProfilesStep();
    ProfilesLoaded = 1;
    return false;
  }
  return GlobalSnd::LoadSingleSound() != 0;
}

float LoadProgress() {
  // Example: 40 queued with 10 left gives 0.75; the profile and sound steps are not counted, so
  // the bar is full while they run.
  if (LoadQueueTotal <= 0) return 1.0f;
  return 1.0f - static_cast<float>(LoadQueue.size()) / static_cast<float>(LoadQueueTotal);
}

void ResetLoadState() {
  LoadQueue.clear();
  LoaderList.clear();
  LoadQueueTotal = 0;
  ProfilesLoaded = 0;
}
