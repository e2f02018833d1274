// The power-up buttons of the level screen, driven through the mouse and keys as a
// player drives them: the screen updates, draws and takes its input once a frame, as the
// main loop runs it, on a 5 x 5 board of four kinds (button i charged by kind i + 1).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/Tunables.h"
#include "data/BlockFile.h"
#include "data/TextUtil.h"
#include "match3/M3Chip.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3PowerUps.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "play/PowerUpFlights.h"
#include "play/PowerUpObj.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"

namespace {

std::string Fixture() { return std::string(AVALORN_FIXTURES) + "/play/powerups.txt"; }

// Remembers the pictures drawn, by file.
class RecordingGraphics : public plat::NullGraphics {
 public:
  std::vector<std::string> drawn;
  void DrawImage(const plat::Image& img, float x, float y, int frame) override {
    drawn.push_back(img.path);
    NullGraphics::DrawImage(img, x, y, frame);
  }
  int Count(const std::string& file) const {
    return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](const std::string& p) {
      return p.size() >= file.size() && p.compare(p.size() - file.size(), file.size(), file) == 0;
    }));
  }
};

constexpr int kNeeds[6] = {10, 4, 4, 4, 4, 4};

class PowerUpScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    savedLinks = ProfileLinks();
    savedUserDir = UserDir;
    dir = std::filesystem::temp_directory_path() /
          ("avalorn-powerups-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    UserDir = dir.string() + "/";
    for (int i = 0; i < 11; ++i) savedTunables[i] = *Tunable(i);
    for (int i = 0; i < 6; ++i) *Tunable(i) = kNeeds[i];
    for (int k = 0; k < 5; ++k) *Tunable(6 + k) = 201 + k;

    game = std::make_unique<TMainGame>();
    game->OnSetup();
    MainGame = game.get();
    LinkProfileToPlay();
    // The map answers which buildings stand; here they are the ids its "Objects" lists,
    // so the test needs no city catalogue.
    ProfileLinks().MapHasPowerUpObject = [](const TBlockFileRef& map, int id) {
      TBlockFileRef objects = map ? map->GetBlockNO_NEW("Objects") : nullptr;
      if (!objects || !objects->isIndex(0)) return false;
      for (const std::string& piece : SplitNonEmpty(objects->GetString(0), ' '))
        if (TextToInt(piece) == id) return true;
      return false;
    };
    profile = std::make_unique<TProfile>();
    profile->Name = "PWR";
    CurrProfile = profile.get();
    // The potion's and the book's buildings stand.
    SetMap(profile.get(), "7 201 205");
  }

  void TearDown() override {
    game->SetData(nullptr);
    level.reset();
    CurrProfile = nullptr;
    MainGame = nullptr;
    ClearFlyObjects();
    ClearCaptions();
    Control::Reset();
    game.reset();
    MarkerCheats = 0;
    Mouse = TMouse();
    ProfileLinks() = savedLinks;
    UserDir = savedUserDir;
    std::filesystem::remove_all(dir);
    for (int i = 0; i < 11; ++i) *Tunable(i) = savedTunables[i];
    plat::Uninstall();
  }

  // The needs of power-ups 0..5, then the buildings that unlock 1..5.
  static int* Tunable(int i) {
    int* const all[11] = {&PowerUp1CollectNeed, &PowerUp2CollectNeed, &PowerUp3CollectNeed,
                          &PowerUp4CollectNeed, &PowerUp5CollectNeed, &PowerUp6CollectNeed,
                          &PowerUp1Unlocker,    &PowerUp2Unlocker,    &PowerUp3Unlocker,
                          &PowerUp4Unlocker,    &PowerUp5Unlocker};
    return all[i];
  }

  static void SetMap(TProfile* p, const std::string& objects) {
    p->Map = NewBlock("Map", nullptr);
    SetBlockString(p->Map, "Objects", objects, 0, 0);
  }

  // A level start as the screen runs it, straight into play (no fly-in).
  void Start() {
    std::string error;
    level = game->LoadLevel(Fixture(), &error);
    ASSERT_TRUE(level) << error;
    game->SetData(level.get());
    game->PrepareGame();
    game->PrepareClearings();
    game->PreparePowerUps();
    game->State = TMainGame::NORMAL;
    game->Calculate();
    Control::SetStartScreen(game.get());
    game->NextSecond = GameMilliSecs();
  }

  // One turn of the main loop.
  void Frame() {
    clock.Advance(1000.0 / 60);
    Control::Update();
    game->Draw();
    Control::Interface();
  }
  void Run(int ms) {
    for (int t = 0; t < ms; t += 17) Frame();
  }
  void MoveTo(float x, float y) { input.Move(x, y); }
  void MoveToButton(int i) {
    MoveTo(static_cast<float>(Button(i)->GetPwrX()), static_cast<float>(Button(i)->GetPwrY()));
  }
  void MoveToCell(int r, int c) {
    TM3Tile* t = Cell(r, c);
    MoveTo(t->ActDrawX, t->actDrawY);
  }
  void Press(int button) {
    input.Press(button);
    Frame();
  }
  void Release(int button) {
    input.Release(button);
    Frame();
  }
  void ClickButton(int i) {
    MoveToButton(i);
    Press(plat::MouseLeft);
    Release(plat::MouseLeft);
  }

  TPowerUpObj* Button(int i) const { return game->PowerUp[i]; }
  TM3Tile* Cell(int r, int c) const { return game->Game->GetTileRC(r, c); }
  TM3PowerUps& Rules() const { return game->Game->powerUps; }
  int Reversers() const {
    int n = 0;
    for (auto& o : FlyObjects())
      if (!o->removed && dynamic_cast<TFlyModeReverser*>(o.get())) ++n;
    return n;
  }

  RecordingGraphics gfx;
  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  TProfileLinks savedLinks;
  int savedTunables[11] = {};
  std::string savedUserDir;
  std::filesystem::path dir;
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
};

