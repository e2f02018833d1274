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

}  // namespace
