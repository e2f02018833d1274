// Board characters: the kinds file, placing, the route, the player's walk along it on
// the game clock (knocking chips off, waiting at obstacles, meeting others), the view
// that follows it, and the level messages for routes and characters that cannot be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "M3TestUtil.h"
#include "data/TextUtil.h"
#include "match3/M3Character.h"
#include "match3/M3Level.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(AVALORN_FIXTURES) + "/match3/" + name;
}
std::string Defs() { return std::string(AVALORN_SOURCE_DIR) + "/Game/data/Match3Engine"; }

int CountMentions(const std::vector<std::string>& lines, const std::string& what) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(what) != std::string::npos;
  }));
}

struct TDropSeen {
  int kind;
  float x, y;
};

class Listener : public m3test::RecordingListener {
 public:
  using RecordingListener::RecordingListener;
  std::vector<TDropSeen> dropsSeen;
  std::vector<TM3Character*> met;
  void AddDrop(const TM3ChipData* kind, float x, float y) override {
    RecordingListener::AddDrop(kind, x, y);
    dropsSeen.push_back({kind ? kind->id : 0, x, y});
  }
  void EnemyEncounter(TM3Character* ch) override { met.push_back(ch); }
};

// The shipped board definitions and the fixture's character kinds, played on a clock
// the test moves by hand.
class Characters : public ::testing::Test {
 protected:
  void SetUp() override {
    g.WithGfx = 0;
    g.scr = &listener;
    ASSERT_TRUE(g.LoadDefinitions(Defs(), nullptr));
    std::string error;
    ASSERT_TRUE(g.LoadM3Characters(Fixture("characters/kinds.txt"), 0, 1, &error)) << error;
  }
  TM3Level* Load(const std::string& name) {
    std::string error;
    level = CreateM3Level(Fixture(name), &g, 1, &error);
    EXPECT_NE(level, nullptr) << error;
    if (!level) return nullptr;
    g.SetLevel(level.get());
    g.Calculate();
    return level.get();
  }
  void Pass(int ms = 17) {
    g.GameMs += ms;
    g.update();
  }
  std::pair<int, int> At(const TM3Character* ch) const { return {ch->r, ch->c}; }

  TDataMessageCapture messages;
  TM3Game g;
  Listener listener{&g};
  std::unique_ptr<TM3Level> level;
};

TEST_F(Characters, KindsFileBuildsFrameTablesAndRefusesWhatItCannotUse) {
  ASSERT_EQ(g.charsList.size(), 2u);  // the third file is missing
  EXPECT_EQ(CountMentions(messages.lines, "no-such-character.txt"), 2);  // missing, left out

  const TM3CharacterData* hero = g.GetCharDataById(1);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->moveTime, 200);
  ASSERT_EQ(hero->charAnims.size(), 2u);
  EXPECT_EQ(hero->standardAnim, &hero->charAnims[0]);
  EXPECT_EQ(hero->FindAnim("WALK"), &hero->charAnims[1]);  // "Walk" in the file
  // Pictures run animation by animation, facing 1..4, frame by frame: the stand
  // animation's four, then three a facing for the walk.
  EXPECT_EQ(hero->gfx.size(), 16u);
  EXPECT_EQ(hero->charAnims[0].FrameIndex(TM3Character::DIR_RIGHT, 0), 3);
  EXPECT_EQ(hero->charAnims[1].FrameIndex(TM3Character::DIR_UP, 0), 4);
  EXPECT_EQ(hero->charAnims[1].FrameIndex(TM3Character::DIR_RIGHT, 1), 14);
  EXPECT_EQ(hero->charAnims[1].FrameIndex(TM3Character::DIR_RIGHT, 3), -1);

  // A walking time of 0 would divide by zero; a rest animation beyond the list would
  // point nowhere. Both are reported and replaced.
  const TM3CharacterData* guard = g.GetCharDataById(2);
  ASSERT_NE(guard, nullptr);
  EXPECT_GT(guard->moveTime, 0);
  EXPECT_EQ(guard->standardAnim, &guard->charAnims[0]);
  EXPECT_EQ(CountMentions(messages.lines, "guard.txt\", character::MoveTime"), 1);
  EXPECT_EQ(CountMentions(messages.lines, "guard.txt\", character::standardAnim"), 1);
}

