// The level screen and the autoplayer run one set of rules: a game the autoplayer
// records plays to the same end on the level screen, and the screen's own end-of-pass
// trigger wins a cleared board and reshuffles a board left without moves.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Markers.h"
#include "match3/M3AutoPlayer.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/null/NullBackends.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "profile/Profile.h"
#include "scene/Mouse.h"

namespace {

std::string Root() { return AVALORN_SOURCE_DIR; }

// A level screen set up as at start-up, with a profile in the given mode.
class LevelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<TMainGame>();
    game->OnSetup();
    MainGame = game.get();
    profile = std::make_unique<TProfile>();
    CurrProfile = profile.get();
  }
  void TearDown() override {
    game->SetData(nullptr);
    level.reset();
    CurrProfile = nullptr;
    profile.reset();
    MainGame = nullptr;
    ClearFlyObjects();
    ClearCaptions();
    Control::Reset();
  }
  // Loads the level file into the screen and starts play at once (no fly-in).
  void Start(const std::string& path, int mode, uint64_t seed) {
    std::string error;
    level = game->LoadLevel(path, &error);
    ASSERT_TRUE(level) << error;
    game->SetData(level.get());
    game->Game->Calculate();
    profile->Mode = mode;
    game->State = TMainGame::NORMAL;
    game->Mode = TMainGame::MODE_Normal;
    plat::Rules().Seed(seed);
    // A clock another test left running would jump on its next read; a stopped one adds
    // nothing on its first.
    FreezeGameClock();
    GameMilliSecs();
    game->NextSecond = GameMilliSecs();
  }
  // One frame of play on the autoplayer's clock; returns whether the pointer was free
  // all through it (the player could have swapped).
  bool Frame(TM3PlayClock& clock) {
    const int modeBefore = game->Mode;
    const int64_t before = clock.now;
    clock.Step();
    plat::Time().Sleep(static_cast<int>(clock.now - before));
    Delta = clock.delta;
    game->UpdateState_NORMAL();
    game->DrawDrops();
    DrawFlyObjects();
    if (modeBefore != TMainGame::MODE_Shuffle && game->Mode == TMainGame::MODE_Shuffle)
      ++reshuffles;
    return modeBefore == TMainGame::MODE_Normal && game->Mode == TMainGame::MODE_Normal;
  }
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
  int reshuffles = 0;
};

TM3BotConfig BotConfig(const std::string& level, bool timed) {
  TM3BotConfig c;
  c.defsDir = Root() + "/Game/data/Match3Engine";
  c.levelPath = level;
  c.policy = TM3BotPolicy::Greedy;
  c.thinkSeconds = 0.5f;
  c.timed = timed;
  return c;
}

struct ReplayCase {
  const char* level;
  uint64_t seed;
  bool timed;
};

class SameGame : public LevelScreen, public ::testing::WithParamInterface<ReplayCase> {};

// The autoplayer records a game; the level screen is given the same seed and the same
// swaps at the same frames, and must end the same way with the same board.
TEST_P(SameGame, TheScreenPlaysTheAutoplayersReplayToTheSameEnd) {
  const ReplayCase& c = GetParam();
  const std::string path = Root() + "/" + c.level;
  TM3AutoPlayer bot;
  std::string error;
  ASSERT_TRUE(bot.Setup(BotConfig(path, c.timed), &error)) << error;
  const TM3BotResult rec = bot.Run(c.seed);
  ASSERT_TRUE(rec.ok) << rec.error;
  const TM3Replay replay = bot.LastReplay();
  // The replay, read back as the bot reads it, plays the same game.
  const TM3BotResult again = bot.Play(replay);
  ASSERT_EQ(again.hash, rec.hash);

  Start(path, c.timed ? 1 : 0, c.seed);
  TM3PlayClock clock;
  size_t next = 0;
  int64_t frame = 0;
  for (; frame < replay.endFrame && game->State == TMainGame::NORMAL; ++frame) {
    const bool free = Frame(clock);
    while (next < replay.actions.size() && replay.actions[next].frame == frame) {
      const TM3BotAction& a = replay.actions[next++];
      ASSERT_TRUE(free) << "the screen was not ready for the swap of frame " << frame;
      game->Game->pTile = nullptr;
      game->Game->PickTile(game->Game->GetTileRC(a.r1, a.c1));
      game->Game->PickTile(game->Game->GetTileRC(a.r2, a.c2));
    }
  }
  EXPECT_EQ(next, replay.actions.size());
  EXPECT_EQ(frame, rec.frames);
  EXPECT_EQ(game->State == TMainGame::WIN_STATE, rec.win);
  if (!rec.win) {
    EXPECT_EQ(game->State == TMainGame::LOSE_STATE, c.timed);
  }
  EXPECT_EQ(reshuffles, rec.reshuffles);
  // The hash holds the cells, the chips, the score, the coins and the level clock's
  // seconds. Coins still in the air bank when they land; the autoplayer banks them at once.
  for (int i = 0; i < 600 && level->Cash < level->TotalCoins; ++i) DrawFlyObjects();
  EXPECT_EQ(TM3AutoPlayer::BoardHash(*game->Game), rec.hash);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SameGame,
    // A relaxed win with two reshuffles, a timed loss on time, a timed win.
    ::testing::Values(ReplayCase{"Game/data/levels/samples/sample-2.txt", 2, false},
                      ReplayCase{"Game/data/levels/stage-1/Level-3.txt", 2, true},
                      ReplayCase{"Game/data/levels/stage-2/Level-10.txt", 7, true}));

