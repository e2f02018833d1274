// A player's city is saved with every purchase. A process killed in the middle of a save
// must leave the profile readable, holding either the map before the save or the map
// after it, never a mixture or nothing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Paths.h"
#include "data/BlockFile.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

// Two long maps, so that a save takes long enough to be caught half-way.
std::string Objects(int first) {
  std::string s;
  for (int i = 0; i < 400; ++i) s += (i ? " " : "") + std::to_string(first + i);
  return s;
}

class MapSaveKill : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("avalorn-mapkill-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    oldUser = UserDir;
    UserDir = dir.string() + "/";
  }
  void TearDown() override {
    UserDir = oldUser;
    fs::remove_all(dir);
  }
  static void SetMap(TProfile& p, const std::string& objects, int etap) {
    p.Map = NewBlock("Map", nullptr);
    SetBlockInt(p.Map, "Etap", etap);
    SetBlockString(p.Map, "Objects", objects);
  }

  fs::path dir;
  std::string oldUser;
};

TEST_P(MapSaveKill, TheProfileHoldsOneWholeMap) {
  const std::string before = Objects(1), after = Objects(5000);
  TProfile p;
  p.Name = "KILL";
  SetMap(p, before, 2);
  ASSERT_TRUE(p.Save());

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Saves without end, each time the other map, until it is killed.
    for (int i = 0;; ++i) {
      SetMap(p, i % 2 ? before : after, i % 2 ? 2 : 5);
      p.Save();
    }
  }
  ::usleep(static_cast<useconds_t>(GetParam()));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  TProfile back;
  back.Name = "KILL";
  ASSERT_TRUE(back.LoadData()) << "the profile must stay readable";
  ASSERT_TRUE(back.Map);
  const std::string stored = BlockString(back.Map, "Objects");
  const int etap = BlockInt(back.Map, "Etap");
  EXPECT_TRUE((stored == before && etap == 2) || (stored == after && etap == 5))
      << "etap " << etap << ", objects of " << stored.size() << " characters";
}

// Microseconds before the kill: at once, during the first saves, later on.
INSTANTIATE_TEST_SUITE_P(Moments, MapSaveKill,
                         ::testing::Values(0, 300, 1000, 2000, 4000, 7000, 9000, 13000, 18000,
                                           24000, 31000, 40000));

}  // namespace
