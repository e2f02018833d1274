// The main menu and the level pop-ups as a player meets them: the title logo's one-time
// animation, the welcome naming the current profile, Play, the exit question, the
// in-game menu's questions, and the keys (Escape and Enter) that a new player tries. The
// screens run as the main loop runs them: update, draw, then input, once a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "app/System.h"
#include "app/Tunables.h"
#include "data/GameClock.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "play/InGameMenu.h"
#include "play/LosePopUp.h"
#include "play/MainGame.h"
#include "play/PickMode.h"
#include "play/PlayPaths.h"
#include "play/WonLevel.h"
#include "profile/EnterName.h"
#include "profile/MainMenu.h"
#include "profile/Options.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "profile/YesOrNo.h"
#include "scene/Mouse.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

namespace {

// One picture drawn, with the drawing state it was drawn in.
struct Drawn {
  std::string path;
  float x, y, alpha, scale;
  plat::Blend blend;
  plat::Color color;
};

class RecordingGraphics : public plat::NullGraphics {
 public:
  std::vector<Drawn> drawn;
  void DrawImage(const plat::Image& img, float x, float y, int frame) override {
    float sx = 1, sy = 1;
    GetScale(sx, sy);
    drawn.push_back({img.path, x, y, GetAlpha(), sx, GetBlend(), GetColor()});
    NullGraphics::DrawImage(img, x, y, frame);
  }
  // The draws of logo picture i ("logo-i.png") this frame.
  std::vector<Drawn> Logo(int i) const {
    const std::string end = "logo-" + std::to_string(i) + ".png";
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
      if (d.path.size() >= end.size() &&
          d.path.compare(d.path.size() - end.size(), end.size(), end) == 0)
        out.push_back(d);
    return out;
  }
};

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    oldLang = LangDir;
    LangDir = "en";
    oldAuto = AutoProfileCreate;
    savedLinks = ProfileLinks();
    ExitRequested = 0;
    SaveGameState = [this] { ++saves; };
    Crosser = &crosser;

    won.Make("mainmenu", 2, 5);
    profile = won.profile.get();
    menu = std::make_unique<TMainMenu>();
    MainMenu = menu.get();
    map.Init(6, "MapScreen", 1);
    inGameMenu = std::make_unique<TInGameMenu>();
    InGameMenu = inGameMenu.get();
    lose = std::make_unique<TLosePopUp>();
    Lose = lose.get();
    pick = std::make_unique<TPickMode>();
    PickMode = pick.get();
    yesNo = std::make_unique<TYesOrNo>();
    YesOrNo = yesNo.get();
    LinkProfileToPlay();
    // Set up as the load queue does: texts, objects and pictures from Game/.
    menu->Setup();
    for (TPopUp* p : Control::PopUpList) p->Setup();
  }

  void TearDown() override {
    CurrProfile = nullptr;
    for (TScreen* s : {static_cast<TScreen*>(menu.get()), static_cast<TScreen*>(won.game.get())}) {
      std::vector<TPopUp*> shown = s->ShowedPopUps;
      for (TPopUp* p : shown) p->Hide();
    }
    MainMenu = nullptr;
    Profiles = nullptr;
    EnterName = nullptr;
    InGameMenu = nullptr;
    Lose = nullptr;
    PickMode = nullptr;
    YesOrNo = nullptr;
    Crosser = nullptr;
    SaveGameState = nullptr;
    ExitRequested = 0;
    ProfileLinks() = savedLinks;
    AutoProfileCreate = oldAuto;
    LangDir = oldLang;
    won.Free();
    plat::Uninstall();
  }

  // One turn of the main loop, the mouse at (x, y).
  void Frame(float x = -100, float y = -100) {
    gfx.drawn.clear();
    clock.Advance(1000.0 / 60);
    input.Move(x, y);
    Control::Update();
    // The level screen here has no board to draw; the menu draws its logo.
    if (Control::CurrScreen == menu.get()) menu->Draw();
    Control::Interface();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A key hit as a player hits it: down for a frame, then up.
  void Key(int key) {
    input.PressKey(key);
    Frame();
    input.ReleaseKey(key);
  }
  // A click on a widget: pressed for a frame, released on the next.
  void Click(TUIObject* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled);
    // A button whose picture has not been baked gets the size of a typical one.
    if (b->w == 0) {
      b->w = 120;
      b->h = 40;
    }
    const float x = b->x - static_cast<float>(b->HandleX) + static_cast<float>(b->w) / 2;
    const float y = b->y - static_cast<float>(b->HandleY) + static_cast<float>(b->h) / 2;
    input.Press(plat::MouseLeft);
    Frame(x, y);
    input.Release(plat::MouseLeft);
    Frame(x, y);
  }

  static bool Shown(const TScreen* host, const TPopUp* p) {
    const auto& l = host->ShowedPopUps;
    return std::find(l.begin(), l.end(), p) != l.end();
  }
  // Frames until the pop-up has come to rest.
  void Settle(const TAvalornPopUp* p) {
    auto moving = [p] { return p->isLocked || p->PopUpStatus != 2; };
    for (int i = 0; i < 200 && p->isEnabled && moving(); ++i) Frame();
    ASSERT_TRUE(p->isEnabled && !moving()) << p->Name << " never came to rest";
  }
  // Frames until the pop-up has slid away.
  void Gone(const TAvalornPopUp* p) {
    for (int i = 0; i < 200 && p->isEnabled; ++i) Frame();
    ASSERT_FALSE(p->isEnabled) << p->Name << " never went";
  }

  void ShowMenu() {
    Control::SetCurrScreen(menu.get());
    ASSERT_EQ(Control::CurrScreen, menu.get());
  }

  RecordingGraphics gfx;
  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string oldLang;
  int oldAuto = 1;
  TProfileLinks savedLinks;
  int saves = 0;
  TCrosser crosser;
  TWonLevel won;
  TProfile* profile = nullptr;
  TScreen map;
  std::unique_ptr<TMainMenu> menu;
  std::unique_ptr<TInGameMenu> inGameMenu;
  std::unique_ptr<TLosePopUp> lose;
  std::unique_ptr<TPickMode> pick;
  std::unique_ptr<TYesOrNo> yesNo;
  std::unique_ptr<TProfiles> profiles;
  std::unique_ptr<TEnterName> enterName;
};

