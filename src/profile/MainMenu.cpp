#include "profile/MainMenu.h"

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/LoadingScreen.h"
#include "app/Paths.h"
#include "app/System.h"
#include "app/TextStyles.h"
#include "data/GameClock.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "profile/Options.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "profile/Scores.h"
#include "profile/YesOrNo.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

namespace {
constexpr int kLogoWaitMs = 1000;  // the logo starts this long after the menu shows
constexpr int kImageFiltered = plat::ImgFiltered | plat::ImgMipmapped;

// A menu that was never set up (tools, tests) has no buttons.
bool Pressed(const TUIObject* button) { return button && button->isPressed; }
}  // namespace

TMenuMapLinks& MenuMapLinks() {
  static TMenuMapLinks links;
  return links;
}

TMainMenu::TMainMenu() { Init(2, "MainMenu", 1); }

void TMainMenu::OnSetup() {
  SetupPlayerPanel();
  SetupMenu();
  TAvalornLogo::Setup();
  // The objects file's title stands in for the logo only when its picture is missing.
  Title = dynamic_cast<TUIText*>(FindObject("Title"));
  if (Title && TAvalornLogo::Images[0]) Title->Disable();
}

void TMainMenu::SetupPlayerPanel() {
  PlayerPanel = CreateUIImage(BaseDir + "gfx/gui/MainMenu/WelcomePanel.png", PlayerX, PlayerY, this,
                              kImageFiltered);
  ProfileText =
      CreateUIText(GetTxt(5), 126, 36, 690, 32, PlayerPanel, TxtWhite24, CreateRGB(255, 255, 255));
  ProfileText->SetAlign(1);
  ButtonChange = CreateUITextButton(GetTxt(2), 310, 70, 330, 32, PlayerPanel, TxtButton24S);
  ButtonChange->SetAlign(1);
}

void TMainMenu::SetupMenu() {
  ButtonsPanel =
      CreateUIImage(BaseDir + "gfx/GUI/mainmenu/menupanel.png", MenuX, MenuY, this, kImageFiltered);
  ButtonPlay = CreateUILightButton(LocalisedPath("/gfx/mainmenu/playbutton.png"), 68, 112,
                                   ButtonsPanel, 0.5f);
  ButtonOptions = CreateUILightButton(LocalisedPath("/gfx/mainmenu/OptionsButton.png"), 130, 68,
                                      PlayerPanel, 0.3f);
  ButtonScores = CreateUILightButton(LocalisedPath("/gfx/mainmenu/HighScoresButton.png"), 684, 68,
                                     PlayerPanel, 0.3f);
  ButtonQuit = CreateUILightButton(BaseDir + "gfx/GUI/mainmenu/Exit.png", 1124, 14, this, 0.5f);
  // The column over the right edge of the wide canvas, over everything else.
  CreateUIImage(BaseDir + "gfx/gui/MainMenu/Cover.png", 1113, 0, this);
  // Without a map to draw, the loading screen's backdrop, already in memory.
  if (LoadingScreen && LoadingScreen->Back) Backdrop = LoadingScreen->Back;
  if (Crosser) Crosser->Setup();
}

void TMainMenu::OnPrepare() {
  shownProfile_ = nullptr;
  shownMap_ = nullptr;
  FollowCurrentProfile(false);
  // A finished logo stays complete; an unfinished one resumes a second from now.
  Logo.Time = GameMilliSecs() + kLogoWaitMs;
  GlobalSnd::PlayMusicById(MUS_MENU);
  ResetFrameTime();
}

void TMainMenu::FollowCurrentProfile(bool keepView) {
  const TBlockFileRef map = CurrProfile ? CurrProfile->Map : nullptr;
  if (shownProfile_ == CurrProfile && shownMap_ == map && keepView) return;
  shownProfile_ = CurrProfile;
  shownMap_ = map;
  UpdateProfileData();
  if (MenuMapLinks().Prepare) MenuMapLinks().Prepare(map, keepView);
}

void TMainMenu::UpdateProfileData() {
  if (!ProfileText) return;
  if (!CurrProfile) {
    ProfileText->SetText(GetTxt(5));
    return;
  }
  ProfileText->SetText(GetTxt(3) + " " + CurrProfile->Name + GetTxt(4));
}

void TMainMenu::OnLeave() {
  if (MenuMapLinks().Leave) MenuMapLinks().Leave();
}

void TMainMenu::OnDraw() {
  // The current profile may have changed under a pop-up (the profiles, the name entry).
  FollowCurrentProfile(true);
  if (MenuMapLinks().Draw) {
    MenuMapLinks().Draw(CurrProfile != nullptr);
  } else {
    // Aegean night sky.
    DrawBackdrop(Backdrop, CreateRGB(20, 50, 100), CreateRGB(3, 6, 7), 16);
  }
  Logo.Draw();
  DrawSettings();
}

void TMainMenu::Interface() {
  plat::Input& in = plat::In();
  // Enter plays; Escape asks whether to leave, as the exit button does.
  const bool enter = in.KeyHit(plat::KeyReturn) > 0;
  const bool escape = in.KeyHit(plat::KeyEscape) > 0;
  if (Pressed(ButtonPlay) || enter) {
    Play();
  } else if (Pressed(ButtonOptions)) {
    if (Options) Options->GoShow();
  } else if (Pressed(ButtonScores)) {
    if (Scores) Scores->GoShow();
  } else if (Pressed(ButtonQuit) || escape) {
    AskQuestion(
        GetTxt(1), [this] { Exit_YES(); }, [this] { Exit_NO(); });
  } else if (Pressed(ButtonChange)) {
    if (Profiles) Profiles->GoShow();
  } else {
    return;
  }
  ClearButtons();
}

void TMainMenu::Exit_YES() {
  SaveOnExit();
  RequestExit();
}