// The player's character stands at (0, 5) in the file, which counts as no position: it
// starts on the route start and walks the top row to the route's end, one cell per 200
// game ms, knocking the chip of every cell it enters off the board as a drop.
TEST_F(Characters, PlayerWalksTheRouteCellByCellOnTheGameClock) {
  TM3Level* l = Load("characters/walk.txt");
  ASSERT_NE(l, nullptr);
  TM3Character* hero = l->GetPlayerCharacter();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(At(hero), std::make_pair(0, 0));
  EXPECT_EQ(l->GetTileByPosition(0, 0)->character, hero);
  EXPECT_EQ(l->GetTileByPosition(0, 0)->chip, nullptr);
  EXPECT_TRUE(listener.dropsSeen.empty());  // placing takes the chip away without a drop

  const int kinds[5] = {1, 2, 3, 4, 1};  // the top row's chips, as in the file
  std::vector<std::pair<int, int>> visited;
  std::vector<int64_t> stepStarts;
  float lastX = hero->CountAtLevelPosX();
  while (g.GameMs < 2000) {
    const auto before = At(hero);
    const size_t dropsBefore = listener.dropsSeen.size();
    Pass();
    // Drawn where it walks: never backwards, never past the cell it walks into.
    const float x = hero->CountAtLevelPosX();
    EXPECT_GE(x, lastX) << "at " << g.GameMs << " ms";
    EXPECT_LE(x, hero->myTile->drawX);
    lastX = x;
    if (At(hero) == before) {
      EXPECT_EQ(listener.dropsSeen.size(), dropsBefore);
      continue;
    }
    visited.push_back(At(hero));
    stepStarts.push_back(g.GameMs);
    const TM3Tile* t = hero->myTile;
    EXPECT_EQ(t->character, hero);
    EXPECT_EQ(t->chip, nullptr);
    EXPECT_EQ(l->GetTileByPosition(before.first, before.second)->character, nullptr);
    ASSERT_EQ(listener.dropsSeen.size(), dropsBefore + 1);
    EXPECT_EQ(listener.dropsSeen.back().kind, kinds[hero->c]);
    EXPECT_FLOAT_EQ(listener.dropsSeen.back().x, t->drawX);
    EXPECT_EQ(hero->actDir, TM3Character::DIR_RIGHT);
    EXPECT_EQ(hero->actAnim, g.GetCharDataById(1)->FindAnim("WALK"));
  }
  const std::vector<std::pair<int, int>> route = {{0, 1}, {0, 2}, {0, 3}, {0, 4}};
  EXPECT_EQ(visited, route);
  for (size_t i = 1; i < stepStarts.size(); ++i) {
    const int64_t gap = stepStarts[i] - stepStarts[i - 1];
    EXPECT_GE(gap, 200);
    EXPECT_LE(gap, 200 + 2 * 17);
  }
  EXPECT_EQ(hero->state, TM3Character::STATE_STAND);
  EXPECT_EQ(hero->isMoving, 0);
  EXPECT_FLOAT_EQ(hero->CountAtLevelPosX(), l->GetTileByPosition(0, 4)->drawX);
}

// The walk reads the game clock only: while it stands still (a pause), passes leave the
// step where it is.
TEST_F(Characters, StoppedClockHoldsTheStep) {
  TM3Level* l = Load("characters/walk.txt");
  ASSERT_NE(l, nullptr);
  TM3Character* hero = l->GetPlayerCharacter();
  for (int i = 0; i < 4; ++i) Pass();
  const float per = hero->movePer;
  ASSERT_GT(per, 0.0f);
  ASSERT_LT(per, 1.0f);
  for (int i = 0; i < 300; ++i) Pass(0);
  EXPECT_EQ(At(hero), std::make_pair(0, 1));
  EXPECT_FLOAT_EQ(hero->movePer, per);
  for (int i = 0; i < 20; ++i) Pass();
  EXPECT_EQ(At(hero), std::make_pair(0, 2));
}

// A route cell under an obstacle or an overlay stops the walk until it is cleared.
struct BlockCase {
  const char* name;
  const char* cell;  // the third route cell
  void (*clear)(TM3Tile*);
};

class RouteBlocked : public ::testing::TestWithParam<BlockCase> {};