// ---------------------------------------------------------------- the logo

constexpr float kX = TAvalornLogo::LogoX, kY = TAvalornLogo::LogoY;

// Where the logo's pictures stand once it is complete.
void ExpectComplete(const RecordingGraphics& g) {
  const float at[4][2] = {{kX, kY}, {kX, kY + 90}, {kX - 52, kY + 90}, {kX + 46, kY + 86}};
  for (int i = 0; i < 4; ++i) {
    std::vector<Drawn> d = g.Logo(i);
    ASSERT_EQ(d.size(), 1u) << "logo picture " << i;
    EXPECT_FLOAT_EQ(d[0].x, at[i][0]) << "logo picture " << i;
    EXPECT_FLOAT_EQ(d[0].y, at[i][1]) << "logo picture " << i;
    EXPECT_FLOAT_EQ(d[0].alpha, 1.0f) << "logo picture " << i;
  }
}

TEST_F(MainMenuTest, TheLogoDropsInThenTheMarkGlowsThenTheSideTextsSlideIn) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(TAvalornLogo::Images[i]) << "logo-" << i << " not baked";
  ShowMenu();
  const int start = GameMilliSecs();
  TAvalornLogo& logo = menu->Logo;

  // A second of stillness: the title waits above the frame, out of sight.
  while (GameMilliSecs() < start + 980) {
    Frame();
    ASSERT_EQ(logo.State, 0);
    ASSERT_EQ(gfx.Logo(0).size(), 1u);
    EXPECT_FLOAT_EQ(gfx.Logo(0)[0].y, kY - 200);
    EXPECT_TRUE(gfx.Logo(1).empty());
  }

  // Then the title drops, always downward, and lands on its place.
  float lastY = kY - 200;
  int frames = 0;
  while (logo.State == 0 && frames < 400) {
    Frame();
    ++frames;
    const float y = gfx.Logo(0)[0].y;
    EXPECT_GE(y, lastY);
    lastY = y;
  }
  EXPECT_NEAR(frames, 101, 5) << "the rest of the second's wait, then 100 frames of fall";
  EXPECT_FLOAT_EQ(lastY, kY);
  EXPECT_EQ(logo.State, 1);

  // A quarter second's rest, then the mark fades in inside a red and orange halo that
  // swells and dies away.
  frames = 0;
  while (logo.State == 1 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 15, 2);
  float peakHalo = 0, lastMarkAlpha = 0, lastHaloScale = 0;
  frames = 0;
  while (logo.State == 2 && frames < 400) {
    Frame();
    ++frames;
    std::vector<Drawn> mark = gfx.Logo(1);
    if (logo.State != 2) break;
    ASSERT_EQ(mark.size(), 4u) << "the mark, then three halo passes";
    EXPECT_GE(mark[0].alpha, lastMarkAlpha) << "the mark only ever grows clearer";
    lastMarkAlpha = mark[0].alpha;
    EXPECT_EQ(mark[1].blend, plat::Blend::Light);
    EXPECT_EQ(mark[2].color.r, 255);
    EXPECT_EQ(mark[2].color.g, 0);
    EXPECT_EQ(mark[3].color.g, 150);
    peakHalo = std::max(peakHalo, mark[2].scale);
    lastHaloScale = mark[2].scale;
    EXPECT_FLOAT_EQ(gfx.Logo(0)[0].y, kY);
  }
  EXPECT_NEAR(frames, 200, 6);
  EXPECT_NEAR(peakHalo, 1.2f, 0.01f) << "the red halo swells to 1.2";
  EXPECT_LT(lastHaloScale, 1.02f) << "and dies away";
  EXPECT_FLOAT_EQ(lastMarkAlpha, 1.0f);

  // Half a second of title and mark alone; then the side texts slide in toward the mark,
  // fading in.
  frames = 0;
  while (logo.State == 3 && frames < 100) {
    Frame();
    ++frames;
    if (logo.State == 3) {
      EXPECT_TRUE(gfx.Logo(2).empty());
    }
  }
  EXPECT_NEAR(frames, 31, 2);
  float leftX = 0, alpha = 0;
  bool first = true;
  while (logo.State == 4) {
    std::vector<Drawn> left = gfx.Logo(2), right = gfx.Logo(3);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    if (first) {
      EXPECT_NEAR(left[0].x, kX - 52 - 128, 10) << "the left text starts far out";
      EXPECT_NEAR(right[0].x, kX + 46 + 128, 10);
    } else {
      EXPECT_GT(left[0].x, leftX);
      EXPECT_GT(left[0].alpha, alpha);
    }
    EXPECT_NEAR(left[0].x - kX, -(right[0].x - kX - 46 + 52), 0.01f) << "both move alike";
    leftX = left[0].x;
    alpha = left[0].alpha;
    first = false;
    Frame();
  }
  EXPECT_FALSE(first);
  EXPECT_EQ(logo.State, 5);
  Frame();
  ExpectComplete(gfx);
}

