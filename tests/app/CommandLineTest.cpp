/*
 * Checks TCommandLine::Parse. A full set of options fills the matching fields, and a seed at the
 * top of the unsigned 64-bit range reaches the start options unchanged, while no seed leaves it
 * empty. --version sets the version flag alone and gives a three-part version line. Each bad input
 * fails with its own exact message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "app/Application.h"
#include "app/CommandLine.h"

namespace {

// One rejected command line and the exact error text that Parse must give for it.
struct BadCase {
  std::vector<std::string> args;
  std::string message;
};

TEST(CommandLine, AcceptsEveryOption) {
  TCommandLine cl;
  std::string err;
  ASSERT_TRUE(cl.Parse({"--windowed", "--seed", "42", "--frames", "120", "--screenshot", "out.png",
                        "--user-dir", "/tmp/u", "--autoplay"},
                       &err))
      << err;
  EXPECT_TRUE(cl.windowed);
  EXPECT_FALSE(cl.headless);
  EXPECT_TRUE(cl.autoplay);
  EXPECT_EQ(cl.seed, 42u);
  EXPECT_EQ(cl.frames, 120);
  EXPECT_EQ(cl.screenshot, "out.png");
  EXPECT_EQ(cl.userDir, "/tmp/u");

  TCommandLine headless;
  ASSERT_TRUE(headless.Parse({"--headless", "--frames", "10"}, &err)) << err;
  EXPECT_TRUE(headless.headless);
}

// Every whole seed reaches the game as given, the largest included; none means the clock.
TEST(CommandLine, SeedReachesTheStartOptionsWhole) {
  TCommandLine cl;
  std::string err;
  // This is the largest unsigned 64-bit value, 2^64 - 1, so the seed must pass through whole at
  // full width.
  ASSERT_TRUE(cl.Parse({"--seed", "18446744073709551615"}, &err)) << err;
  EXPECT_EQ(StartOptionsFrom(cl).seed, UINT64_MAX);
  EXPECT_FALSE(StartOptionsFrom(TCommandLine()).seed.has_value());
}

// The installed game answers --version with the build's own version, which CMake passes in.
TEST(CommandLine, VersionPrintsTheBuildsVersion) {
  TCommandLine cl;
  std::string err;
  ASSERT_TRUE(cl.Parse({"--version"}, &err)) << err;
  EXPECT_TRUE(cl.version);
  EXPECT_FALSE(cl.help);
  EXPECT_TRUE(
      std::regex_match(TCommandLine::VersionLine(), std::regex("avalorn \\d+\\.\\d+\\.\\d+\n")))
      << TCommandLine::VersionLine();
}

TEST(CommandLine, RejectsBadInputNamingTheOption) {
  const BadCase cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "x1"}, "option --seed: 'x1' is not a whole number"},
      {{"--frames", "-5"}, "option --frames: '-5' is not a whole number of frames"},
      {{"--frames", "12abc"}, "option --frames: '12abc' is not a whole number of frames"},
      {{"--user-dir"}, "option --user-dir needs a value"},
      {{"--headless", "--screenshot", "a.png"},
       "option --screenshot needs a window: leave out --headless"},
  };
  // A fresh parser and error string for each case, so nothing from one case carries into the next.
  for (const auto& c : cases) {
    TCommandLine cl;
    std::string err;
    // The first argument names the failing case in the output.
    EXPECT_FALSE(cl.Parse(c.args, &err)) << c.args[0];
    EXPECT_EQ(err, c.message);
  }
}

}  // namespace
