/*
 * Tests the RCM text reader and writer through TRCMFile. LoadFromText or OpenRCMFile builds a tree
 * of groups (_grupa, _listaGrup), and each group holds entries (_listaWpisow) with a _type and
 * comma-separated _value pieces. Getters and setters reach these by paths joined with "::", and
 * the path match ignores case. Anything absent reads as an empty string or 0. Problems come out as
 * message lines that TDataMessageCapture collects, and saved files are read back to check that
 * their values survive.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestFiles.h"
#include "data/RCMFile.h"
#include "data/TextUtil.h"

namespace {

// Parses the text into a fresh TRCMFile without touching the disk.
std::unique_ptr<TRCMFile> FromText(const std::string& text) {
  auto f = std::make_unique<TRCMFile>();
  f->LoadFromText(text);
  return f;
}

// A nested group with a two-number entry, a two-string entry and a decimal, reached as
// level::data::<entry>.
const char* kLevel =
    "level {\n"
    "\tdata {\n"
    "\t\tsize = 8, 9\n"
    "\t\tname = \"Delphi\", \"b\"\n"
    "\t\tspeed = 2.5\n"
    "\t}\n"
    "}\n";

TEST(RCMFile, GettersFollowPathsIgnoringCase) {
  TDataMessageCapture quiet;
  auto f = FromText(kLevel);
  EXPECT_FLOAT_EQ(f->getFloat("level::data::size", 0), 8.0f);
  // Index 1 picks the second comma-separated piece, and every path segment matches regardless of
  // case.
  EXPECT_FLOAT_EQ(f->getFloat("LEVEL::Data::SIZE", 1), 9.0f);
  EXPECT_EQ(f->getString("level::data::size", 1), " 9");  // the raw piece
  EXPECT_EQ(f->getString("level::data::name", 0), "Delphi");
  EXPECT_EQ(f->getString("level::data::name", 1), "b");
  EXPECT_FLOAT_EQ(f->getFloat("level::data::speed", 0), 2.5f);
  // Missing group, entry or index: the defaults.
  EXPECT_EQ(f->getString("level::nothing::size", 0), "");
  EXPECT_EQ(f->getString("level::data::nothing", 0), "");
  // An index past the last piece, or a negative one, gives the default instead of failing.
  EXPECT_EQ(f->getString("level::data::size", 2), "");
  EXPECT_EQ(f->getString("level::data::size", -1), "");
  EXPECT_FLOAT_EQ(f->getFloat("level::data::size", 5), 0.0f);
  EXPECT_FLOAT_EQ(f->getFloat("x", 0), 0.0f);
  // None of these misses is reported as a problem.
  EXPECT_TRUE(quiet.lines.empty());
}

// One parameter row: an entry line, the _type the reader should give it (1 for the number rows, 0
// for the string rows) and the pieces it should keep.
struct EntryCase {
  const char* text;
  int type;
  std::vector<std::string> values;
};

class RCMEntryRead : public ::testing::TestWithParam<EntryCase> {};

TEST_P(RCMEntryRead, SplitsAndTypesValues) {
  const EntryCase& c = GetParam();
  // Wraps the entry in group g, so each case yields exactly one entry to inspect.
  auto f = FromText(std::string("g {\n") + c.text + "\n}\n");
  TRCMGroup* g = f->_grupa->getGroup("g");
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->_listaWpisow.size(), 1u);
  EXPECT_EQ(g->_listaWpisow[0]->_type, c.type);
  EXPECT_EQ(g->_listaWpisow[0]->_value, c.values);
}

// Number pieces keep the blank that precedes them, and quoted pieces keep only what lies inside
// the quotes. A value that can't be cut cleanly (a leading point, a plus sign, no blank after "=")
// keeps one empty piece. An empty or blank values part keeps none.
INSTANTIATE_TEST_SUITE_P(
    Cases, RCMEntryRead,
    ::testing::Values(
        EntryCase{"a = 1, 2", 1, {" 1", " 2"}}, EntryCase{"a = -3.5", 1, {" -3.5"}},
        EntryCase{"a = \"1 2 3\"", 0, {"1 2 3"}},            // digits in quotes: string
        EntryCase{"a = \"x, y\", \"z\"", 0, {"x, y", "z"}},  // comma inside quotes
        EntryCase{"a = .5", 0, {""}},                        // a leading point is a string
        EntryCase{"a = +5", 0, {""}},                        // too short to cut: ""
        EntryCase{"a = \"x\" = \"y\"", 0, {"x\""}},          // after a second "=": dropped
        EntryCase{"a =", 0, {}},                             // empty values part
        EntryCase{"a =    ", 0, {}},                         // blank values part
        EntryCase{"a = \"\xC3\xA9t\xC3\xA9\"", 0, {"\xC3\xA9t\xC3\xA9"}},  // cut by characters
        EntryCase{"a=\"x\"", 0, {""}}));                                   // no blank: short cut

TEST(RCMFile, LayoutQuirksOfTheReader) {
  // The name on the line before "{", stray text joining the next key, an entry after a
  // sub-group, and two groups of one name.
  auto f = FromText(
      "settings\n{\n"
      "\tmatchType = 3\n"
      "\tstray words\n"
      "x = 1\n"
      "\tsub {\n\t\tq = 1\n\t}\n"
      "\tafter = 7\n"
      "}\n"
      "dup {\n\tv = 1\n}\n"
      "dup {\n\tv = 2\n}\n");
  EXPECT_FLOAT_EQ(f->getFloat("Settings::matchType", 0), 3.0f);
  // The stray line has no "=", so its text joins the next line's key and makes "stray wordsx". A
  // plain x therefore doesn't exist.
  EXPECT_FLOAT_EQ(f->getFloat("settings::x", 0), 0.0f);
  EXPECT_FLOAT_EQ(f->getFloat("settings::stray wordsx", 0), 1.0f);
  EXPECT_FLOAT_EQ(f->getFloat("settings::sub::q", 0), 1.0f);
  // An entry after a closed sub-group still belongs to settings.
  EXPECT_FLOAT_EQ(f->getFloat("settings::after", 0), 7.0f);
  // Both groups named dup are kept, three top-level groups with settings, and lookup takes the
  // first one.
  EXPECT_FLOAT_EQ(f->getFloat("dup::v", 0), 1.0f);
  EXPECT_EQ(f->_grupa->_listaGrup.size(), 3u);
}

TEST(RCMFile, FinalBraceWithoutLineFeedAndUnlinedLastEntry) {
  auto a = FromText("g {\n\tv = 4\n}");
  auto b = FromText("g {\n\tv = 4\n}\n");
  EXPECT_FLOAT_EQ(a->getFloat("g::v", 0), 4.0f);
  // A missing final line feed after the last brace saves the same text as a present one.
  EXPECT_EQ(a->_grupa->save(""), b->_grupa->save(""));
  auto c = FromText("v = 4");  // no line feed: never read
  EXPECT_EQ(c->getString("v", 0), "");
  auto d = FromText("v = 4\n");  // entries may stand in the root
  EXPECT_FLOAT_EQ(d->getFloat("v", 0), 4.0f);
}

TEST(RCMFile, BraceCheckAndMissingFileMessages) {
  TDataMessageCapture cap;
  // Two opening braces and one closing brace: nothing is built, and a single message gives both
  // counts.
  auto f = FromText("a {\n\tb {\n\tv = 1\n}\n");
  EXPECT_EQ(f->_grupa->_listaGrup.size(), 0u);
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_EQ(cap.lines[0], "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 2 \"}\" - 1");

  cap.lines.clear();
  auto q = FromText("a {\n\tv = \"}\"\n}\n");  // a quoted brace is not counted
  EXPECT_TRUE(cap.lines.empty());

  cap.lines.clear();
  // A missing file is reported once. It still returns an object that answers with defaults and
  // keeps the requested path.
  auto m = OpenRCMFile("/nonexistent/avalorn/level.txt");
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_EQ(cap.lines[0],
            "Napotkano problem : Nie znaleziono pliku : /nonexistent/avalorn/level.txt");
  EXPECT_EQ(m->getString("a::b", 0), "");
  EXPECT_EQ(m->_path, "/nonexistent/avalorn/level.txt");
}

TEST(RCMFile, StrayClosingBraceEndsTheFile) {
  // The unmatched closing brace after group a ends reading, so group b is never built.
  auto g = FromText("a {\n\tv = 1\n}\n}\nb {\n\tv = 2\n}{\n");
  EXPECT_FLOAT_EQ(g->getFloat("a::v", 0), 1.0f);
  EXPECT_EQ(g->_grupa->getGroup("b"), nullptr);
}

TEST(RCMFile, DebugPrintShowsTheGroup) {
  TDataMessageCapture cap;
  auto f = FromText("g {\n\tv = 1, 2.5\n\tsub {\n\t}\n}\n");
  // The third argument makes the getter print the found entry's group. The empty sub-group prints
  // as an empty line between its braces.
  EXPECT_FLOAT_EQ(f->getFloat("g::v", 1, true), 2.5f);
  std::vector<std::string> want = {"g{", "\tv = 1, 2.5", "\tsub{", "", "\t}", "}"};
  EXPECT_EQ(cap.lines, want);
}

TEST(RCMFile, SettersAndWriterLayout) {
  TempDir dir;
  TRCMFile f;
  // Setting a path creates the missing group a and its entry b.
  f.setFloat("a::b", 2.0f, 0);
  std::string path = dir.File("out.txt");
  TDataMessageCapture cap;
  ASSERT_TRUE(f.save(path));
  // A whole number is written without a decimal point, and group bodies are indented by one tab.
  EXPECT_EQ(ReadAllBytes(path), "a {\n\tb = 2\n}\n");

  f.setFloat("a::c", 0.7f, 1);  // index 1: index 0 stays empty and is written as 0
  f.setString("a::s", "x", 0);
  f.setString("a::s", "y", 1);
  f.setFloat("a::s", 3.0f, 2);  // an existing entry keeps its type
  // Quotes, "=", braces and the line feed are dropped when written, so the entry reads back as
  // quote.
  f.setString("a::deep::t", "q\"u={o}te\n", 0);
  f.setString("top", "root entries are not written", 0);
  ASSERT_TRUE(f.save(path));
  // Floats are written with nine significant digits, so 0.7f appears as 0.699999988, and the
  // string-typed s turns 3 into "3.00000000". A sub-group is followed by an empty line.
  EXPECT_EQ(ReadAllBytes(path),
            "a {\n\tb = 2\n\tc = 0, 0.699999988\n\ts = \"x\", \"y\", \"3.00000000\"\n"
            "\tdeep {\n\t\tt = \"quote\"\n\t}\n\n}\n");

  auto back = OpenRCMFile(path);
  EXPECT_FLOAT_EQ(back->getFloat("a::c", 1), 0.7f);
  // The raw piece read back is the written text, with its leading blank.
  EXPECT_EQ(back->getString("a::c", 1), " 0.699999988");
  EXPECT_EQ(back->getString("a::deep::t", 0), "quote");
  EXPECT_EQ(back->getString("a::s", 2), "3.00000000");
}

TEST(RCMFile, WritesLatin1ByteForByteAndWiderTextAsUtf8) {
  TempDir dir;
  TDataMessageCapture quiet;
  TRCMFile f;
  f.setString("g::name", "caf\xC3\xA9", 0);  // é fits in one byte
  std::string path = dir.File("l1.txt");
  ASSERT_TRUE(f.save(path));
  // The character is stored as its single Latin-1 byte, and reading turns it back into the same
  // UTF-8.
  EXPECT_EQ(ReadAllBytes(path), "g {\n\tname = \"caf\xE9\"\n}\n");
  EXPECT_EQ(OpenRCMFile(path)->getString("g::name", 0), "caf\xC3\xA9");

  f.setString("g::name", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", 0);  // Greek
  ASSERT_TRUE(f.save(path));
  // Characters that don't fit one byte make the writer switch the whole file to UTF-8, and the
  // string reads back unchanged.
  EXPECT_EQ(ReadAllBytes(path).substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(OpenRCMFile(path)->getString("g::name", 0), "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1");
}

TEST(RCMFile, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  TDataMessageCapture quiet;
  TRCMFile nowhere;
  nowhere.setFloat("g::v", 1.0f, 0);
  std::string why;
  // Saving into a folder that doesn't exist fails and fills the reason string.
  EXPECT_FALSE(nowhere.save(dir.File("no-such-folder/level.txt"), false, &why));
  EXPECT_FALSE(why.empty());

  std::string sub = dir.File("ro");
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  std::string path = sub + "/level.txt";
  WriteBytes(path, "old {\n\tv = 1\n}\n");
  // Taking write permission from the folder makes the save fail.
  ASSERT_EQ(chmod(sub.c_str(), 0500), 0);
  TRCMFile f;
  f.setFloat("new::v", 2.0f, 0);
  std::string error;
  bool ok = f.save(path, false, &error);
  // Write access is restored before any check, so the TempDir destructor can still remove the
  // folder if the test stops or skips.
  chmod(sub.c_str(), 0700);
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  // The failed save left the old file's bytes untouched.
  EXPECT_EQ(ReadAllBytes(path), "old {\n\tv = 1\n}\n");
}

TEST(RCMFile, NumberValuesAreWrittenAsIntegersOnlyWhenBothReadingsAgree) {
  auto f = FromText("g {\n\tv = 3.000, 2.5, 1e2, -0, 12abc\n}\n");
  // 3.000 and -0 are written as 3 and 0, 12abc as 12, while 2.5 and 1e2 keep their written form.
  EXPECT_EQ(f->_grupa->getGroup("g")->_listaWpisow[0]->toTxt(), "v = 3, 2.5, 1e2, 0, 12");
  // The getter still reads 1e2 as 100 and 12abc as 12.
  EXPECT_FLOAT_EQ(f->getFloat("g::v", 2), 100.0f);
  EXPECT_FLOAT_EQ(f->getFloat("g::v", 4), 12.0f);
}

TEST(RCMFile, DeepNestingNeitherOverflowsNorLeaks) {
  // 200000 nested braces with no names or line feeds. Only a clean return with one top-level group
  // is required, so deep recursion or leaked groups would show up here as a crash.
  std::string text(200000, '{');
  text += std::string(200000, '}');
  auto f = FromText(text);
  EXPECT_EQ(f->_grupa->_listaGrup.size(), 1u);
}

}  // namespace
