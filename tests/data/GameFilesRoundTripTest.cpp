// The game's own data files survive being read and written: after one pass through
// the writer, reading and writing again changes nothing, and nothing the reader
// complains about.

#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "data/BlockFile.h"
#include "data/RCMFile.h"
#include "data/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Collects every regular .txt file below dir, sorted so results come in a stable order. A missing
// folder gives an empty list, and the error_code overloads keep iteration errors from throwing.
std::vector<std::string> TextFilesUnder(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Files under a levels folder or named for Match3Engine go through the RCM reader in the second
// test, and the block test skips them.
bool IsKeyPathFile(const std::string& p) {
  return p.find("/levels/") != std::string::npos || p.find("Match3Engine") != std::string::npos;
}

// Concatenates the written text of each top-level child, so the root adds nothing of its own.
std::string Written(const TBlockFileRef& root) {
  std::string s;
  for (const auto& c : root->SubFiles) s += c->ToString2("");
  return s;
}

TEST(GameFiles, BlockFilesReachAFixedPointAfterOneWrite) {
  std::string base = std::string(AVALORN_SOURCE_DIR) + "/Game";
  std::vector<std::string> files = TextFilesUnder(base);
  for (const auto& f : TextFilesUnder(std::string(AVALORN_FIXTURES) + "/data")) files.push_back(f);
  int checked = 0;
  for (const auto& path : files) {
    // Files under a txt folder are skipped here as well.
    if (IsKeyPathFile(path) || path.find("/txt/") != std::string::npos) continue;
    TDataMessageCapture cap;
    std::string once = Written(ReadBlockFile(path));
    // Reparses the first output under the same path. Equality means the written form is a fixed
    // point.
    std::string twice = Written(ParseBlockText(once, path));
    EXPECT_EQ(twice, once) << path;
    ++checked;
  }
  // Fails a run that found no files, so an absent source folder can't pass silently.
  EXPECT_GT(checked, 0);
}

TEST(GameFiles, KeyPathFilesReachAFixedPointAfterOneSave) {
  TempDir dir;
  std::string base = std::string(AVALORN_SOURCE_DIR) + "/Game";
  int checked = 0;
  for (const auto& path : TextFilesUnder(base)) {
    if (!IsKeyPathFile(path)) continue;
    TDataMessageCapture cap;  // save prints the text it writes
    auto first = OpenRCMFile(path);
    // The first save normalises the original. Saving that output again must give identical bytes.
    ASSERT_TRUE(first->save(dir.File("once.txt"))) << path;
    auto second = OpenRCMFile(dir.File("once.txt"));
    ASSERT_TRUE(second->save(dir.File("twice.txt"))) << path;
    EXPECT_EQ(ReadAllBytes(dir.File("twice.txt")), ReadAllBytes(dir.File("once.txt"))) << path;
    for (const auto& line : cap.lines)
      EXPECT_EQ(line.rfind("Napotkano", 0), std::string::npos) << line;
    // No captured line may start with the reader's problem prefix.
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
