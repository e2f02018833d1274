#pragma once
// The screen that sets everything up, one piece a frame, behind a filling bar.

#include <functional>
#include <vector>

#include "app/Screen.h"
#include "platform/Graphics.h"

class TLoader;

class TLoadingScreen : public TScreen {
 public:
  plat::ImageRef Back, BarPanel, Bar;
  float Fade = 1.0f;
  int ByloStart = 0;

  void OnSetup() override;
  void OnDraw() override;
  void OnUpdate() override;
  // Loading happens once: its pictures go with it.
  void OnLeave() override;

  // The hint line of the objects file, faded in with the screen.
  class TUIText* Hint = nullptr;
  // Where the loading screen goes when everything is loaded (the main menu; start-up
  // sets it).
  TScreen* NextScreen = nullptr;
};

extern TLoadingScreen* LoadingScreen;
extern std::vector<TScreen*> LoadQueue;
extern std::vector<TLoader*> LoaderList;
extern int LoadQueueTotal;
extern int ProfilesLoaded;
// The loading step after the queue, run once: start-up reads the profiles list here (the
// loading screen knows no profiles). Unset, the step does nothing.
extern std::function<void()> LoadProfilesStep;

void BuildLoadQueue();
bool LoadStep();
float LoadProgress();
// Forgets the queue (tests).
void ResetLoadState();
