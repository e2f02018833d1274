/*
 * Runs the plat file helpers against a fresh temporary folder for each test. The helpers covered
 * are encoding-aware text reading, case-insensitive path resolution, folder creation with a mode,
 * atomic writes, narrowest-form text encoding and sorted folder listings. SetUp makes the folder
 * with mkdtemp, and TearDown loosens its permissions and deletes it. Put writes fixture files
 * inside that folder and creates any parent folders first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/avalorn-files-XXXXXX";
    // mkdtemp overwrites the trailing XXXXXX in tmpl with the real name, so tmpl is only copied
    // into dir_ after it succeeds. A null result fails the assertion and stops the test.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overloads keep cleanup from throwing out of TearDown when a permission change
    // or removal fails.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    std::string p = dir_ + "/" + name;
    fs::create_directories(fs::path(p).parent_path());
    // Binary mode writes bytes such as CR LF and NUL unchanged. The temporary stream closes at the
    // end of the statement, so the file is complete before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string dir_;
};

TEST_F(FilesTest, ReadTextDecodesByteOrderMarks) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string utf8;
  };
  // The UTF-16 inputs are built with an explicit length of 6 because they contain NUL bytes that
  // would cut a C string short.
  const Case cases[] = {
      {"utf8 bom",
       "\xEF\xBB\xBF"
       "Zo\xC3\xAB",
       "Zo\xC3\xAB"},
      {"utf16 le", std::string("\xFF\xFEZ\0\xEB\0", 6), "Z\xC3\xAB"},
      {"utf16 be", std::string("\xFE\xFF\0Z\0\xEB", 6), "Z\xC3\xAB"},
      // A surrogate pair: U+1F3DB written as D83C DFDB.
      {"utf16 pair", std::string("\xFF\xFE\x3C\xD8\xDB\xDF", 6), "\xF0\x9F\x8F\x9B"},
      {"latin1", "Zo\xEB", "Zo\xC3\xAB"},
      {"plain ascii", "a = 1\r\n", "a = 1\r\n"},
      {"empty", "", ""},
  };
  // Every case rewrites the same t.txt, so each read sees only that case's bytes.
  for (const Case& c : cases) {
    std::string text;
    ASSERT_TRUE(plat::ReadText(Put("t.txt", c.bytes), &text)) << c.name;
    EXPECT_EQ(text, c.utf8) << c.name;
  }
}

// A read that fails, whether on a missing file or on a folder, must leave the output string
// untouched.
TEST_F(FilesTest, ReadTextFailsOnMissingFileAndFolder) {
  std::string text = "unchanged";
  EXPECT_FALSE(plat::ReadText(dir_ + "/nothing.txt", &text));
  EXPECT_FALSE(plat::ReadText(dir_, &text));
  EXPECT_EQ(text, "unchanged");
}

// Each path component is matched without regard to letter case, and backslashes count as
// separators. GetFileKind and FileExists resolve paths the same way.
TEST_F(FilesTest, ResolvePathFindsOtherSpellings) {
  Put("Game/Gfx/gui/Back.png", "x");
  const std::string want = dir_ + "/Game/Gfx/gui/Back.png";
  EXPECT_EQ(plat::ResolvePath(dir_ + "/Game/gfx/GUI/back.PNG"), want);
  EXPECT_EQ(plat::ResolvePath(dir_ + "\\Game\\GFX\\gui\\Back.png"), want);
  EXPECT_EQ(plat::GetFileKind(dir_ + "/game/gfx"), plat::FileKind::Dir);
  EXPECT_EQ(plat::GetFileKind(dir_ + "/GAME/GFX/GUI/BACK.PNG"), plat::FileKind::File);
  // Nothing matches: the path comes back as given.
  EXPECT_EQ(plat::ResolvePath(dir_ + "/Game/sfx/a.ogg"), dir_ + "/Game/sfx/a.ogg");
  EXPECT_FALSE(plat::FileExists(dir_ + "/Game/sfx/a.ogg"));
}

TEST_F(FilesTest, CreateDirMakesParentsWithTheMode) {
  ASSERT_TRUE(plat::CreateDir(dir_ + "/a/b/c", 0700));
  struct stat st;
  ASSERT_EQ(::stat((dir_ + "/a/b/c").c_str(), &st), 0);
  // Masking with 0777 drops the file-type bits from st_mode, so only the permission bits are
  // compared.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(plat::CreateDir(dir_ + "/a/b/c"));  // already there
  Put("file", "x");
  // A plain file already at the path makes CreateDir fail rather than succeed as for an existing
  // folder.
  EXPECT_FALSE(plat::CreateDir(dir_ + "/file"));
}

TEST_F(FilesTest, AtomicWriteReplacesTheFile) {
  std::string p = Put("Profiles.txt", "old");
  std::string error;
  ASSERT_TRUE(plat::WriteFileAtomic(p, "new contents", &error)) << error;
  std::string back;
  ASSERT_TRUE(plat::ReadBytes(p, &back));
  EXPECT_EQ(back, "new contents");
  // After a successful write, no sibling named with a .tmp suffix is left beside the target.
  EXPECT_FALSE(fs::exists(p + ".tmp"));
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFileAndSaysWhy) {
  // Root ignores permission bits, so the read-only folder would not make the write fail. Root gets
  // a missing parent folder instead.
  if (::geteuid() == 0) {
    // Root writes into read-only folders; a missing folder fails for everyone.
    std::string error;
    EXPECT_FALSE(plat::WriteFileAtomic(dir_ + "/missing/Settings.txt", "x", &error));
    EXPECT_NE(error.find("Settings.txt"), std::string::npos);
    return;
  }
  std::string p = Put("locked/Settings.txt", "old");
  // Read and execute only, so the existing file stays readable but no new entry can be created in
  // the folder.
  fs::permissions(dir_ + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(plat::WriteFileAtomic(p, "new", &error));
  EXPECT_NE(error.find("Settings.txt"), std::string::npos);
  std::string back;
  ASSERT_TRUE(plat::ReadBytes(p, &back));
  EXPECT_EQ(back, "old");
}

TEST_F(FilesTest, AtomicWriteOntoAFolderFailsAndLeavesNoTemporary) {
  fs::create_directories(dir_ + "/Data");
  std::string error;
  // Writing onto a folder must fail with a non-empty error, leave the folder in place and leave no
  // temporary behind.
  EXPECT_FALSE(plat::WriteFileAtomic(dir_ + "/Data", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir_ + "/Data"));
  EXPECT_FALSE(fs::exists(dir_ + "/Data.tmp"));
}

// The ASCII case comes back as the same bytes and the latin1 case as one byte per character. The
// other cases come back as little-endian UTF-16 with a byte-order mark, including a surrogate
// pair. Each form must read back to the original UTF-8.
TEST_F(FilesTest, TextWriterPicksTheNarrowestFormAndReadsBack) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"ascii", "BOB", "BOB"},
      {"latin1", "Zo\xC3\xAB", "Zo\xEB"},
      {"greek", "\xCE\xA9", std::string("\xFF\xFE\xA9\x03", 4)},
      {"beyond the plane", "\xF0\x9F\x8F\x9B", std::string("\xFF\xFE\x3C\xD8\xDB\xDF", 6)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::EncodeText(c.utf8), c.bytes) << c.name;
    std::string p = dir_ + "/out.txt", back;
    ASSERT_TRUE(plat::WriteTextAtomic(p, c.utf8));
    ASSERT_TRUE(plat::ReadText(p, &back));
    EXPECT_EQ(back, c.utf8) << c.name;
  }
}

TEST_F(FilesTest, ListDirIsSortedWithoutDots) {
  Put("b.txt", "");
  Put("a.txt", "");
  Put("sub/c.txt", "");
  // ListDir returns bare names in sorted order without the dot entries, and subfolders are
  // included. A missing folder gives an empty list.
  EXPECT_EQ(plat::ListDir(dir_), (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
  EXPECT_TRUE(plat::ListDir(dir_ + "/none").empty());
}

}  // namespace
