// The power-ups' rules on small boards: what charges a button, what each power-up
// destroys and what it costs, and that a tool handed back keeps its charge.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/SoundIds.h"
#include "match3/M3PowerUps.h"
#include "match3/M3TestUtil.h"

namespace {

using m3test::Kinds;
using m3test::MakeKinds;

class PowerUpListener : public m3test::RecordingListener {
 public:
  using RecordingListener::RecordingListener;
  int collected = 0, charged = 0, amuletBolts = 0, shieldBombs = 0;
  int lastFlightMs = 0;
  bool monster = false;
  void CollectChip(const TM3ChipData*, float, float, int, int flightMs) override {
    ++collected;
    lastFlightMs = flightMs;
  }
  void PowerUpCharged(int) override { ++charged; }
  void AmuletBolt(float, float, TM3ChipRef, int) override { ++amuletBolts; }
  void ShieldBomb(float, float, int, int) override { ++shieldBombs; }
  bool HasMonster() const override { return monster; }
};

struct Board {
  TM3Game g;
  PowerUpListener rec{&g};
  std::unique_ptr<TM3Level> level;
  // Every power-up unlocked, each needing `need` chips, with the given charges.
  Board(const std::vector<std::string>& rows, int need, std::array<int, kPowerUpCount> charges,
        const std::string& available = "1 2 3 4 5 6") {
    g.scr = &rec;
    m3test::AddKinds(g);
    level = MakeKinds(g, rows, 2, available);
    TM3PowerUps& p = g.powerUps;
    p.SetNeeds({need, need, need, need, need, need});
    p.available.fill(true);
    p.ownCharge = charges;
    p.Prepare(g);
  }
  TM3PowerUps& P() { return g.powerUps; }
  TM3Tile* T(int r, int c) { return g.GetTileRC(r, c); }
  void Run(int ms) {
    for (int t = 0; t < ms; t += 17) m3test::Step(g, 1);
  }
  bool Heard(int sound) const {
    return std::find(rec.sounds.begin(), rec.sounds.end(), sound) != rec.sounds.end();
  }
};

constexpr std::array<int, kPowerUpCount> kEmpty{};
std::array<int, kPowerUpCount> Full(int need) { return {need, need, need, need, need, need}; }

TEST(PowerUpCharging, ChipsCountWhenTheyLandAndStopAtTheNeed) {
  Board b({"1 1 1 2", "3 1 3 4"}, 2, kEmpty);
  for (int c = 0; c < 3; ++c) b.T(0, c)->chip->Destroy(0, DESTROY_ORDINARY);
  b.Run(100);
  EXPECT_EQ(b.rec.collected, 3);  // kind 1 charges button 0: all three fly to it
  EXPECT_EQ(b.rec.drops, 0);
  EXPECT_GE(b.rec.lastFlightMs, 1000);
  EXPECT_LE(b.rec.lastFlightMs, 1500);
  EXPECT_EQ((*b.P().charge)[PWR_HAMMER], 0);  // still in the air
  b.Run(1500);
  EXPECT_EQ((*b.P().charge)[PWR_HAMMER], 2);  // the third chip is ignored
  EXPECT_TRUE(b.P().active[PWR_HAMMER]);
  EXPECT_EQ(b.rec.charged, 1);
  EXPECT_GE(b.rec.hides, 1);  // a landing chip hides the hint
  // A full button draws no more chips: the next ones drop off the board.
  b.T(1, 1)->chip->Destroy(0, DESTROY_ORDINARY);
  b.Run(100);
  EXPECT_EQ(b.rec.collected, 3);
  EXPECT_EQ(b.rec.drops, 1);
}

TEST(PowerUpCharging, ButtonsThatCannotTakeAChipLetItDrop) {
  struct Case {
    const char* name;
    std::string available;  // the level's chip kinds; button i takes the i-th
    bool unlocked;
    bool monster;
  };
  const Case cases[] = {
      {"locked button", "1 2 3 4 5 6", false, false},
      {"monster fight", "1 2 3 4 5 6", true, true},
      {"kind no button takes", "2 3 4 5 6 7", true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Board b({"1 3", "4 3"}, 5, kEmpty, k.available);
    b.P().available.fill(k.unlocked);
    b.rec.monster = k.monster;
    b.T(0, 0)->chip->Destroy(0, DESTROY_ORDINARY);
    b.Run(2000);
    EXPECT_EQ(b.rec.collected, 0);
    EXPECT_EQ(*b.P().charge, kEmpty);
  }
}

TEST(PowerUpCharging, FewerKindsThanButtonsLeaveTheLastButtonsWithoutAKind) {
  Board b({"1 2"}, 5, kEmpty, "1 2 3");
  EXPECT_NE(b.P().kind[2], nullptr);
  EXPECT_EQ(b.P().kind[3], nullptr);
  EXPECT_EQ(b.P().CollectorFor(nullptr), -1);
}

TEST(PowerUpNeeds, ZeroMeansOneAndChargesAreClampedToTheNeed) {
  Board b({"1 2"}, 5, {9, 5, 4, 0, 0, 0});
  TM3PowerUps& p = b.P();
  p.SetNeeds({0, 5, 5, 5, 5, 5});
  EXPECT_EQ(p.need[0], 1);
  p.Prepare(b.g);
  EXPECT_EQ((*p.charge)[0], 1);  // 9 of a need of 1: full, no more
  EXPECT_TRUE(p.active[0]);
  EXPECT_TRUE(p.active[1]);  // exactly full
  EXPECT_FALSE(p.active[2]);
  EXPECT_FLOAT_EQ(p.Fill(2), 0.8f);
}

TEST(PowerUpTools, TakingAToolKeepsTheChargeAndHandingItBackReactivates) {
  for (int tool : {PWR_HAMMER, PWR_POTION, PWR_BOOK}) {
    SCOPED_TRACE(tool);
    Board b({"1 2", "3 4"}, 3, Full(3));
    TM3PowerUps& p = b.P();
    ASSERT_TRUE(p.TakeTool(tool));
    EXPECT_FALSE(p.active[tool]);
    EXPECT_FALSE(p.TakeTool(tool));  // already in hand
    EXPECT_EQ((*p.charge)[tool], 3);
    p.ReturnTool(tool);
    EXPECT_TRUE(p.active[tool]);
    EXPECT_EQ((*p.charge)[tool], 3);
    EXPECT_EQ(Kinds(b.g), "1 2/3 4");
  }
  // The immediate ones are not tools, and nothing fires from a button that is not full.
  Board b({"1 2", "3 4"}, 3, {2, 2, 2, 2, 2, 2});
  EXPECT_FALSE(b.P().TakeTool(PWR_AMULET));
  EXPECT_FALSE(b.P().TakeTool(PWR_HAMMER));
  EXPECT_FALSE(b.P().FireAmulet(b.g));
  EXPECT_FALSE(b.P().FireShield(b.g));
  EXPECT_FALSE(b.P().FireCrystal(b.g));
  EXPECT_EQ(*b.P().charge, (std::array<int, kPowerUpCount>{2, 2, 2, 2, 2, 2}));
}

TEST(PowerUpEffects, HammerStrikesOneCellWhenTheSwingPassesFourFifths) {
  Board b({"1 2 3", "4 1 2", "3 4 1"}, 2, Full(2));
  ASSERT_TRUE(b.P().TakeTool(PWR_HAMMER));
  ASSERT_TRUE(b.P().StartHammer(b.g, b.T(1, 1)));
  m3test::Step(b.g, 39);  // 0.02 a frame: 0.78 of the swing
  EXPECT_EQ(Kinds(b.g), "1 2 3/4 1 2/3 4 1");
  EXPECT_EQ((*b.P().charge)[PWR_HAMMER], 2);
  m3test::Settle(b.g);
  EXPECT_EQ(Kinds(b.g), "1 . 3/4 2 2/3 4 1");  // the chip above falls into the gap
  EXPECT_EQ((*b.P().charge)[PWR_HAMMER], 0);
  EXPECT_FALSE(b.P().active[PWR_HAMMER]);
  EXPECT_TRUE(b.Heard(SND_HAMMER));
}

TEST(PowerUpEffects, HammerOnACrateBreaksTheCrateOnly) {
  Board b({"1 b2 3"}, 2, Full(2));
  ASSERT_TRUE(b.P().TakeTool(PWR_HAMMER));
  ASSERT_TRUE(b.P().StartHammer(b.g, b.T(0, 1)));
  m3test::Settle(b.g);
  EXPECT_TRUE(b.T(0, 1)->obstacles.empty());
  EXPECT_EQ(Kinds(b.g), "1 2 3");
  EXPECT_EQ(b.rec.obstacleBreaks, 1);
}

TEST(PowerUpEffects, EachPowerUpDestroysWhatItShouldAndSpendsItsCharge) {
  struct Case {
    const char* name;
    int power;
    int r, c;  // the cell a tool is applied to
    const char* after;
  };
  // No creators on these boards: what is destroyed leaves a hole at the top of its column.
  const std::vector<std::string> board = {"1 2 3 4", "2 3 4 1", "3 4 1 2", "4 1 2 3"};
  const Case cases[] = {
      {"potion: the cross of radius 1", PWR_POTION, 1, 1, "1 . 3 4/. . . 1/3 . 1 2/4 1 2 3"},
      {"potion at the edge", PWR_POTION, 0, 0, ". . 3 4/. 3 4 1/3 4 1 2/4 1 2 3"},
      {"book: every chip of the kind", PWR_BOOK, 0, 2, ". . . ./1 2 4 4/2 4 1 1/4 1 2 2"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Board b(board, 4, Full(4));
    ASSERT_TRUE(b.P().TakeTool(k.power));
    const bool ok = k.power == PWR_POTION ? b.P().ApplyPotion(b.g, b.T(k.r, k.c))
                                          : b.P().ApplyBook(b.g, b.T(k.r, k.c));
    ASSERT_TRUE(ok);
    m3test::Settle(b.g);
    EXPECT_EQ(Kinds(b.g), k.after);
    EXPECT_EQ((*b.P().charge)[k.power], 0);
    EXPECT_FALSE(b.P().active[k.power]);
    // Only the spent button lost its charge.
    for (int i = 0; i < kPowerUpCount; ++i) {
      if (i != k.power) {
        EXPECT_EQ((*b.P().charge)[i], 4) << i;
      }
    }
  }
}

TEST(PowerUpEffects, BookChipsFallOutWithoutClearingTheirFloors) {
  Board b({"1 2", "2 1"}, 4, Full(4));
  m3test::Step(b.g, 1);
  const int before = b.g.UnclearedTiles;
  ASSERT_GT(before, 0);
  ASSERT_TRUE(b.P().TakeTool(PWR_BOOK));
  ASSERT_TRUE(b.P().ApplyBook(b.g, b.T(0, 0)));
  m3test::Settle(b.g);
  EXPECT_EQ(Kinds(b.g), ". ./2 2");
  EXPECT_EQ(b.g.UnclearedTiles, before);
  EXPECT_EQ(b.rec.drops, 2);
  EXPECT_EQ(b.rec.scores, 0);
}

TEST(PowerUpEffects, AmuletStrikesEveryChipWhenThereAreFewerThanTwelve) {
  Board b({"1 2 3", "4 b1 2"}, 2, Full(2));
  ASSERT_TRUE(b.P().FireAmulet(b.g));
  EXPECT_EQ(b.rec.amuletBolts, 5);  // the crated chip is not a target
  EXPECT_EQ((*b.P().charge)[PWR_AMULET], 0);
  b.Run(TM3PowerUps::kAmuletStrikeMs - 100);
  EXPECT_EQ(Kinds(b.g), "1 2 3/4 1 2");  // the chips break when their bolts are gone
  m3test::Settle(b.g);
  EXPECT_EQ(Kinds(b.g), ". . ./. 1 .");
  EXPECT_TRUE(b.Heard(SND_LIGHTNING));
}

TEST(PowerUpEffects, ShieldBombsLandInTurnAsSmallBombs) {
  // One chip only: one bomb, landing 150 + 1500 ms after the use.
  Board b({"1 . .", ". 2 .", ". . ."}, 2, Full(2));
  b.T(0, 0)->chip->DestroyNow();
  ASSERT_TRUE(b.P().FireShield(b.g));
  EXPECT_EQ(b.rec.shieldBombs, 1);
  EXPECT_TRUE(b.P().isBusy());
  EXPECT_FALSE(b.g.isSettled());
  b.Run(1600);
  EXPECT_FALSE(b.Heard(SND_BOMB));
  b.Run(100);
  EXPECT_TRUE(b.Heard(SND_BOMB));
  EXPECT_FALSE(b.P().isBusy());
  EXPECT_EQ((*b.P().charge)[PWR_SHIELD], 0);
}

TEST(PowerUpEffects, ShieldTakesAtMostFiveChips) {
  Board b({"1 2 3 4", "2 3 4 1", "3 4 1 2"}, 2, Full(2));
  ASSERT_TRUE(b.P().FireShield(b.g));
  EXPECT_EQ(b.rec.shieldBombs, TM3PowerUps::kShieldBombs);
  m3test::Settle(b.g);
  EXPECT_LT(b.g.CountAllChips(), 12);
}

TEST(PowerUpEffects, CrystalReshufflesTheBoardWithFlights) {
  Board b({"1 2 1 2", "2 1 2 1", "3 4 3 4", "4 3 4 3"}, 2, Full(2), "1 2 3 4");
  ASSERT_TRUE(b.P().FireCrystal(b.g));
  EXPECT_GT(b.g.FlyingChips(), 0);
  EXPECT_EQ((*b.P().charge)[PWR_CRYSTAL], 0);
  EXPECT_TRUE(b.Heard(SND_SHUFFLE));
  m3test::Settle(b.g, 5000);
  EXPECT_EQ(b.g.FlyingChips(), 0);
  EXPECT_EQ(b.g.CountAllChips(), 16);
}

TEST(PowerUpCharging, LandingAllCollectsCountsChipsStillInTheAir) {
  Board b({"1 1 2"}, 5, kEmpty);
  b.T(0, 0)->chip->Destroy(0, DESTROY_ORDINARY);
  b.T(0, 1)->chip->Destroy(0, DESTROY_ORDINARY);
  b.Run(100);
  EXPECT_EQ(b.P().CollectsInFlight(), 2);
  b.P().LandAllCollects(b.g);
  EXPECT_EQ((*b.P().charge)[PWR_HAMMER], 2);
  EXPECT_EQ(b.P().CollectsInFlight(), 0);
}

}  // namespace