// The tools: taken from their button by a click, applied on the board or handed back.
struct ToolCase {
  const char* name;
  int button;
  int mode;
};

class ToolButton : public PowerUpScreen, public ::testing::WithParamInterface<ToolCase> {
 protected:
  // Full and clicked: the tool is in hand.
  void TakeTool() {
    const ToolCase& c = GetParam();
    profile->CurrPowerUp[c.button] = kNeeds[c.button];
    Start();
    ASSERT_TRUE(Button(c.button)->isActivated) << "a full button is ready at the level start";
    ClickButton(c.button);
    ASSERT_EQ(game->Mode, c.mode);
  }
};

TEST_P(ToolButton, AClickTakesTheToolAndKeepsTheChargeUntilItIsUsed) {
  const ToolCase& c = GetParam();
  TakeTool();
  EXPECT_FALSE(Button(c.button)->isActivated);
  EXPECT_EQ(profile->CurrPowerUp[c.button], kNeeds[c.button]);
  // The tool stays in hand while the pointer looks for a cell.
  Run(500);
  EXPECT_EQ(game->Mode, c.mode);
}

TEST_P(ToolButton, ARightClickSendsTheToolHomeAndTheButtonIsReadyOnlyWhenItLands) {
  const ToolCase& c = GetParam();
  TakeTool();
  MoveToCell(2, 2);
  Frame();
  Press(plat::MouseRight);
  Release(plat::MouseRight);
  EXPECT_EQ(game->Mode, TMainGame::MODE_Normal) << "the pointer is free at once";
  EXPECT_EQ(Reversers(), 1);
  // The flight takes 1.5 s.
  Run(1300);
  EXPECT_FALSE(Button(c.button)->isActivated) << "ready before the tool came back";
  Run(400);
  EXPECT_EQ(Reversers(), 0);
  EXPECT_TRUE(Button(c.button)->isActivated);
  EXPECT_EQ(profile->CurrPowerUp[c.button], kNeeds[c.button]) << "handing back costs nothing";
}