TEST_F(MainMenuTest, LaterVisitsShowTheLogoAsFarAsItGot) {
  ShowMenu();
  // Left in the middle of the mark's glow, it stands still while the menu is away...
  while (menu->Logo.State < 2) Frame();
  Frames(40);
  Control::SetCurrScreen(&map);
  const float per = menu->Logo.Per;
  Frames(100);
  // ...and on the next visit waits a second, then goes on from there.
  ShowMenu();
  const int resume = menu->Logo.Time;
  EXPECT_GE(resume, GameMilliSecs() + 990);
  while (GameMilliSecs() < resume - 20) {
    Frame();
    ASSERT_EQ(menu->Logo.State, 2);
    ASSERT_FLOAT_EQ(menu->Logo.Per, per);
  }
  Frames(3);
  EXPECT_GT(menu->Logo.Per, per);
  for (int i = 0; i < 1000 && menu->Logo.State != 5; ++i) Frame();
  ASSERT_EQ(menu->Logo.State, 5);

  // Finished, it is complete from the first frame of every later visit.
  Control::SetCurrScreen(&map);
  ShowMenu();
  Frame();
  ExpectComplete(gfx);
}

// ---------------------------------------------------------------- the welcome

TEST_F(MainMenuTest, TheWelcomeNamesTheCurrentProfileAndFollowsItsChanges) {
  CurrProfile = nullptr;
  ShowMenu();
  EXPECT_EQ(menu->ProfileText->Text, "Welcome to Avalorn!") << "before any profile is known";

  CurrProfile = profile;
  Frame();
  EXPECT_EQ(menu->ProfileText->Text, "Welcome, BOB!");

  // Another player chosen while a pop-up covers the menu: the welcome follows at once.
  TProfile other;
  other.Name = "ΑΡΙΑΔΝΗ";
  AskQuestion("?", nullptr, nullptr);
  Settle(yesNo.get());
  CurrProfile = &other;
  Frame();
  EXPECT_EQ(menu->ProfileText->Text, "Welcome, ΑΡΙΑΔΝΗ!");
  CurrProfile = profile;
  Frame();
}

