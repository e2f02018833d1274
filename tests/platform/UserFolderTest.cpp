/*
 * Checks where the user folder goes and that it is private: an override path first, then an
 * absolute XDG_DATA_HOME, then HOME/.local/share. The folder and its Data and Profiles subfolders
 * get mode 0700, and failures come with a message. It also checks instance limits read from
 * Instances.txt and the slots SingleInstance holds in a folder. EnvGuard lets each test set
 * environment variables and puts them back when the fixture is destroyed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/SingleInstance.h"
#include "platform/UserFolder.h"

namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts them back.
class EnvGuard {
 public:
  // Only the first Set of a name records its original value, so setting it again inside a loop
  // still restores the value from before the test. A null value unsets the variable.
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      // nullopt records that the variable was unset, so the destructor unsets it again rather than
      // setting it to empty text.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvGuard() {
    for (auto& [k, v] : saved_) {
      if (v) {
        ::setenv(k.c_str(), v->c_str(), 1);
      } else {
        ::unsetenv(k.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

class UserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/avalorn-user-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }
  static unsigned Mode(const std::string& p) {
    struct stat st;
    // Gives 0 when stat fails, so a missing folder can never compare equal to 0700.
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
  }
  std::string dir_;
  EnvGuard env_;
};

TEST_F(UserFolderTest, XdgDataHomeComesFirst) {
  env_.Set("XDG_DATA_HOME", (dir_ + "/xdg").c_str());
  env_.Set("HOME", (dir_ + "/home").c_str());
  plat::UserFolder uf = plat::SetupUserFolder();
  ASSERT_TRUE(uf.ok) << uf.message;
  // The path ends with a slash, so callers append names like Data directly.
  EXPECT_EQ(uf.path, dir_ + "/xdg/avalorn/");
  for (const char* sub : {"", "Data", "Profiles"}) {
    EXPECT_EQ(Mode(uf.path + sub), 0700u) << sub;
  }
}

TEST_F(UserFolderTest, HomeWhenXdgIsUnsetOrRelative) {
  // A relative XDG_DATA_HOME is ignored just like an unset one. Both fall back to the folder under
  // HOME.
  for (const char* xdg : {static_cast<const char*>(nullptr), "relative/path"}) {
    env_.Set("XDG_DATA_HOME", xdg);
    env_.Set("HOME", (dir_ + "/home").c_str());
    plat::UserFolder uf = plat::SetupUserFolder();
    ASSERT_TRUE(uf.ok) << uf.message;
    EXPECT_EQ(uf.path, dir_ + "/home/.local/share/avalorn/");
    EXPECT_TRUE(fs::is_directory(uf.path + "Profiles"));
  }
}

TEST_F(UserFolderTest, OverrideFolderIsUsedAsGiven) {
  // The override is used as given, with a trailing slash added.
  plat::UserFolder uf = plat::SetupUserFolder(dir_ + "/mine");
  ASSERT_TRUE(uf.ok);
  EXPECT_EQ(uf.path, dir_ + "/mine/");
  EXPECT_EQ(Mode(uf.path + "Data"), 0700u);
}

TEST_F(UserFolderTest, MissingSubFoldersAreMadePrivate) {
  // Data already exists, so only Profiles is created, and it must still come out 0700.
  fs::create_directories(dir_ + "/xdg/avalorn/Data");
  env_.Set("XDG_DATA_HOME", (dir_ + "/xdg").c_str());
  plat::UserFolder uf = plat::SetupUserFolder();
  ASSERT_TRUE(uf.ok);
  EXPECT_EQ(Mode(uf.path + "Profiles"), 0700u);
}

TEST(UserFolderPathTest, NoHomeGivesNoFolder) {
  // The first argument wins over the others whenever it is non-empty. Without it, a home that is
  // empty or relative gives an empty path.
  EXPECT_EQ(plat::UserFolderPathFor("", "", ""), "");
  EXPECT_EQ(plat::UserFolderPathFor("", "", "relative"), "");
  EXPECT_EQ(plat::UserFolderPathFor("", "", "/home/ann"), "/home/ann/.local/share/avalorn/");
  EXPECT_EQ(plat::UserFolderPathFor("/tmp/u", "/x", "/home/ann"), "/tmp/u/");
}

TEST_F(UserFolderTest, NoFolderMeansNoSavingWithAMessage) {
  plat::UserFolder none = plat::SetupUserFolderAt("");
  EXPECT_FALSE(none.ok);
  EXPECT_NE(none.message.find("No home folder"), std::string::npos);
  // A file where the folder should be.
  std::ofstream(dir_ + "/blocked") << "x";
  // A file in the way of the folder gives ok false, an empty path and a message saying the game
  // runs without saving.
  plat::UserFolder uf = plat::SetupUserFolder(dir_ + "/blocked/avalorn");
  EXPECT_FALSE(uf.ok);
  EXPECT_TRUE(uf.path.empty());
  EXPECT_NE(uf.message.find("without saving"), std::string::npos);
}

class SingleInstanceTest : public UserFolderTest {};

TEST_F(SingleInstanceTest, LimitFromInstancesFile) {
  struct Case {
    const char* text;  // null: no file
    int limit;
  };
  // A missing file gives -1. Otherwise the number is read with its whitespace trimmed, and empty
  // text, non-numbers and negatives all give 0.
  const Case cases[] = {{nullptr, -1}, {"1", 1}, {" 3 \r\n", 3}, {"", 0}, {"x", 0}, {"-2", 0}};
  for (const Case& c : cases) {
    fs::remove(dir_ + "/Instances.txt");
    if (c.text) std::ofstream(dir_ + "/Instances.txt") << c.text;
    EXPECT_EQ(plat::ReadInstanceLimit(dir_ + "/Instances.txt"), c.limit)
        << (c.text ? c.text : "(none)");
  }
}

TEST_F(SingleInstanceTest, SlotsAreHeldUntilReleased) {
  plat::SingleInstance a, b, c;
  // Each Acquire takes one of the two slots in dir_. Release frees one so the third object can get
  // in.
  EXPECT_TRUE(a.Acquire(2, dir_));
  EXPECT_TRUE(b.Acquire(2, dir_));
  EXPECT_FALSE(c.Acquire(2, dir_));  // a third copy with room for two
  b.Release();
  EXPECT_TRUE(c.Acquire(2, dir_));
}

TEST_F(SingleInstanceTest, CheckRefusesTheSecondCopyWithTheMessage) {
  std::ofstream(dir_ + "/Instances.txt") << "1";
  const std::string base = dir_ + "/";
  plat::SingleInstance first, second;
  testing::internal::CaptureStderr();
  // With Instances.txt holding 1, the first check takes the only slot, and the second is refused
  // with kInstanceMessage on stderr.
  EXPECT_TRUE(plat::CheckSingleInstance(base, dir_, first));
  EXPECT_FALSE(plat::CheckSingleInstance(base, dir_, second));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(plat::kInstanceMessage), std::string::npos);
  // Without the file any number may run.
  fs::remove(dir_ + "/Instances.txt");
  plat::SingleInstance third;
  // first still holds its slot, yet without Instances.txt there is no limit, so third is allowed.
  EXPECT_TRUE(plat::CheckSingleInstance(base, dir_, third));
}

}  // namespace