TEST_P(RouteBlocked, PlayerWaitsUntilTheCellIsFree) {
  TM3Game g;
  m3test::AddKinds(g);
  auto kind = std::make_unique<TM3CharacterData>();
  kind->id = 1;
  kind->moveTime = 100;
  g.charsList.push_back(std::move(kind));
  auto l =
      m3test::MakeKinds(g, {std::string("=2_1_0_2 =2_2_0_1 ") + GetParam().cell + " =2_4_0_3"});
  auto made = std::make_unique<TM3Character>();
  made->cd = g.GetCharDataById(1);
  made->isPlayer = 1;
  TM3Character* hero = l->PutCharacter(std::move(made));
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->c, 0);
  m3test::Step(g, 120);  // two seconds: room for every step there is
  EXPECT_EQ(hero->c, 1);
  EXPECT_EQ(hero->state, TM3Character::STATE_STAND);
  TM3Tile* blocked = l->GetTileByPosition(0, 2);
  GetParam().clear(blocked);
  m3test::Step(g, 60);
  EXPECT_EQ(hero->c, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, RouteBlocked,
    ::testing::Values(BlockCase{"crate", "=2_3_1_1", [](TM3Tile* cell) { cell->RemoveObstacle(); }},
                      BlockCase{"chain", "=2_3_3_1", [](TM3Tile* cell) { cell->RemoveObstacle(); }},
                      BlockCase{"overlay", "=2|4_3_0_1",
                                [](TM3Tile* cell) { cell->td[1] = nullptr; }}),
    [](const ::testing::TestParamInfo<BlockCase>& i) { return std::string(i.param.name); });

// Stepping into the cell of another character raises the encounter for that pass (and
// tells the listener once); the step is still taken and the walk goes on. A character
// other than the player's with no position is left out with a message.
TEST_F(Characters, MeetingAnotherCharacterRaisesTheEncounter) {
  TM3Level* l = Load("characters/meet.txt");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->characters.size(), 2u);
  EXPECT_EQ(CountMentions(messages.lines, "character 9 has no position"), 1);
  TM3Character* hero = l->GetPlayerCharacter();
  TM3Character* guard = l->GetFirstNPCCharacter();
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(At(hero), std::make_pair(1, 0));
  EXPECT_EQ(At(guard), std::make_pair(1, 3));
  int eventPasses = 0;
  for (int i = 0; i < 120; ++i) {
    const bool entering =
        hero->myTile->nextTile == guard->myTile && hero->state == TM3Character::STATE_STAND;
    Pass();
    if (g.M3EVENT_EnemyEncounter) {
      ++eventPasses;
      EXPECT_TRUE(entering);
      EXPECT_EQ(g.M3EVENT_EnemyEncounter, guard);
      EXPECT_EQ(At(hero), At(guard));
    }
  }
  EXPECT_EQ(eventPasses, 1);
  ASSERT_EQ(listener.met.size(), 1u);
  EXPECT_EQ(listener.met[0], guard);
  EXPECT_EQ(At(hero), std::make_pair(1, 4));
}

// Where PutCharacter puts a character: row or column 0 is no position, which sends the
// player's character to the route start and leaves any other out; a cell outside the
// board or already taken is refused.
struct PlaceCase {
  const char* name;
  int isPlayer, r, c;
  bool route;
  bool placed;
  int atR, atC;
};

class Placing : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placing, PutsOrRefuses) {
  const PlaceCase& k = GetParam();
  TDataMessageCapture messages;
  TM3Game g;
  m3test::AddKinds(g);
  auto kind = std::make_unique<TM3CharacterData>();
  kind->id = 1;
  g.charsList.push_back(std::move(kind));
  const std::string start = k.route ? "=2_1_0_2" : "1";
  auto l = m3test::MakeKinds(g, {"1 2 3", start + " 2 3", "1 2 3"});
  auto other = std::make_unique<TM3Character>();
  other->cd = g.GetCharDataById(1);
  other->r = other->c = 2;
  ASSERT_NE(l->PutCharacter(std::move(other)), nullptr);