// ---------------------------------------------------------------- play

struct PlayCase {
  const char* label;
  bool saved;  // the profile has a game to continue (on the map)
  bool enter;  // Enter instead of a click
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.label; }

class MainMenuPlay : public MainMenuTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MainMenuPlay, PlayContinuesTheSavedGameOrAsksForTheModeOfANewOne) {
  const PlayCase& c = GetParam();
  profile->SetCurrScreen(c.saved ? &map : nullptr);
  ShowMenu();
  Frame();
  if (c.enter) {
    Key(plat::KeyReturn);
  } else {
    Click(menu->ButtonPlay);
  }
  if (c.saved) {
    ASSERT_EQ(Control::CurrScreen, &crosser);
    EXPECT_EQ(crosser.NewScreen, &map);
    EXPECT_FALSE(Shown(menu.get(), pick.get()));
  } else {
    EXPECT_EQ(Control::CurrScreen, menu.get());
    EXPECT_TRUE(Shown(menu.get(), pick.get())) << "the pick mode slides in";
  }
}

INSTANTIATE_TEST_SUITE_P(Menu, MainMenuPlay,
                         ::testing::Values(PlayCase{"ContinueByClick", true, false},
                                           PlayCase{"ContinueByEnter", true, true},
                                           PlayCase{"NewGameByClick", false, false},
                                           PlayCase{"NewGameByEnter", false, true}),
                         [](const auto& tp) { return std::string(tp.param.label); });

TEST_F(MainMenuTest, WithoutAnyProfileTheMenuMakesADefaultOneOrAsksForAName) {
  profiles = std::make_unique<TProfiles>();
  Profiles = profiles.get();
  profiles->Setup();
  enterName = std::make_unique<TEnterName>();
  EnterName = enterName.get();
  enterName->Setup();
  CurrProfile = nullptr;

  // Without the tunable, the name entry slides in and Play has nobody to play for.
  AutoProfileCreate = 0;
  ShowMenu();
  Frame();
  EXPECT_TRUE(Shown(menu.get(), enterName.get()));
  EXPECT_EQ(CurrProfile, nullptr);
  menu->Play();
  EXPECT_FALSE(Shown(menu.get(), pick.get()));
  // A name given there is welcomed.
  profiles->AddNewProfile("ZOE");
  enterName->Hide();
  Frame();
  ASSERT_NE(CurrProfile, nullptr);
  EXPECT_EQ(menu->ProfileText->Text, "Welcome, ZOE!");

  // With it, a profile is there from the first frame, and no name is asked for.
  CurrProfile = nullptr;
  profiles->ProfilesList.clear();
  AutoProfileCreate = 1;
  ShowMenu();
  Frame();
  ASSERT_NE(CurrProfile, nullptr);
  EXPECT_FALSE(Shown(menu.get(), enterName.get()));
  EXPECT_EQ(menu->ProfileText->Text, "Welcome, " + CurrProfile->Name + "!");
  CurrProfile = nullptr;
}

// ---------------------------------------------------------------- exit

struct ExitCase {
  const char* label;
  bool escape;  // Escape on the menu instead of the exit button
  int answer;   // the key that answers the question
  bool leaves;
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.label; }

class MainMenuExit : public MainMenuTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MainMenuExit, ExitAsksFirstAndOnlyYesSavesAndLeaves) {
  const ExitCase& c = GetParam();
  ShowMenu();
  Frame();
  if (c.escape) {
    Key(plat::KeyEscape);
  } else {
    Click(menu->ButtonQuit);
  }
  ASSERT_TRUE(Shown(menu.get(), yesNo.get())) << "the question comes first";
  EXPECT_EQ(yesNo->Text->Text, menu->GetTxt(1));
  EXPECT_EQ(ExitRequested, 0);
  EXPECT_EQ(saves, 0);
  Settle(yesNo.get());
  Key(c.answer);
  Gone(yesNo.get());
  EXPECT_EQ(ExitRequested, c.leaves ? 1 : 0);
  EXPECT_EQ(saves, c.leaves ? 1 : 0) << "the profiles and options are saved on the way out";
  EXPECT_EQ(Control::CurrScreen, menu.get());
  EXPECT_TRUE(menu->ShowedPopUps.empty());
}

