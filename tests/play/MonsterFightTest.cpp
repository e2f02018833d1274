// Boss fights on the level screen, frame by frame on a virtual clock: the monster rises,
// attacks every 15 s that no fight chip reaches it, each bolt costs the player its attack
// power when it strikes, and the fight ends in a win (the monster's hit points gone, it
// sinks) or a loss (the player's gone, shown and real).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "app/Tunables.h"
#include "data/GameClock.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "platform/null/NullGraphics.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "play/Monster.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"

namespace {

// A monster of the first stage's boss level with few hit points and a heavy blow; it has
// no picture (its folder does not exist), which the fight does not need.
class TTestMonster : public TMonster {
 public:
  TTestMonster(int hitPoints, int attackPower)
      : TMonster(5, "no-such-monster", 1160, 668, hitPoints, attackPower) {}
  int AtackEffect() override { return Attack(255, 0, 0, 255, 150, 0, 0.5f, 0); }
};

class MonsterFight : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, &gfx, &input, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    savedUserDir = UserDir;
    dir = std::filesystem::temp_directory_path() /
          ("avalorn-fight-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    UserDir = dir.string() + "/";
    game = std::make_unique<TMainGame>();
    game->OnSetup();
    MainGame = game.get();
    profile = std::make_unique<TProfile>();
    profile->Name = "FIGHT";
    profile->CurrStageID = 1;
    profile->CurrLevelId = 14;  // the first stage's boss
    CurrProfile = profile.get();
    MonsterList().clear();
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
    MonsterList().clear();
    TMonster::Links() = TMonster::TLinks{};
    UserDir = savedUserDir;
    std::filesystem::remove_all(dir);
    plat::Uninstall();
  }

  TMonster* Start(int hitPoints, int attackPower) {
    MonsterList().push_back(std::make_unique<TTestMonster>(hitPoints, attackPower));
    std::string error;
    level = game->LoadLevel(std::string(AVALORN_FIXTURES) + "/play/powerups.txt", &error);
    EXPECT_TRUE(level) << error;
    game->SetData(level.get());
    game->PrepareGame();
    game->PrepareClearings();
    game->PrepareMonster();
    game->State = TMainGame::NORMAL;
    game->Calculate();
    Control::SetStartScreen(game.get());
    game->NextSecond = GameMilliSecs();
    start = GameMilliSecs();
    return game->Monster;
  }
  void Frame() {
    clock.Advance(1000.0 / 60);
    Control::Update();
    game->Draw();
    Control::Interface();
  }
  // Runs until ms after the start.
  void RunUntil(int ms) {
    while (GameMilliSecs() - start < ms) Frame();
  }
  // A destroyed chip of the fight kind, as the engine sends it.
  void SendFightChip() {
    const TM3ChipData* kind = game->Game->GetChipDataById(FightChipId);
    ASSERT_NE(kind, nullptr);
    game->Game->Scr().SendToMonster(kind, 300, 200, 1000);
  }

  plat::NullGraphics gfx;
  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string savedUserDir;
  std::filesystem::path dir;
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
  int start = 0;
};

TEST_F(MonsterFight, OnlyTheBossLevelsHaveMonsters) {
  struct Case {
    int stage, level, monster;
  } cases[] = {{1, 14, 5}, {2, 20, 4}, {3, 21, 3}, {4, 22, 1}, {5, 23, 2},
               {1, 13, 0}, {2, 14, 0}, {5, 22, 0}, {6, 14, 0}, {0, 14, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(MonsterIdForLevel(c.stage, c.level), c.monster) << c.stage << "-" << c.level;
}

TEST_F(MonsterFight, UnansweredMonsterStrikesEvery15SecondsUntilThePlayerLoses) {
  TMonster* m = Start(5, 40);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(profile->HitPoints, 100);
  RunUntil(3000);
  EXPECT_EQ(m->State, 1);  // risen
  // The bolt leaves at 15 s and strikes the life panel 1.5 s later (plus its reveal).
  struct Check {
    int at, hitPoints;
  } checks[] = {{14900, 100}, {16400, 100}, {17500, 60}, {31400, 60}, {32600, 20}};
  for (const Check& c : checks) {
    RunUntil(c.at);
    EXPECT_EQ(profile->HitPoints, c.hitPoints) << "at " << c.at << " ms";
  }
  EXPECT_EQ(game->State, TMainGame::NORMAL);
  RunUntil(47500);
  EXPECT_EQ(profile->HitPoints, 0);
  // The loss waits for the shown hit points to empty too.
  EXPECT_EQ(game->State, TMainGame::LOSE_STATE);
  EXPECT_EQ(m->HitPoints, 5);
}

TEST_F(MonsterFight, FightChipsBeatTheMonsterAndEveryHitPutsOffItsAttack) {
  TMonster* m = Start(3, 40);
  ASSERT_NE(m, nullptr);
  RunUntil(3000);
  // A chip every 10 s (each lands 1 s after it leaves): each hit restarts the 15 s, so
  // the monster never strikes.
  for (int i = 0; i < 3; ++i) {
    RunUntil(3000 + 10000 * i);
    SendFightChip();
    RunUntil(3000 + 10000 * i + 1500);
    EXPECT_EQ(m->HitPoints, 2 - i) << "after chip " << i + 1;
    EXPECT_EQ(profile->HitPoints, 100);
  }
  // Beaten at 24 s: it waits 2 s, shaking, then sinks for 200 frames, and the level is won.
  EXPECT_EQ(m->State, 2);
  RunUntil(24000 + 2000 + 3000);
  EXPECT_EQ(game->State, TMainGame::NORMAL);
  RunUntil(24000 + 2000 + 3500);
  EXPECT_EQ(game->State, TMainGame::WIN_STATE);
  EXPECT_EQ(profile->HitPoints, 100);
}

TEST_F(MonsterFight, ABoltOnItsWayWhenTheMonsterDiesStillStrikes) {
  TMonster* m = Start(1, 30);
  RunUntil(15500);  // the attack has left; the bolt gathers
  ASSERT_EQ(profile->HitPoints, 100);
  SendFightChip();
  RunUntil(17500);
  EXPECT_EQ(m->HitPoints, 0);
  EXPECT_EQ(profile->HitPoints, 70);
}

TEST_F(MonsterFight, HitPointsOfZeroMakeAMonsterOfOne) {
  TTestMonster m(0, 10);
  EXPECT_EQ(m.MaxHitPoints, 1);
  EXPECT_EQ(m.HitPoints, 1);
  m.Reset();
  m.DrawBar();  // no division by zero for the bar
  m.Hit(5);
  EXPECT_EQ(m.HitPoints, 0);
}

TEST_F(MonsterFight, TheShakeRunsOnTheGameClock) {
  TTestMonster m(10, 10);
  m.Reset();
  m.Shake(3, 0.3f, 500);
  // A pause: the time it lasted is left out of the game clock, so the shake still waits.
  FreezeGameClock();
  clock.Advance(600);
  m.UpdateZatrzas();
  EXPECT_EQ(m.trzasPer, 0.0f);
  clock.Advance(600);
  m.UpdateZatrzas();
  EXPECT_GT(m.trzasPer, 0.0f);
}

}  // namespace