TEST_P(ToolButton, ClickingItsOwnButtonAgainPutsItBackAtOnce) {
  const ToolCase& c = GetParam();
  TakeTool();
  MoveToButton(c.button);
  Press(plat::MouseLeft);
  EXPECT_EQ(game->Mode, TMainGame::MODE_Normal);
  EXPECT_TRUE(Button(c.button)->isActivated) << "ready in the same frame";
  EXPECT_EQ(Reversers(), 0) << "nothing flies";
  // The release of that press, a few frames later as a hand makes it, must not take the
  // tool again.
  Run(50);
  Release(plat::MouseLeft);
  Run(100);
  EXPECT_EQ(game->Mode, TMainGame::MODE_Normal);
  EXPECT_TRUE(Button(c.button)->isActivated);
  EXPECT_EQ(profile->CurrPowerUp[c.button], kNeeds[c.button]);
}

std::string ToolName(const ::testing::TestParamInfo<ToolCase>& p) { return p.param.name; }

INSTANTIATE_TEST_SUITE_P(Tools, ToolButton,
                         ::testing::Values(ToolCase{"Hammer", 0, TMainGame::MODE_Hammer},
                                           ToolCase{"Potion", 1, TMainGame::MODE_Potion},
                                           ToolCase{"Book", 5, TMainGame::MODE_DeletePicked}),
                         ToolName);

// Without its building on the map a button shows the lock and its kind's chips drop as
// usual; with it, they fly in and count.
TEST_F(PowerUpScreen, ALockedButtonShowsTheLockAndCollectsNothing) {
  struct Case {
    const char* objects;
    bool potionLocked;
    int locks;  // buttons 1..5 without their building
  };
  const Case cases[] = {{"", true, 5}, {"7 201", false, 4}, {"202 203 204 205", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("map \"") + c.objects + "\"");
    SetMap(profile.get(), c.objects);
    profile->CurrPowerUp = {};
    Start();
    gfx.drawn.clear();
    game->DrawPowerUps();
    EXPECT_EQ(gfx.Count("Lock.png"), c.locks);
    // A chip of kind 2, the potion's, at the top of its column: nothing falls after it.
    ASSERT_EQ(Cell(0, 2)->chip->cd->id, 2);
    Cell(0, 2)->MatchWithDestroy();
    Run(2000);
    EXPECT_EQ(profile->CurrPowerUp[PWR_POTION], c.potionLocked ? 0 : 1);
    game->SetData(nullptr);
  }
}

// The charge is the profile's: what a level leaves is what the next one starts with,
// and a full button is ready at the start without its glow.
TEST_F(PowerUpScreen, TheChargeALevelLeavesIsTheChargeTheNextOneStartsWith) {
  struct Case {
    int before, after;
    bool full;
  };
  for (const Case& c : {Case{6, 7, false}, Case{9, 10, true}}) {
    SCOPED_TRACE(std::to_string(c.before) + " of 10");
    CurrProfile = profile.get();
    profile->CurrPowerUp = {};
    profile->CurrPowerUp[PWR_HAMMER] = c.before;
    Start();
    // The hammer's kind at the top of its column.
    ASSERT_EQ(Cell(0, 0)->chip->cd->id, 1);
    Cell(0, 0)->MatchWithDestroy();
    Run(500);
    EXPECT_EQ(profile->CurrPowerUp[PWR_HAMMER], c.before) << "counted before it landed";
    EXPECT_FALSE(Button(PWR_HAMMER)->isActivated);
    Run(1500);
    EXPECT_EQ(profile->CurrPowerUp[PWR_HAMMER], c.after);
    EXPECT_EQ(Button(PWR_HAMMER)->isActivated != 0, c.full);
    if (c.full) {
      EXPECT_LT(Button(PWR_HAMMER)->ActivePer, 1.0f) << "filling up lights the glow";
    }
    // The level ends; the profile is saved and read back for the next one.
    game->SetData(nullptr);
    ASSERT_TRUE(profile->Save());
    TProfile next;
    next.Name = profile->Name;
    ASSERT_TRUE(next.LoadData());
    CurrProfile = &next;
    Start();
    EXPECT_EQ(next.CurrPowerUp[PWR_HAMMER], c.after);
    EXPECT_FLOAT_EQ(Button(PWR_HAMMER)->CurrP, static_cast<float>(c.after) / 10.0f);
    EXPECT_EQ(Button(PWR_HAMMER)->isActivated != 0, c.full);
    EXPECT_EQ(Button(PWR_HAMMER)->ActivePer, Button(PWR_HAMMER)->dActivePer) << "no glow";
    game->SetData(nullptr);
  }
}