INSTANTIATE_TEST_SUITE_P(Menu, MainMenuExit,
                         ::testing::Values(ExitCase{"ButtonThenYes", false, 'Y', true},
                                           ExitCase{"ButtonThenNo", false, 'N', false},
                                           ExitCase{"EscapeThenEnter", true, plat::KeyReturn, true},
                                           ExitCase{"EscapeThenEscape", true, plat::KeyEscape,
                                                    false}),
                         [](const auto& tp) { return std::string(tp.param.label); });

// ---------------------------------------------------------------- the in-game menu

struct QuestionCase {
  const char* label;
  bool restart;  // Restart, else Main menu
  bool yes;
};
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.label; }

class InGameQuestion : public MainMenuTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(InGameQuestion, RestartAndMainMenuAskAndOnlyYesLeavesTheLevel) {
  const QuestionCase& c = GetParam();
  TMainGame* game = won.game.get();
  Control::SetStartScreen(game);
  inGameMenu->GoShow();
  Settle(inGameMenu.get());
  Click(c.restart ? inGameMenu->ButtonRestart : inGameMenu->ButtonMenu);
  ASSERT_TRUE(Shown(game, yesNo.get()));
  EXPECT_EQ(yesNo->Text->Text, inGameMenu->GetTxt(c.restart ? 1 : 2));
  EXPECT_EQ(Control::CurrScreen, game) << "nothing happens before the answer";
  Settle(yesNo.get());
  Click(c.yes ? static_cast<TUIObject*>(yesNo->ButtonOk) : yesNo->ButtonCancel);
  for (int i = 0; i < 200 && Shown(game, yesNo.get()); ++i) Frame();
  if (c.yes) {
    ASSERT_EQ(Control::CurrScreen, &crosser);
    if (c.restart) {
      EXPECT_EQ(crosser.NewScreen, game);
      auto* f = crosser.AtEndFunc.target<void (*)()>();
      EXPECT_TRUE(f && *f == &RestartFunction) << "the level is loaded anew";
    } else {
      EXPECT_EQ(crosser.NewScreen, menu.get());
    }
  } else {
    EXPECT_EQ(Control::CurrScreen, game);
    EXPECT_EQ(game->Level, won.level.get()) << "the level plays on";
    ASSERT_EQ(game->ShowedPopUps.size(), 1u);
    EXPECT_EQ(game->ShowedPopUps.back(), inGameMenu.get()) << "back to the menu it asked from";
  }
}

INSTANTIATE_TEST_SUITE_P(InGameMenu, InGameQuestion,
                         ::testing::Values(QuestionCase{"RestartYes", true, true},
                                           QuestionCase{"RestartNo", true, false},
                                           QuestionCase{"MainMenuYes", false, true},
                                           QuestionCase{"MainMenuNo", false, false}),
                         [](const auto& tp) { return std::string(tp.param.label); });

TEST_F(MainMenuTest, TheInGameMenusOptionsButtonOpensTheOptionsOverIt) {
  auto options = std::make_unique<TOptions>();
  Options = options.get();
  options->Setup();
  TMainGame* game = won.game.get();
  Control::SetStartScreen(game);
  inGameMenu->GoShow();
  Settle(inGameMenu.get());
  Click(inGameMenu->ButtonOptions);
  ASSERT_EQ(game->ShowedPopUps.size(), 2u);
  EXPECT_EQ(game->ShowedPopUps[0], inGameMenu.get());
  EXPECT_EQ(game->ShowedPopUps[1], options.get());
  options->Hide();
  Options = nullptr;
  EXPECT_EQ(game->ShowedPopUps.back(), inGameMenu.get());
}

// ---------------------------------------------------------------- keys

