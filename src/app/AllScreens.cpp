#include "app/AllScreens.h"

// Only the pointers live here, below every screen, so that each layer can reach the
// others' screens without linking what is above it; start-up fills them.
TMainGame* MainGame = nullptr;
TMainMenu* MainMenu = nullptr;
TIntro* Intro = nullptr;
TOutro* Outro = nullptr;
TWarStory* WarStory = nullptr;
TDialogShow* DialogShow = nullptr;
TMapScreen* MapScreen = nullptr;
TOptions* Options = nullptr;
TProfiles* Profiles = nullptr;
TEnterName* EnterName = nullptr;
TYesOrNo* YesOrNo = nullptr;
TScores* Scores = nullptr;
TSummary* LevelSummary = nullptr;
TPickMode* PickMode = nullptr;
TLosePopUp* Lose = nullptr;
TInGameMenu* InGameMenu = nullptr;
TCaptionsLoader* CaptionsLoader = nullptr;
TCredits* Credits = nullptr;
TCharactersLoader* CharactersLoader = nullptr;
TDialogsPopUp* Dialogs = nullptr;
TMonsterLoader* MonstersLoader = nullptr;
TTutorialPopUp* Tutorial = nullptr;