  auto made = std::make_unique<TM3Character>();
  made->id = 5;
  made->cd = g.GetCharDataById(1);
  made->isPlayer = k.isPlayer;
  made->r = k.r;
  made->c = k.c;
  TM3Character* ch = l->PutCharacter(std::move(made));
  EXPECT_EQ(ch != nullptr, k.placed);
  if (ch) {
    EXPECT_EQ(std::make_pair(ch->r, ch->c), std::make_pair(k.atR, k.atC));
    EXPECT_EQ(l->GetTileByPosition(k.atR, k.atC)->character, ch);
    EXPECT_EQ(l->GetTileByPosition(k.atR, k.atC)->chip, nullptr);
    EXPECT_EQ(l->characters.size(), 2u);
  } else {
    EXPECT_EQ(l->characters.size(), 1u);
    EXPECT_EQ(CountMentions(messages.lines, "character 5 "), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placing,
    ::testing::Values(PlaceCase{"PlayerAtRow0GoesToRouteStart", 1, 0, 5, true, true, 1, 0},
                      PlaceCase{"PlayerAtColumn0GoesToRouteStart", 1, 2, 0, true, true, 1, 0},
                      PlaceCase{"PlayerWithPosition", 1, 1, 2, true, true, 1, 2},
                      PlaceCase{"PlayerWithoutPositionOrRoute", 1, 0, 1, false, false, 0, 0},
                      PlaceCase{"OtherWithoutPosition", 0, 0, 2, true, false, 0, 0},
                      PlaceCase{"OtherWithPosition", 0, 1, 1, true, true, 1, 1},
                      PlaceCase{"OutsideTheBoard", 0, 3, 1, true, false, 0, 0},
                      PlaceCase{"CellTaken", 0, 2, 2, true, false, 0, 0}),
    [](const ::testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

// Marked cells that do not join the start to the end: the route ends at the last cell
// it reaches (building it must end at all), the file is named once, and the player's
// walk stops there.
TEST_F(Characters, DisconnectedRouteEndsAtItsLastConnectedCell) {
  TM3Level* l = Load("characters/broken-route.txt");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(CountMentions(messages.lines, "breaks off"), 1);
  EXPECT_EQ(CountMentions(messages.lines, "broken-route.txt"), 1);
  const TM3Tile* start = l->GetTileByPosition(1, 0);
  const TM3Tile* second = l->GetTileByPosition(1, 1);
  EXPECT_EQ(start->nextTile, second);
  EXPECT_EQ(second->traceN, 2);
  EXPECT_EQ(second->nextTile, nullptr);
  EXPECT_EQ(l->GetTileByPosition(1, 3)->traceN, 0);
  TM3Character* hero = l->GetPlayerCharacter();
  for (int i = 0; i < 120; ++i) Pass();
  EXPECT_EQ(At(hero), std::make_pair(1, 1));
}

// A character whose kind is not loaded (the level screen loads none) is refused with a
// message naming the file; the level still loads, and its cell keeps its chip.
TEST(CharacterKinds, MissingKindIsRefusedAndTheLevelLoads) {
  for (const bool withKinds : {false, true}) {
    SCOPED_TRACE(withKinds ? "kinds loaded" : "no kinds loaded");
    TDataMessageCapture messages;
    TM3Game g;
    g.WithGfx = 0;
    ASSERT_TRUE(g.LoadDefinitions(Defs(), nullptr));
    if (withKinds) {
      ASSERT_TRUE(g.LoadM3Characters(Fixture("characters/kinds.txt"), 0, 1, nullptr));
    }
    std::string error;
    auto l = CreateM3Level(Fixture("characters.txt"), &g, 1, &error);
    ASSERT_NE(l, nullptr) << error;
    EXPECT_TRUE(l->characters.empty());
    EXPECT_EQ(l->GetPlayerCharacter(), nullptr);
    EXPECT_EQ(CountMentions(l->warnings,
                            "characters.txt\", level::characters::char1::charData: "
                            "no character kind 9"),
              1);
    for (const TM3Tile& t : l->tile) EXPECT_NE(t.chip, nullptr);
  }
}

// The view follows the locked character as it walks; deleting the character frees
// its cell and the lock, and the engine goes on without it.
TEST_F(Characters, ViewFollowsTheLockedCharacterUntilItIsDeleted) {
  TM3Level* l = Load("characters/walk.txt");
  ASSERT_NE(l, nullptr);
  TM3Character* hero = l->GetPlayerCharacter();
  g.CenterLockAtCharacter(hero);
  EXPECT_NE(hero->actAnim, nullptr);
  EXPECT_FLOAT_EQ(l->mx, 512 - hero->CountAtLevelPosX());
  for (int i = 0; i < 20; ++i) {
    // Centred at the start of each pass, on where the character stood then.
    const float x = hero->CountAtLevelPosX();
    Pass();
    EXPECT_FLOAT_EQ(l->mx, 512 - x);
  }
  for (int i = 0; i < 100; ++i) Pass();
  EXPECT_FLOAT_EQ(l->mx, 512 - l->GetTileByPosition(0, 4)->drawX);
  EXPECT_FLOAT_EQ(l->my, 384 - l->GetTileByPosition(0, 4)->drawY);

  auto second = std::make_unique<TM3Character>();
  second->cd = hero->cd;
  second->isPlayer = 1;
  EXPECT_EQ(l->PutCharacter(std::move(second)), nullptr);  // one player's character

  TM3Tile* cell = hero->myTile;
  EXPECT_EQ(l->DeleteCharacter(hero), 1);
  EXPECT_EQ(g.lockedChar, nullptr);
  EXPECT_EQ(cell->character, nullptr);
  EXPECT_EQ(l->GetPlayerCharacter(), nullptr);
  const float mx = l->mx;
  for (int i = 0; i < 10; ++i) Pass();
  EXPECT_FLOAT_EQ(l->mx, mx);
}

TEST_F(Characters, UsedKindsOfALevel) {
  TM3Level* l = Load("characters/meet.txt");
  ASSERT_NE(l, nullptr);
  // Floors that clear (2 becomes 1) bring what they turn into, a reinforced crate the
  // crate it lowers into.
  l->GetTileByPosition(2, 0)->obstacles.push_back(g.GetObstacleById(2));
  std::set<int> tiles, obstacles, kinds;
  for (const TM3TileData* k : g.GetAllUsedTilesFromLevel()) tiles.insert(k->id);
  for (const TM3Obstacle* o : g.GetAllUsedObstaclesFromLevel()) obstacles.insert(o->id);
  for (const TM3CharacterData* k : g.GetAllUsedCharactersFromLevel()) kinds.insert(k->id);
  EXPECT_EQ(tiles, (std::set<int>{1, 2}));
  EXPECT_EQ(obstacles, (std::set<int>{1, 2}));
  EXPECT_EQ(kinds, (std::set<int>{1, 2}));
  EXPECT_EQ(g.GetAllUsedCharactersFromLevel().size(), 2u);  // each kind once
}

// A creator under a standing character makes nothing: the chip would hide under it.
TEST(CharacterHelpers, CreatorUnderACharacterMakesNoChip) {
  TM3Game g;
  m3test::AddKinds(g);
  auto kind = std::make_unique<TM3CharacterData>();
  kind->id = 1;
  g.charsList.push_back(std::move(kind));
  auto l = m3test::MakeKinds(g, {"1 2", ". .", "1 2"});
  for (TM3Tile* t : {l->GetTileByPosition(1, 0), l->GetTileByPosition(1, 1)}) t->isCreator = 1;
  auto made = std::make_unique<TM3Character>();
  made->cd = g.GetCharDataById(1);
  made->r = made->c = 1;
  ASSERT_NE(l->PutCharacter(std::move(made)), nullptr);
  m3test::Step(g, 30);
  EXPECT_EQ(l->GetTileByPosition(1, 1)->chip, nullptr);
  EXPECT_NE(l->GetTileByPosition(1, 0)->chip, nullptr);
}

// The chips round a cell are pushed straight away from it and settle back by themselves.
TEST(CharacterHelpers, ChipsPushedCentricallyFromATileSettleBack) {
  TM3Game g;
  m3test::AddKinds(g);
  auto l = m3test::MakeKinds(g, {"1 2 1", "3 4 3", "1 2 1"});
  g.MoveChipsCentricFromTile(l->GetTileByPosition(1, 1), 10);
  const TM3Chip* up = l->GetTileByPosition(0, 1)->chip;
  const TM3Chip* right = l->GetTileByPosition(1, 2)->chip;
  const TM3Chip* corner = l->GetTileByPosition(2, 0)->chip;
  EXPECT_FLOAT_EQ(up->oAdx, 0);
  EXPECT_FLOAT_EQ(up->oAdy, -10);
  EXPECT_FLOAT_EQ(right->oAdx, 10);
  EXPECT_FLOAT_EQ(right->oAdy, 0);
  EXPECT_NEAR(corner->oAdx, -10 / std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(corner->oAdy, 10 / std::sqrt(2.0f), 1e-4);
  EXPECT_FLOAT_EQ(l->GetTileByPosition(1, 1)->chip->oAdx, 0);
  m3test::Step(g, 60);
  for (const TM3Tile& t : l->tile) {
    EXPECT_FLOAT_EQ(t.chip->oAdx, 0);
    EXPECT_FLOAT_EQ(t.chip->oAdy, 0);
  }
}

}  // namespace
