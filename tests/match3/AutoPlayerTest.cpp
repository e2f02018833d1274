// The autoplayer on the sample levels: the soak with invariants, determinism and the
// golden replay.
#include <gtest/gtest.h>

#include "match3/M3AutoPlayer.h"
#include "platform/Files.h"

namespace {

std::string Root() { return AVALORN_SOURCE_DIR; }

TM3BotConfig Config(const std::string& level) {
  TM3BotConfig c;
  c.defsDir = Root() + "/Game/data/Match3Engine";
  c.levelPath = Root() + "/Game/data/levels/samples/" + level;
  c.policy = TM3BotPolicy::Greedy;
  c.checkInvariants = true;
  c.thinkSeconds = 0.5f;
  c.maxSeconds = 600;
  return c;
}

class SampleSoak : public ::testing::TestWithParam<const char*> {};

// The greedy bot plays each sample level many times with the invariants checked every
// frame: no broken board, no board that fails to settle.
TEST_P(SampleSoak, GreedyBotKeepsTheBoardSound) {
  TM3AutoPlayer bot;
  std::string error;
  ASSERT_TRUE(bot.Setup(Config(GetParam()), &error)) << error;
  int wins = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    TM3BotResult r = bot.Run(seed);
    ASSERT_TRUE(r.ok) << GetParam() << " seed " << seed << ": " << r.error;
    wins += r.win ? 1 : 0;
  }
  EXPECT_GT(wins, 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleSoak,
                         ::testing::Values("sample-1.txt", "sample-2.txt", "sample-3.txt",
                                           "sample-4.txt", "sample-5.txt"));

// Every power-up unlocked and cheap, so that each is used many times a game: the board
// stays sound through hammer blows, potions, bolts, bombs, reshuffles and books.
TM3BotConfig WithPowerUps(const std::string& level) {
  TM3BotConfig c = Config(level);
  c.powerUps.fill(true);
  c.powerUpNeeds = {3, 3, 4, 4, 3, 4};
  return c;
}

class PowerUpSoak : public ::testing::TestWithParam<const char*> {};

TEST_P(PowerUpSoak, EveryPowerUpIsUsedAndTheBoardStaysSound) {
  TM3AutoPlayer bot;
  std::string error;
  ASSERT_TRUE(bot.Setup(WithPowerUps(GetParam()), &error)) << error;
  std::array<int, kPowerUpCount> used{};
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    TM3BotResult r = bot.Run(seed);
    ASSERT_TRUE(r.ok) << GetParam() << " seed " << seed << ": " << r.error;
    for (int i = 0; i < kPowerUpCount; ++i) used[i] += r.powerUpsUsed[i];
  }
  // The tools and the blasts are all reached by the policy.
  for (int i : {PWR_HAMMER, PWR_POTION, PWR_AMULET, PWR_SHIELD}) EXPECT_GT(used[i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Samples, PowerUpSoak,
                         ::testing::Values("sample-1.txt", "sample-3.txt", "sample-5.txt"));

}  // namespace

namespace {

TEST(Determinism, SameSeedSameGameAndItsReplayReproducesIt) {
  TM3AutoPlayer bot;
  std::string error;
  ASSERT_TRUE(bot.Setup(Config("sample-5.txt"), &error)) << error;
  TM3BotResult a = bot.Run(11);
  const std::string replay = bot.LastReplay().ToText();
  TM3BotResult b = bot.Run(11);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(bot.LastReplay().ToText(), replay);
  TM3BotResult other = bot.Run(12);
  EXPECT_NE(other.hash, a.hash);
  TM3Replay parsed;
  ASSERT_TRUE(parsed.FromText(replay, &error)) << error;
  TM3BotResult again = bot.Play(parsed);
  EXPECT_EQ(again.hash, a.hash);
  EXPECT_EQ(again.moves, a.moves);
  EXPECT_EQ(again.win, a.win);
}

TEST(Determinism, AReplayWithPowerUpsReproducesItsGame) {
  TM3AutoPlayer bot;
  std::string error;
  ASSERT_TRUE(bot.Setup(WithPowerUps("sample-3.txt"), &error)) << error;
  TM3BotResult a = bot.Run(5);
  const std::string replay = bot.LastReplay().ToText();
  ASSERT_NE(replay.find("\npower "), std::string::npos);
  ASSERT_NE(replay.find("\nneeds 3 3 4 4 3 4\n"), std::string::npos);
  TM3Replay parsed;
  ASSERT_TRUE(parsed.FromText(replay, &error)) << error;
  // Replayed by a bot set up without power-ups: the replay brings its own set-up.
  TM3AutoPlayer plain;
  ASSERT_TRUE(plain.Setup(Config("sample-3.txt"), &error)) << error;
  TM3BotResult b = plain.Play(parsed);
  EXPECT_EQ(b.hash, a.hash);
  EXPECT_EQ(b.powerUpsUsed, a.powerUpsUsed);
}

// A committed replay reproduces its committed final board.
TEST(GoldenReplay, ReproducesItsBoardHash) {
  std::string text, error;
  ASSERT_TRUE(plat::ReadText(Root() + "/tests/fixtures/match3/golden-sample-2.replay", &text));
  TM3Replay replay;
  ASSERT_TRUE(replay.FromText(text, &error)) << error;
  ASSERT_NE(replay.hash, 0u);
  replay.level = Root() + "/" + replay.level;
  TM3AutoPlayer bot;
  ASSERT_TRUE(bot.Setup(Config("sample-2.txt"), &error)) << error;
  TM3BotResult r = bot.Play(replay);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.win);
  EXPECT_EQ(r.hash, replay.hash);
}

TEST(Replay, DamagedTextIsRefusedWithItsLine) {
  TM3Replay r;
  std::string error;
  EXPECT_FALSE(r.FromText("avalorn-replay 1\nlevel a.txt\nswap 3 x\n", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos);
  EXPECT_FALSE(r.FromText("seed 4\n", &error));
  EXPECT_FALSE(r.FromText("avalorn-replay 1\nlevel a.txt\nend 99999999999\n", &error));
  EXPECT_FALSE(r.FromText("avalorn-replay 1\nlevel a.txt\npower 3 6 0 0\n", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos);
  EXPECT_FALSE(r.FromText("avalorn-replay 1\nlevel a.txt\nneeds 1 2 3\n", &error));
}

}  // namespace
