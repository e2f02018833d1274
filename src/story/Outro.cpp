/*
 * Makes the closing story's five scenes from the outro data file and, when the story ends, hands
 * control to the credits, or to the main menu when there are no credits.
 */
#include "story/Outro.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "data/DataPaths.h"
#include "profile/Credits.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "story/StoryScene.h"

TOutro::TOutro() { Init(3, "Outro", 1); }

void TOutro::MakeStory() {
  TBlockFileRef data = ReadStoryData(BaseDir + "Data/OutroStoryData.txt");
  for (int n = 1; n <= 5; ++n) AddScene(MakeOutroScene(n, data));
}

void TOutro::OnStoryEnd() {
  if (CurrProfile) CurrProfile->FLOW_Finish();
  if (Credits) {
    // The credits are told to return to the main menu once they finish.
    Credits->ScreenToGo = MainMenu;
    Credits->WasTheGameEnd = 1;
    ChangeScreen(Credits, nullptr);
  } else {
    ChangeScreen(MainMenu, nullptr);
  }
}
