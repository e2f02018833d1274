#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Paths.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder holding an installation (prefix/bin, prefix/<installed data>), a
// source folder with a build folder in it, and an unrelated working folder. The test
// runs in the working folder it is given and goes back after.
class DataFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string t = (fs::temp_directory_path() / "avalorn-paths-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(t.data()));
    root = t;
    installedBin = root / "prefix/bin";
    installedData = (installedBin / kInstalledDataDir).lexically_normal();
    sourceGame = root / "source/Game";
    buildDir = root / "source/build";
    for (const fs::path& d :
         {installedBin, installedData, sourceGame, buildDir, root / "elsewhere"})
      fs::create_directories(d);
    oldCwd = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(oldCwd);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  static void MarkData(const fs::path& dir) { std::ofstream(dir / "Local.txt") << "en"; }
  static std::string Dir(const fs::path& p) { return p.string() + "/"; }

  fs::path root, installedBin, installedData, sourceGame, buildDir, oldCwd;
};

TEST_F(DataFolders, InstalledDataComesFirstThenTheWorkingFolderThenAboveTheProgram) {
  struct Case {
    const char* what;
    bool installed, inSource;  // which folders hold the data
    const char* cwd;           // relative to the scratch folder
    const char* programDir;    // "bin", "build" or "" (the system did not say)
    std::string expected;      // "installed", "source", or a literal BaseDir
  };
  const Case cases[] = {
      {"installed game run in a source folder", true, true, "source", "bin", "installed"},
      {"installed game run anywhere", true, false, "elsewhere", "bin", "installed"},
      {"build run in the source folder", false, true, "source", "build", "Game/"},
      {"build run from elsewhere", false, true, "elsewhere", "build", "source"},
      {"no data anywhere", false, false, "elsewhere", "bin", "Game/"},
      {"program folder unknown", true, true, "source", "", "Game/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(installedData / "Local.txt");
    fs::remove(sourceGame / "Local.txt");
    if (c.installed) MarkData(installedData);
    if (c.inSource) MarkData(sourceGame);
    fs::current_path(root / c.cwd);
    std::string program = std::string(c.programDir) == "bin"     ? Dir(installedBin)
                          : std::string(c.programDir) == "build" ? Dir(buildDir)
                                                                 : "";
    std::string expected = c.expected == "installed" ? Dir(installedData)
                           : c.expected == "source"  ? Dir(sourceGame)
                                                     : c.expected;
    EXPECT_EQ(FindBaseDir(program), expected);
  }
}

// A folder of that name without the game's files in it is not the data folder.
TEST_F(DataFolders, AnEmptyInstalledFolderDoesNotHideTheSourceData) {
  MarkData(sourceGame);
  fs::current_path(root / "source");
  ASSERT_TRUE(fs::is_directory(installedData));
  EXPECT_EQ(FindBaseDir(Dir(installedBin)), "Game/");
}

}  // namespace
