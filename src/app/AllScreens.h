#pragma once
// The screens, pop-ups and loaders built at start-up (CreateAllScreens, app/Application.h),
// each made once and kept for the whole run. Null until start-up has built them (tests
// build only what they need).

class TLoadingScreen;
class TMainGame;
class TMainMenu;
class TIntro;
class TOutro;
class TWarStory;
class TDialogShow;
class TMapScreen;
class TOptions;
class TProfiles;
class TEnterName;
class TYesOrNo;
class TScores;
class TSummary;
class TPickMode;
class TLosePopUp;
class TInGameMenu;
class TCaptionsLoader;
class TCredits;
class TCharactersLoader;
class TDialogsPopUp;
class TMonsterLoader;
class TTutorialPopUp;

extern TMainGame* MainGame;
extern TMainMenu* MainMenu;
extern TIntro* Intro;
extern TOutro* Outro;
extern TWarStory* WarStory;
extern TDialogShow* DialogShow;
extern TMapScreen* MapScreen;
extern TOptions* Options;
extern TProfiles* Profiles;
extern TEnterName* EnterName;
extern TYesOrNo* YesOrNo;
extern TScores* Scores;
extern TSummary* LevelSummary;
extern TPickMode* PickMode;
extern TLosePopUp* Lose;
extern TInGameMenu* InGameMenu;
extern TCaptionsLoader* CaptionsLoader;
extern TCredits* Credits;
extern TCharactersLoader* CharactersLoader;
extern TDialogsPopUp* Dialogs;
extern TMonsterLoader* MonstersLoader;
extern TTutorialPopUp* Tutorial;
