#include "app/Application.h"

#include <algorithm>
#include <memory>

#include "app/AllScreens.h"
#include "app/CommandLine.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/Frames.h"
#include "app/GlobalSnd.h"
#include "app/LoadingScreen.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "app/Splash.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "app/Tunables.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "effects/Particles.h"
#include "map/Map.h"
#include "map/MapHooks.h"
#include "map/MapObject.h"
#include "map/MapScreen.h"
#include "map/MenuMap.h"
#include "match3/M3PowerUps.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/SingleInstance.h"
#include "platform/StartupProfile.h"
#include "platform/UserFolder.h"
#include "play/AutoPlayer.h"
#include "play/CaptionsLoader.h"
#include "play/InGameMenu.h"
#include "play/LosePopUp.h"
#include "play/MainGame.h"
#include "play/MonsterLoader.h"
#include "play/PickMode.h"
#include "play/PowerUpObj.h"
#include "play/Summary.h"
#include "profile/Credits.h"
#include "profile/EnterName.h"
#include "profile/MainMenu.h"
#include "profile/Options.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "profile/Scores.h"
#include "profile/YesOrNo.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UIObject.h"
#include "story/CharactersLoader.h"
#include "story/Dialog.h"
#include "story/DialogShow.h"
#include "story/DialogsPopUp.h"
#include "story/Intro.h"
#include "story/Outro.h"
#include "story/WarStory.h"
#include "tutorial/Tip.h"
#include "tutorial/TutorialLinks.h"
#include "tutorial/TutorialPopUp.h"

namespace {
// Held for the whole run: the slot that lets this copy run.
plat::SingleInstance instanceSlot;
}  // namespace

// The screens, pop-ups and loaders live as long as the process, and are deliberately
// never destroyed. They reach one another through the globals of app/AllScreens.h even
// as they go (a profile's level, the level screen's flights and coins), so no order of
// teardown is safe; and main() shuts the platform down once the game returns, after
// which no screen may give back a picture or a sound. The process's end returns the
// memory.
// The dialogs are asked at the story's moments by the map (its hooks) and answer the
// profile which dialog ids still exist.
static void LinkDialogs() {
  TMapHooks& hooks = MapHooks();
  hooks.CheckBuildDialogs = [](int id) { Dialogs->CheckDialogs_Build(id); };
  hooks.CheckMapEnterDialogs = [] { Dialogs->CheckDialogs_MapEnter(); };
  hooks.CheckChapterDialogs = [] { Dialogs->CheckDialogs_Chapter_Start(); };
  hooks.HasBuildDialog = [](int id) { return Dialogs->isDialogAfterBuild(id); };
  Dialogs->MapEtap = [] { return MapScreen && MapScreen->Map ? MapScreen->Map->Etap : 0; };
  Dialogs->OnDialogStart = [] {
    if (MapScreen) MapScreen->ThereWillBeDialog = 0;
  };
  ProfileLinks().DialogExists = [](int id) { return FindDialog(id) != nullptr; };
}

void TellWarStoryOnMap(TWarObject* battle) {
  if (!WarStory || !battle) return;
  WarStory->Tell(battle->WarScene, [battle] {
    battle->HideAfterWarStory();
    if (CurrentWarObject) {
      CurrentWarObject->Hide();  // a battle ignores it
      CurrentWarObject = nullptr;
    }
  });
}

// The war stories and the background pop-up are shown by the map when a battle or a
// building with a background is bought.
static void LinkStoriesToMap() {
  TMapHooks& hooks = MapHooks();
  hooks.ShowWarStory = TellWarStoryOnMap;
  hooks.ShowBackgroundPopUp = [](TMapObject* o) {
    DialogShow->ObjectId = o->id;
    DialogShow->Show();
  };
  DialogShow->PrepareLevelBackground = [] {
    if (MainGame) MainGame->LoadBackground();
  };
  DialogShow->DrawLevelBackground = [](float alpha) {
    if (MainGame) MainGame->DrawBackgroundAt(alpha);
  };
  DialogShow->DialogPlaying = [] {
    TScreen* s = Control::CurrScreen;
    if (!s || !Dialogs) return false;
    return std::find(s->ShowedPopUps.begin(), s->ShowedPopUps.end(), Dialogs) !=
           s->ShowedPopUps.end();
  };
  DialogShow->AfterHide = [] {
    if (MapScreen && MapScreen->CheckNextChapterDialog) {
      Dialogs->CheckDialogs_Chapter_Start();
      MapScreen->CheckNextChapterDialog = 0;
    }
  };
}

// The tutorial reaches the level screen (its board, hint, red tiles and power-up
// buttons) through its links, and answers the profile which tip ids exist.
static void LinkTutorial() {
  TTutorialLinks& links = TutorialLinks();
  links.Board = []() -> TM3Game* { return MainGame ? MainGame->Game.get() : nullptr; };
  links.ShowHint = [] {
    if (MainGame) MainGame->ShowHint();
  };
  links.ShowReds = [](int ms) {
    if (MainGame) MainGame->ShowReds(ms);
  };
  // A button counts as charged only where the player can click it: in a boss fight
  // without power-ups its panel stays away.
  links.PowerUpActive = [](int index) {
    if (!MainGame || index < 0 || index >= kPowerUpCount) return false;
    const TPowerUpObj* b = MainGame->PowerUp[index];
    return b && b->isActivated != 0 && MainGame->LeftPanel && MainGame->LeftPanel->isEnabled;
  };
  ProfileLinks().AllTipIds = AllTipIds;
  ProfileLinks().TipExists = [](int id) { return FindTip(id) != nullptr; };
}

