// Everything at once on a small board: swaps started while chips fall, blasts and hits
// aimed at chips that are swapping, falling or already going, power-ups fired mid-swap.
// The board must stay sound on every frame and settle when left alone.
#include <gtest/gtest.h>

#include "M3TestUtil.h"
#include "match3/M3AutoPlayer.h"
#include "platform/Random.h"

namespace {

TEST(Chaos, BoardStaysSoundUnderEveryKindOfHit) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    TM3Game g;
    m3test::RecordingListener rec(&g);
    g.scr = &rec;
    m3test::AddKinds(g);
    // Seed 1 gives side falls without slow falls, 2 slow without side, 3 both and 4 neither, so
    // over twelve seeds each pair of the two options runs three times.
    g.SetSideFallAvailable(seed % 2);
    g.SetSlowFallAvailable((seed / 2) % 2);
    auto l =
        m3test::MakeKinds(g,
                          {"1 2 3 4 1 2 3", "3 b4 1 2 # 4 1", "1 2 c3 4 1 2 3", "3 4 1 h2 3 x 1",
                           "o1 2 3 4 B1 2 3", "3 4 1 2 3 4 1", "1 2 3 4 1 2 3"},
                          3, "1 2 3 4");
    // Each top-row cell creates chips, so columns emptied by hits refill from above.
    for (int c = 0; c < 7; ++c) g.GetTileRC(0, c)->isCreator = 1;
    g.GetTileRC(2, 4)->isCreator = 1;  // below the hole
    // Refills take the seeded rules stream; the test's own choices come from a separate generator
    // with a different seed.
    plat::Rules().Seed(seed);
    plat::Random act(seed + 100);
    int lastScore = 0;
    for (int frame = 0; frame < 1500; ++frame) {
      g.GameMs += 17;
      g.update();
      // After each frame the board check must report nothing, and the score may only rise, always
      // in steps of 10.
      const std::string bad = TM3AutoPlayer::CheckBoard(g);
      ASSERT_EQ(bad, "") << "seed " << seed << " frame " << frame;
      ASSERT_GE(l->Score, lastScore);
      ASSERT_EQ(l->Score % 10, 0);
      lastScore = l->Score;
      // A random cell of the 7x7 board and a random neighbour; at an edge the neighbour can be
      // null, and it is only used by case 5.
      TM3Tile* t = g.GetTileRC(act.Int(0, 6), act.Int(0, 6));
      static const int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      const int d = act.Int(0, 3);
      TM3Tile* n = g.GetTileByVector(t, kDirs[d][0], kDirs[d][1]);
      // Ten equal outcomes: three in ten swap right, one swaps down, and the rest hit, change,
      // fire, bomb, heat or reshuffle.
      switch (act.Int(0, 9)) {
        case 0:
        case 1:
        case 2:
          g.SwapTiles(t, g.GetTileByVector(t, 0, 1));
          break;
        case 3:
          g.SwapTiles(t, g.GetTileByVector(t, 1, 0));
          break;
        case 4:
          // The delay is 0 half the time and up to 400 otherwise; the second argument is 0 or 2.
          if (t->chip) t->chip->Destroy(act.Int(0, 1) * act.Int(0, 400), act.Int(0, 1) * 2);
          break;
        case 5:
          if (t->chip && act.Int(0, 3) == 0) {
            // Adding 0..2 to CHIP_CROSS picks one of three consecutive chip ids starting at the
            // cross.
            t->chip->ChangeInto_NOW(g.GetChipDataById(CHIP_CROSS + act.Int(0, 2)));
          }
          if (n) g.SwapTiles(t, n);
          break;
        case 6:
          if (t->chip && act.Int(0, 5) == 0) {
            t->chip->ChangeInto_NOW(g.GetChipDataById(CHIP_CROSS + act.Int(0, 2)));
            t->chip->DestroyAsPowerUp();
          }
          break;
        case 7:
          t->MatchWithDestroy();
          break;
        case 8:
          if (act.Int(0, 7) == 0) t->FireSmallBombHere();
          if (t->chip && act.Int(0, 7) == 0) t->chip->HeatUp();
          break;
        default:
          if (act.Int(0, 15) == 0) g.Reshuffle(act.Int(0, 1));
          break;
      }
    }
    // Settle returns the passes it used; reaching the 3000 limit means the board never came to
    // rest.
    const int passes = m3test::Settle(g, 3000);
    EXPECT_LT(passes, 3000) << "seed " << seed << " never settled";
    EXPECT_EQ(TM3AutoPlayer::CheckBoard(g), "");
  }
}

}  // namespace
