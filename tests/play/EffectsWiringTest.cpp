// The level screen's effects as the board reports them: which pool or list each lands
// in and how much of it, the board-clear win waiting for the last flying piece, a level
// start leaving nothing of the last level's effects, and the summary's sparkles.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "effects/BoardEffects.h"
#include "effects/Particles.h"
#include "match3/M3AutoPlayer.h"
#include "match3/M3Chip.h"
#include "match3/M3ChipData.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/FlyingCash.h"
#include "play/MainGame.h"
#include "play/Summary.h"
#include "play/WonLevel.h"
#include "profile/Profile.h"
#include "scene/UIStar.h"

namespace {

std::string Root() { return AVALORN_SOURCE_DIR; }

int Taken(const std::vector<TParticle>& pool) {
  int n = 0;
  for (const TParticle& p : pool) n += p.isOnUse;
  return n;
}

// A level screen set up as at start-up; frames run its update and both drawing passes,
// which is what moves the effects on.
class EffectsScreen : public ::testing::Test {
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
    game.reset();
    ClearFlyObjects();
    ClearCaptions();
    ClearBoardEffects();
    Control::Reset();
    if (!fixture.empty()) std::filesystem::remove(fixture);
  }
  // Loads the level and starts play at once (no fly-in), in relaxed mode.
  void Start(const std::string& path) {
    std::string error;
    level = game->LoadLevel(path, &error);
    ASSERT_TRUE(level) << error;
    game->SetData(level.get());
    game->Game->Calculate();
    game->PrepareClearings();
    game->State = TMainGame::NORMAL;
    game->Mode = TMainGame::MODE_Normal;
    plat::Rules().Seed(5);
    FreezeGameClock();
    GameMilliSecs();
    game->NextSecond = GameMilliSecs();
  }
  // A one-row board: the given cell first, then two plain cells that make no line.
  void StartWithCell(const std::string& cell) {
    fixture = std::filesystem::temp_directory_path() /
              ("avalorn-effects-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(fixture) << "level {\n\tdata {\n\t\tavailableChips = \"1 2 3\"\n"
                              "\t\tsize = 1, 3\n\t}\n\ttile {\n\t\trow0 = \""
                           << cell << "\", \"1 2\", \"1 3\"\n\t}\n}\n";
    Start(fixture.string());
  }
  void Frame() {
    clock.Step();
    plat::Time().Sleep(static_cast<int>(clock.now - last));
    last = clock.now;
    Delta = clock.delta;
    game->OnUpdate();
    game->OnDraw();
    game->OnDrawEnd();
  }
  TM3Tile* Tile(int r, int c) { return game->Game->GetTileRC(r, c); }

  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;
  std::filesystem::path fixture;
  TM3PlayClock clock;
  int64_t last = 0;
};

// The blasts of the power-up chips, fired as the player fires them: the chip selected.
struct BlastCase {
  const char* name;
  int chipKind;   // 0: the small bomb of the shield, dropped on the cell
  int mainLight;  // particles taken in the main pool's light array
  int bolts;      // lightning bolts in flight
};

class Blasts : public EffectsScreen, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(Blasts, EachPowerUpShowsItsOwnBlastInTheMainPool) {
  const BlastCase& c = GetParam();
  Start(Root() + "/Game/data/levels/samples/sample-2.txt");
  TM3Game& g = *game->Game;
  TM3Tile* t = Tile(2, 2);
  ASSERT_TRUE(t && t->chip);
  if (c.chipKind) {
    t->chip->ChangeInto_NOW(g.GetChipDataById(c.chipKind));
    g.pTile = nullptr;
    g.PickTile(t);
    Frame();
    EXPECT_FALSE(t->chip) << "the chip has not fired";
  } else {
    t->FireSmallBombHere();
  }
  EXPECT_EQ(Taken(game->MainPackage->lightBlend_particles), c.mainLight);
  EXPECT_EQ(Taken(game->MainPackage->alphaBlend_particles), 0);
  EXPECT_EQ(game->Lightnings.size(), c.bolts);
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, Blasts,
    ::testing::Values(
        // 36 rays of a ring, one every 10 degrees.
        BlastCase{"Bomb", CHIP_BOMB, 36, 0},
        // The staggered ring, and 64 flames along each of the four arms.
        BlastCase{"Cross", CHIP_CROSS, 36 + 4 * 64, 0},
        // Two bolts to the ends of the row; the chips break by heat, with no particles.
        BlastCase{"Lightning", CHIP_LIGHTNING, 0, 2},
        // 18 rays, one every 20 degrees.
        BlastCase{"SmallBomb", 0, 18, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// What breaking a cell throws off, by what was on it: a cell is hit the way a matched
// chip hits it.
struct BreakCase {
  const char* name;
  const char* cell;  // floor, chip, obstacles
  int pieces;
};

class Breaks : public EffectsScreen, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(Breaks, AHitCellThrowsOffThePiecesOfWhatBroke) {
  const BreakCase& c = GetParam();
  StartWithCell(c.cell);
  TM3Tile* t = Tile(0, 0);
  ASSERT_TRUE(t && t->chip);
  t->chip->Destroy(0, DESTROY_ORDINARY);
  EXPECT_EQ(BoardEffectList().size(), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Breaks,
    ::testing::Values(BreakCase{"Crate", "1 1 1", 3},
                      // The double crate loses its top crate the same way.
                      BreakCase{"DoubleCrate", "1 1 2", 3},
                      // Two chains crossed over the cell: four links each.
                      BreakCase{"Chains", "1 1 3", 8},
                      // A chest opens without pieces.
                      BreakCase{"Chest", "1 1 4", 0},
                      // Floors that crack into a younger kind burst into 4 x 4 squares.
                      BreakCase{"CrackedFloor2", "2 1", 16}, BreakCase{"CrackedFloor3", "3 1", 16},
                      // The oldest floor does not crack.
                      BreakCase{"PlainFloor", "1 1", 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The board of boxed.txt is clear from the start (its floors cannot crack), so breaking a
// crate on it makes the last move of a level with pieces still in the air. The level is
// won at once, as the engine decides it, even a second before the time limit; but it ends
// (the summary shows) only once the last piece has gone.
TEST_F(EffectsScreen, AClearWithPiecesInTheAirIsWonAtOnceAndEndsOnceTheyAreGone) {
  TSummary summary;
  summary.OnSetup();
  LevelSummary = &summary;
  Control::SetCurrScreenInstantly(game.get());
  Start(Root() + "/tests/fixtures/match3/boxed.txt");
  ASSERT_EQ(game->Game->UnclearedTiles, 0);
  profile->Mode = 1;
  level->MaxSeconds = 60;
  level->Seconds = 59;
  TM3Tile* crate = Tile(2, 2);
  ASSERT_FALSE(crate->obstacles.empty());
  crate->MatchWithDestroy();
  ASSERT_EQ(BoardEffectList().size(), 3);
  Frame();
  EXPECT_EQ(game->State, TMainGame::WIN_STATE);

  // The board flies away and parks; a crate that breaks just then keeps the level open.
  int frames = 0;
  while (!OnlyParkedFlyObjects() && frames++ < 600) Frame();
  ASSERT_TRUE(OnlyParkedFlyObjects());
  ASSERT_TRUE(game->ShowedPopUps.empty());
  EmitBoxBreak(300, 300);
  const int64_t brokeAt = clock.now;
  int64_t goneAt = -1, shownAt = -1;
  for (int i = 0; i < 300 && shownAt < 0; ++i) {
    Frame();
    if (goneAt < 0 && BoardEffectList().empty()) goneAt = clock.now;
    if (!game->ShowedPopUps.empty()) shownAt = clock.now;
  }
  EXPECT_EQ(game->State, TMainGame::WIN_STATE);  // never lost on time meanwhile
  ASSERT_GE(goneAt, 0);
  ASSERT_GE(shownAt, 0) << "the summary never showed";
  EXPECT_GE(goneAt - brokeAt, 1550);  // the last piece waits 50..100 ms, flies 1500
  EXPECT_GT(shownAt, goneAt);         // not while a piece is in the air ...
  EXPECT_LE(shownAt - goneAt, 17);    // ... and on the next frame after
  summary.Hide();
  LevelSummary = nullptr;
}

// Every layer gets its own sparks: what falls off the board sparkles under the panels,
// coins and the top panel's stars over them.
TEST_F(EffectsScreen, SparksGoToTheLayerTheyBelongTo) {
  Start(Root() + "/Game/data/levels/samples/sample-2.txt");
  TM3Tile* t = Tile(2, 2);
  ASSERT_TRUE(t && t->chip);
  game->AddDrop(t->chip->cd, t->ActDrawX, t->actDrawY);
  Frame();
  EXPECT_EQ(game->MainPackage->LiveCount(), 2);  // one spark: a white glint and a gold glow
  EXPECT_EQ(game->SecondPackage->LiveCount(), 0);

  game->DropsList.clear();
  game->MainPackage->Clear();
  AddFlyingCash(t->ActDrawX, t->actDrawY);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(game->SecondPackage->LiveCount(), 0);
  EXPECT_EQ(game->MainPackage->LiveCount(), 0);

  ClearFlyObjects();
  game->SecondPackage->Clear();
  game->Star[1]->Show();  // 100 stars, each drawn twice, blended and lit
  EXPECT_EQ(Taken(game->SecondPackage->alphaBlend_particles), 100);
  EXPECT_EQ(Taken(game->SecondPackage->lightBlend_particles), 100);
  EXPECT_EQ(game->MainPackage->LiveCount(), 0);
}

// A new level starts clean: no particle, piece, bolt or drop of the last one is left.
TEST_F(EffectsScreen, ALevelStartClearsEveryEffectOfTheLastLevel) {
  Start(Root() + "/Game/data/levels/samples/sample-2.txt");
  TM3Tile* t = Tile(4, 4);
  ASSERT_TRUE(t && t->chip);
  t->chip->ChangeInto_NOW(game->Game->GetChipDataById(CHIP_BOMB));
  game->Game->PickTile(t);
  Frame();
  game->Lightnings.Add(0, 0, 100, 100, 0.3f, 0, 255, 255, 750);
  game->LightningsAtEnd.Add(0, 0, 100, 100, 0.3f, 0, 255, 255, 750);
  EmitBoxBreak(300, 300);
  game->Star[0]->Show();
  game->AddDrop(game->Game->GetChipDataById(1), 300, 300);
  ASSERT_GT(game->MainPackage->LiveCount(), 0);
  ASSERT_GT(game->SecondPackage->LiveCount(), 0);

  game->OnPrepare();
  ASSERT_EQ(game->State, TMainGame::BEGIN);
  EXPECT_EQ(game->MainPackage->LiveCount(), 0);
  EXPECT_EQ(game->SecondPackage->LiveCount(), 0);
  EXPECT_TRUE(BoardEffectList().empty());
  EXPECT_TRUE(game->Lightnings.empty());
  EXPECT_TRUE(game->LightningsAtEnd.empty());
  EXPECT_TRUE(game->DropsList.empty());
  // And the pools take new effects from their first slot again.
  game->Star[0]->Show();
  EXPECT_EQ(game->SecondPackage->alphaBlend_particles[0].isOnUse, 1);
}

// The summary's sparkles: two glows a call, 200 calls a star; a pool of 1000 keeps the
// first 1000. Each star, as it appears, bursts into a shower in the same pool, where only
// what still fits shows.
struct SparkleCase {
  int seconds;     // of 100
  int lightShown;  // sparkles in the pool
  int burstLight;  // the first star's lit half that still fits
};

class SummarySparkles : public ::testing::TestWithParam<SparkleCase> {};

TEST_P(SummarySparkles, ThePoolKeepsWhatFitsOfTheSparklesAndTheBursts) {
  const SparkleCase& c = GetParam();
  TWonLevel won;
  won.Make("effects", 1, 3);
  won.level->Seconds = c.seconds;
  TSummary summary;
  summary.OnSetup();
  FreezeGameClock();
  GameMilliSecs();
  summary.OnShow();
  ASSERT_TRUE(summary.Package);
  EXPECT_EQ(Taken(summary.Package->lightBlend_particles), c.lightShown);
  EXPECT_EQ(Taken(summary.Package->alphaBlend_particles), 0);
  // Half a second on, the first star appears.
  plat::Time().Sleep(501);
  summary.OnDrawEnd();
  EXPECT_EQ(Taken(summary.Package->alphaBlend_particles), 100);
  EXPECT_EQ(Taken(summary.Package->lightBlend_particles), c.lightShown + c.burstLight);
  won.Free();
}

INSTANTIATE_TEST_SUITE_P(Stars, SummarySparkles,
                         ::testing::Values(SparkleCase{30, 1000, 0},     // three stars: 1200
                                           SparkleCase{50, 800, 100},    // two stars
                                           SparkleCase{90, 400, 100}));  // one star

}  // namespace