TEST_F(MainMenuTest, EscapeInPlayOpensTheInGameMenuAndEscapeClosesIt) {
  TMainGame* game = won.game.get();
  Control::SetStartScreen(game);
  Frame();
  Key(plat::KeyEscape);
  ASSERT_TRUE(Shown(game, inGameMenu.get()));
  Settle(inGameMenu.get());
  Frames(10);
  EXPECT_TRUE(Shown(game, inGameMenu.get())) << "one hit, one action";
  Key(plat::KeyEscape);
  Gone(inGameMenu.get());
  EXPECT_FALSE(Shown(game, inGameMenu.get()));
  EXPECT_EQ(Control::CurrScreen, game);
  // And again: the level screen has its keys back.
  Key(plat::KeyEscape);
  EXPECT_TRUE(Shown(game, inGameMenu.get()));
}

TEST_F(MainMenuTest, AKeyDuringTheSlideInActsOnceTheWindowIsAtRest) {
  TMainGame* game = won.game.get();
  Control::SetStartScreen(game);
  inGameMenu->GoShow();
  Frame();
  Key(plat::KeyEscape);
  ASSERT_TRUE(inGameMenu->isLocked) << "still sliding in";
  // The window comes all the way in before it leaves again.
  float nearest = 1e9f;
  for (int i = 0; i < 200 && inGameMenu->isEnabled; ++i) {
    nearest = std::min(nearest, std::hypot(inGameMenu->CenterPoint->x, inGameMenu->CenterPoint->y));
    Frame();
  }
  EXPECT_FALSE(Shown(game, inGameMenu.get())) << "the Escape was kept, not lost";
  EXPECT_FLOAT_EQ(nearest, 0);
}

enum class Act { Hidden, Stays, RestartLevel, ToMainMenu };

struct KeyCase {
  const char* label;
  int which;  // 0 the in-game menu, 1 the lose pop-up, 2 the pick mode
  int key;
  Act act;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.label; }

class PopUpKey : public MainMenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PopUpKey, EnterAndEscapePressTheDefaultAndCancelButtons) {
  const KeyCase& c = GetParam();
  TScreen* host = c.which == 2 ? static_cast<TScreen*>(menu.get()) : won.game.get();
  TAvalornPopUp* p = c.which == 0   ? static_cast<TAvalornPopUp*>(inGameMenu.get())
                     : c.which == 1 ? static_cast<TAvalornPopUp*>(lose.get())
                                    : static_cast<TAvalornPopUp*>(pick.get());
  Control::SetStartScreen(host);
  if (c.which == 1) {
    lose->SetNormal(1);
    lose->Show();
  } else {
    p->GoShow();
  }
  Settle(p);
  Key(c.key);
  Frames(60);
  switch (c.act) {
    case Act::Hidden:
      EXPECT_FALSE(Shown(host, p));
      EXPECT_EQ(Control::CurrScreen, host);
      break;
    case Act::Stays:
      EXPECT_TRUE(Shown(host, p));
      EXPECT_EQ(Control::CurrScreen, host);
      break;
    case Act::RestartLevel: {
      ASSERT_EQ(Control::CurrScreen, &crosser);
      EXPECT_EQ(crosser.NewScreen, won.game.get());
      auto* f = crosser.AtEndFunc.target<void (*)()>();
      EXPECT_TRUE(f && *f == &RestartFunction);
      break;
    }
    case Act::ToMainMenu:
      ASSERT_EQ(Control::CurrScreen, &crosser);
      EXPECT_EQ(crosser.NewScreen, menu.get());
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PopUpKey,
    ::testing::Values(KeyCase{"InGameMenuEnterResumes", 0, plat::KeyReturn, Act::Hidden},
                      KeyCase{"InGameMenuEscapeResumes", 0, plat::KeyEscape, Act::Hidden},
                      KeyCase{"LoseEnterReplays", 1, plat::KeyReturn, Act::RestartLevel},
                      KeyCase{"LoseEscapeLeavesForTheMenu", 1, plat::KeyEscape, Act::ToMainMenu},
                      KeyCase{"PickModeEscapeCancels", 2, plat::KeyEscape, Act::Hidden},
                      KeyCase{"PickModeEnterChoosesNothing", 2, plat::KeyReturn, Act::Stays},
                      KeyCase{"InGameMenuOtherKeysDoNothing", 0, 'Q', Act::Stays}),
    [](const auto& tp) { return std::string(tp.param.label); });

}  // namespace