TEST_F(PowerUpScreen, ThePotionBreaksTheCrossOfThePressedCellAndIsSpent) {
  profile->CurrPowerUp[PWR_POTION] = kNeeds[PWR_POTION];
  Start();
  ClickButton(PWR_POTION);
  ASSERT_EQ(game->Mode, TMainGame::MODE_Potion);
  TM3Game& g = *game->Game;
  const std::pair<int, int> cross[] = {{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}};
  const std::pair<int, int> around[] = {{1, 1}, {1, 3}, {3, 1}, {3, 3}, {0, 2}, {4, 2}};
  std::vector<TM3ChipRef> hit, spared;
  for (auto [r, c] : cross) hit.push_back(Cell(r, c)->chip->Ref());
  for (auto [r, c] : around) spared.push_back(Cell(r, c)->chip->Ref());
  MoveToCell(2, 2);
  Frame();
  EXPECT_EQ(game->Mode, TMainGame::MODE_Potion) << "pointing applies nothing";
  Press(plat::MouseLeft);
  EXPECT_EQ(game->Mode, TMainGame::MODE_Normal);
  for (const TM3ChipRef& ref : hit) {
    const TM3Chip* ch = g.Resolve(ref);
    EXPECT_TRUE(!ch || ch->isDestroyed());
  }
  for (const TM3ChipRef& ref : spared) {
    const TM3Chip* ch = g.Resolve(ref);
    ASSERT_TRUE(ch);
    EXPECT_FALSE(ch->isDestroyed());
  }
  EXPECT_EQ(profile->CurrPowerUp[PWR_POTION], 0);
  EXPECT_FALSE(Button(PWR_POTION)->isActivated);
  Release(plat::MouseLeft);
  Run(1000);
  for (const TM3ChipRef& ref : hit) EXPECT_FALSE(g.Resolve(ref)) << "the chip is still there";
  EXPECT_FALSE(Button(PWR_POTION)->isActivated) << "a spent potion is not ready again";
}

// The developer key J fills the first button that can take it, and only with the
// cheats marker.
TEST_F(PowerUpScreen, TheDeveloperKeyFillsAButtonOnlyWithTheCheatMarker) {
  for (int cheats : {0, 1}) {
    SCOPED_TRACE(cheats ? "with the marker" : "without it");
    MarkerCheats = cheats;
    profile->CurrPowerUp = {};
    Start();
    input.PressKey('J');
    input.ReleaseKey('J');
    Frame();
    Run(100);
    EXPECT_EQ(Button(PWR_HAMMER)->isActivated != 0, cheats == 1);
    EXPECT_EQ(profile->CurrPowerUp[PWR_HAMMER], cheats ? kNeeds[PWR_HAMMER] : 0);
    EXPECT_FALSE(Button(PWR_POTION)->isActivated) << "one hit fills one button";
    game->SetData(nullptr);
  }
}

}  // namespace