// The screen's own trigger: the one swap of this board clears its top row, and with no
// chips to come the two rows left have no move. Once the cascade is over the no-move
// caption shows, the board is reshuffled, and play goes on.
TEST_F(LevelScreen, ABoardLeftWithoutMovesByItsCascadeIsReshuffled) {
  Start(Root() + "/tests/fixtures/match3/cascade-stuck.txt", 0, 3);
  TM3PlayClock clock;
  ASSERT_TRUE(Frame(clock));
  ASSERT_EQ(reshuffles, 0);
  TM3Game& g = *game->Game;
  g.pTile = nullptr;
  g.PickTile(g.GetTileRC(0, 2));
  g.PickTile(g.GetTileRC(1, 2));
  int frames = 0;
  while (reshuffles == 0 && frames++ < 600) {
    Frame(clock);
    // Never while the cascade is still running.
    if (reshuffles == 0) continue;
    EXPECT_EQ(g.UnclearedTiles, 6);
  }
  ASSERT_EQ(reshuffles, 1);
  EXPECT_GT(frames, 10) << "reshuffled before the swap and its line were over";
  ASSERT_FALSE(Captions().empty());
  EXPECT_EQ(Captions().back()->n, 3);  // "no match"
  frames = 0;
  while (game->Mode == TMainGame::MODE_Shuffle && frames++ < 600) Frame(clock);
  EXPECT_EQ(game->Mode, TMainGame::MODE_Normal);
  EXPECT_EQ(game->State, TMainGame::NORMAL);
  EXPECT_TRUE(g.isAnyMoveAvailable_SWAP());
}

// A board cleared by its last cascade with no move left is won at once, never
// reshuffled, also in timed mode one second before the limit.
TEST_F(LevelScreen, AClearedBoardWithoutMovesIsWonAtOnceEvenAtTheLimit) {
  Start(Root() + "/tests/fixtures/match3/cleared-nomoves.txt", 1, 1);
  level->MaxSeconds = 60;
  level->Seconds = 59;
  ASSERT_EQ(game->Game->UnclearedTiles, 0);
  ASSERT_EQ(game->Game->isAnyMoveAvailable_SWAP(), 0);
  TM3PlayClock clock;
  for (int i = 0; i < 5 && game->State == TMainGame::NORMAL; ++i) Frame(clock);
  EXPECT_EQ(game->State, TMainGame::WIN_STATE);
  EXPECT_EQ(reshuffles, 0);
}

// The engine's developer keys reach it from the level screen, and only with the cheat
// marker: key 1 turns the chip under the pointer into a cross power-up.
TEST_F(LevelScreen, DeveloperKeysActOnlyWithTheCheatMarker) {
  plat::ScriptedInput input;
  plat::Install(nullptr, nullptr, &input, nullptr, nullptr);
  for (int cheats : {0, 1}) {
    Start(Root() + "/Game/data/levels/samples/sample-2.txt", 0, 1);
    MarkerCheats = cheats;
    TM3Tile* t = game->Game->GetTileRC(2, 2);
    ASSERT_TRUE(t && t->chip);
    Mouse.x = t->ActDrawX;
    Mouse.y = t->actDrawY;
    input.PressKey('1');
    input.ReleaseKey('1');
    TM3PlayClock clock;
    Frame(clock);
    ASSERT_TRUE(t->chip);
    const TM3ChipData* next = t->chip->NextCD;
    EXPECT_EQ(next && next->isPowerUp(), cheats == 1) << "cheat marker " << cheats;
    game->SetData(nullptr);
  }
  MarkerCheats = 0;
  Mouse = TMouse();
  plat::Uninstall();
}

}  // namespace