void CreateAllScreens() {
  LoadingScreen = new TLoadingScreen();
  LoadingScreen->Init(-1, "LoadingScreen", 0);
  MainGame = new TMainGame();
  MainMenu = new TMainMenu();
  MarkerNoStory = ProbeMarker("Nostory.txt");
  Intro = new TIntro();
  Outro = new TOutro();
  WarStory = new TWarStory();
  DialogShow = new TDialogShow();
  MapScreen = new TMapScreen();
  Options = new TOptions();
  Profiles = new TProfiles();
  EnterName = new TEnterName();
  YesOrNo = new TYesOrNo();
  Scores = new TScores();
  LevelSummary = new TSummary();
  PickMode = new TPickMode();
  Lose = new TLosePopUp();
  InGameMenu = new TInGameMenu();
  CaptionsLoader = new TCaptionsLoader();
  Credits = new TCredits();
  CharactersLoader = new TCharactersLoader();
  Dialogs = new TDialogsPopUp();
  MonstersLoader = new TMonsterLoader();
  Tutorial = new TTutorialPopUp();

  // The layers below reach these screens, and the sounds, only through links.
  LoadingScreen->NextScreen = MainMenu;
  LoadProfilesStep = [] {
    if (Profiles) Profiles->LoadProfiles();
  };
  SaveGameState = [] {
    if (Profiles) Profiles->Save();
    if (Options) Options->Save();
  };
  TUIObject::ClickSound = [] { GlobalSnd::Click(); };
  LinkProfileToPlay();
  LinkProfileToMap();
  LinkMenuToMap();
  LinkDialogs();
  LinkStoriesToMap();
  LinkTutorial();
  // The shared particle pool is made now, so that no effect allocates it during play.
  DefaultParticlePackage();
}

std::string ReadLangDir(const std::string& localFile) {
  std::string text;
  if (!plat::ReadText(plat::ResolvePath(localFile), &text)) {
    LogLine("Missing language file: %s (using \"en\")", localFile.c_str());
    return "en";
  }
  std::string lang = Trim(text);
  // The name becomes part of every localised path: a plain folder name only.
  bool plain = !lang.empty() && lang != "." && lang != "..";
  for (char c : lang) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) plain = false;
  }
  if (!plain) {
    LogLine("%s: '%s' is not a language folder name (using \"en\")", localFile.c_str(),
            lang.c_str());
    return "en";
  }
  return lang;
}

int StartGame(const TStartOptions& options) {
  FrameLimit = options.frames;
  ScreenshotPath = options.screenshot;
  ScreenshotFailed = false;

  MarkerNoDialogs = ProbeMarker("NoDialogs.txt");
  BaseDir = FindBaseDir(plat::ProgramDir());
  MarkerCheats = ProbeMarker("Cheats.txt");
  MarkerNoSound = ProbeMarker("NoSound.txt");
  ResetLoadState();
  CreateDeltaTimer();

  // Too many running copies: the message, then the end, before any window opens.
  plat::UserFolder lockFolder = plat::SetupUserFolder(options.userDir);
  if (!plat::CheckSingleInstance(BaseDir, lockFolder.ok ? lockFolder.path : "", instanceSlot)) {
    return 0;
  }

  Mouse = TMouse();
  CreateAllScreens();
  CreateTextStyles();
  plat::StartupMark("screens, text styles");
  Crosser = new TCrosser();  // kept for the run, as the screens are
  DebugLogOn = 1;
  LogLine("Data folder: %s", BaseDir.c_str());
  LangDir = ReadLangDir(BaseDir + "Local.txt");
  {
    std::string title;
    std::string path = Trim(BaseDir + "local/" + LangDir + "/appname.txt");
    if (plat::ReadText(plat::ResolvePath(path), &title)) {
      plat::Win().SetTitle(title);
    } else {
      LogLine("Missing text file: %s", path.c_str());
      plat::Win().SetTitle("Avalorn");
    }
  }
  RegisterTunables();
  Control::SetStartScreen(LoadingScreen);
  int code = RunApplication(options);
  return code == 0 && ScreenshotFailed ? 1 : code;
}

int RunApplication(const TStartOptions& options) {
  plat::SeedAll(options.seed ? *options.seed : static_cast<uint64_t>(plat::Time().Millisecs()));
  SetupUserDir(options.userDir);
  Settings::Load();
  GlobalSnd::Setup();
  plat::StartupMark("title, tunables, settings, sound list");
  if (options.windowed) {
    OpenGraphicsMode(false);
  } else {
    OpenGraphics();
  }
  if (ExitRequested) return 1;
  plat::StartupMark("window shown");
  // The window icon comes from a picture beside the data, not from the program file.
  std::string icon = BaseDir + "gfx/icon.png";
  if (plat::FileExists(icon)) plat::Win().SetIcon(plat::ResolvePath(icon));
  CheckCompiledDialogs();
  LoadTunables();
  plat::StartupMark("icon, dialogs file, tunables");
  {
    TSplash splash;
    splash.Setup();
    splash.Mainloop();
  }
  if (ExitRequested) return 0;
  BuildLoadQueue();
  Control::Setup();
  if (options.autoplay) StartAutoPlayer(1);
  return Control::MainLoop();
}

void ReleaseAppResources() {
  PauseFont.reset();
  TCrosser::SpinImage.reset();
  TCrosser::DarkImage.reset();
  ReleaseTextStyles();
  GlobalSnd::Reset();
}
