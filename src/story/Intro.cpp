/*
 * Builds the opening story from ten scenes read from one story data file, then starts the game
 * through the current profile.
 */
#include "story/Intro.h"

#include "data/DataPaths.h"
#include "profile/Profile.h"
#include "story/StoryScene.h"

TIntro::TIntro() { Init(3, "Intro", 1); }

void TIntro::MakeStory() {
  TBlockFileRef data = ReadStoryData(BaseDir + "Data/IntroStoryData.txt");
  for (int n = 1; n <= 10; ++n) AddScene(MakeIntroScene(n, data));
}

void TIntro::OnStoryEnd() {
  if (CurrProfile) CurrProfile->FLOW_StartGameAfterIntro();
}
