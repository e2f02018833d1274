/*
 * Checks plat::Random: equal seeds repeat a sequence, Int covers a closed range evenly, and Float
 * stays in a half-open range. It also checks that SeedAll reseeds the Rules and Looks streams so
 * that drawing from one does not disturb the other.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
  plat::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Int(0, 1000);
    EXPECT_EQ(x, b.Int(0, 1000));
    // Seed 8 only has to differ from seed 7 at least once in 100 draws.
    differs |= x != c.Int(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntCoversClosedRangeEvenly) {
  plat::Random r(3);
  std::map<int, int> seen;
  // 60000 draws over the six values -2 to 3 expect 10000 each, allowed within 600.
  for (int i = 0; i < 60000; ++i) ++seen[r.Int(-2, 3)];
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.begin()->first, -2);
  EXPECT_EQ(seen.rbegin()->first, 3);
  for (auto& [v, n] : seen) EXPECT_NEAR(n, 10000, 600) << v;
  EXPECT_EQ(r.Int(5, 5), 5);
  // Bounds given in reverse order still yield a value between them.
  int swapped = r.Int(9, 4);
  EXPECT_GE(swapped, 4);
  EXPECT_LE(swapped, 9);
}

TEST(Random, FloatStaysInHalfOpenRange) {
  plat::Random r(11);
  for (int i = 0; i < 10000; ++i) {
    float f = r.Float(-1.5f, 2.5f);
    EXPECT_GE(f, -1.5f);
    EXPECT_LT(f, 2.5f);
  }
}

TEST(Random, StreamsAreIndependent) {
  plat::SeedAll(5);
  int first = plat::Rules().Int(0, 1 << 30);
  plat::SeedAll(5);
  // Draws from Looks after reseeding must leave the next Rules value unchanged.
  for (int i = 0; i < 10; ++i) plat::Looks().Int(0, 100);  // looks must not shift rules
  EXPECT_EQ(plat::Rules().Int(0, 1 << 30), first);
}

}  // namespace
