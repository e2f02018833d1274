/*
 * Tests the block text format: the tokenizer, the parser that builds a tree of blocks and entries,
 * the typed getters and path lookup, and writing and reading files. ParseBlockText turns text into
 * a root whose SubFiles are the top-level blocks and entries, DumpBlockTree prints that tree for
 * comparison, and TDataMessageCapture collects the error lines reported. The writer tests build
 * trees with NewBlock and the Set functions, write them with WriteBlockFile and read them back
 * with ReadBlockFile.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "data/BlockFile.h"
#include "data/BlockParser.h"
#include "data/TextUtil.h"

namespace {

// Dumps each top-level child in turn; the root itself carries only the file name and is left out.
std::string Tree(const TBlockFileRef& root) {
  std::string out;
  for (const auto& c : root->SubFiles) out += DumpBlockTree(c);
  return out;
}

struct ParseCase {
  const char* name;
  std::string text;
  std::string tree;
  std::vector<std::string> messages = {};
};

class BlockParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BlockParse, TreeAndMessages) {
  const ParseCase& c = GetParam();
  TDataMessageCapture cap;
  TBlockFileRef root = ParseBlockText(c.text, "data/x.txt");
  EXPECT_EQ(root->name, "DATA/X.TXT");
  EXPECT_EQ(Tree(root), c.tree);
  EXPECT_EQ(cap.lines, c.messages);
}

// An entry ends at the first blank after a value, a line break before { becomes the block's name,
// a stray } ends the parse, an unterminated quote closes at the line end and nothing after it is
// kept, the last value is lost without a final line feed, and error columns count characters, not
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockParse,
    ::testing::Values(
        ParseCase{"CommaSeparatedValues", "x = 1, 2 ,3\n", "x = int \"1\", int \"2\", int \"3\"\n"},
        ParseCase{"SpacesEndTheEntry", "x = 1 2\ny = 3\n", "x = int \"1\"\ny = int \"3\"\n"},
        ParseCase{"QuotedDelimiters", "x = \"a,=b\"\n", "x = string \"a,=b\"\n"},
        ParseCase{"QuotedLoneDelimitersAreValues", "x = \"}\", \"=\", \",\"\ny = 1\n",
                  "x = string \"}\", string \"=\", string \",\"\ny = int \"1\"\n"},
        ParseCase{"CommaBeforeData",
                  "x = , 5\n",
                  "x =\n",
                  {"ERROR (Line 1 Char 5): Coma (',') before data entry!!"}},
        ParseCase{"SecondEquals",
                  "a = 1\nx = 5 = 6\n",
                  "a = int \"1\"\nx = int \"5\"\n",
                  {"ERROR (Line 2 Char 7): Character '=' found again in the same entry!"}},
        ParseCase{"ColumnsCountCharacters",
                  "\xC3\xA9t\xC3\xA9 = , 5\n",
                  "\xC3\xA9t\xC3\xA9 =\n",
                  {"ERROR (Line 1 Char 7): Coma (',') before data entry!!"}},
        ParseCase{"EmptyQuotesStillCount", "x = \"\", 5\n", "x = string \"\", int \"5\"\n"},
        ParseCase{"LastLineWithoutLineFeedIsLost", "x = 1\ny = 2", "x = int \"1\"\ny =\n"},
        ParseCase{"BlockOnOneLine", "Sound{\n\tid = 3\n\tUrl = \"a b.ogg\"\n}\n",
                  "SOUND {\n  id = int \"3\"\n  url = string \"a b.ogg\"\n}\n"},
        ParseCase{"BraceOnNextLineNamesBlockByLineBreak", "Sound\n{\n\tid = 3\n}\n",
                  "\\n {\n  id = int \"3\"\n}\n"},
        ParseCase{"StrayCloseEndsTheFile", "a = 1\n}\nb = 2\n", "a = int \"1\"\n"},
        ParseCase{"UnterminatedQuote", "x = \"abc, d = 4\ny = 5\nz = 6\n",
                  "x = string \"abc, d = 4\"\n"},
        ParseCase{"CarriageReturns", "x = abc\r\ny = \"q\"\r\nz = 1\r\n",
                  "x = string \"abc\\r\"\ny = string \"q\"\nz = int \"1\\r\"\n"},
        ParseCase{"FreeTextIsAComment", "this line is a comment\nx = 1; y = 2\n",
                  "x = int \"1\"\ny = int \"2\"\n"},
        ParseCase{"ValueTypes",
                  "v = -3.5, 1.2.3, -, 1-2, abc, TRUE, false, \" 7 \", \"\", \"23 109\"\n",
                  "v = float \"-3.5\", float \"1.2.3\", int \"-\", string \"1-2\", string \"abc\", "
                  "bool \"TRUE\", bool \"false\", int \" 7 \", string \"\", string \"23 109\"\n"},
        ParseCase{"NamesChangeCase", "Outer{\n\tInner{\n\t\tMusicOn = 1\n\t}\n}\n",
                  "OUTER {\n  INNER {\n    musicon = int \"1\"\n  }\n}\n"},
        ParseCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<ParseCase>& test) { return test.param.name; });

TEST(BlockTokens, PositionsAndTypes) {
  // Columns count from 1 and restart after each line feed; the type numbers are those the
  // tokenizer assigns.
  auto tokens = TokenCreator::CreateTokens("ab = \"x y\"\n{c}lost");
  std::vector<std::string> got;
  for (const auto& t : tokens) got.push_back(t.ToString());
  // The "{" after the line break makes the line break a block name; the text after the
  // last delimiter is never emitted.
  std::vector<std::string> want = {"<LINE 1 CHAR 1 TYPE = 1 > ab",  "<LINE 1 CHAR 4 TYPE = 6 > =",
                                   "<LINE 1 CHAR 6 TYPE = 7 > \"",  "<LINE 1 CHAR 7 TYPE = 0 > x y",
                                   "<LINE 1 CHAR 10 TYPE = 7 > \"", "<LINE 1 CHAR 11 TYPE = 2 > \n",
                                   "<LINE 2 CHAR 1 TYPE = 3 > {",   "<LINE 2 CHAR 2 TYPE = 0 > c",
                                   "<LINE 2 CHAR 3 TYPE = 4 > }"};
  EXPECT_EQ(got, want);
}

TEST(BlockGetters, DefaultsConversionsAndPaths) {
  TDataMessageCapture quiet;
  TBlockFileRef root = ParseBlockText(
      "n = $1F, %101, 12abc, abc, -$10, \"  +7\"\n"
      "f = 0.5, 1e3, x\n"
      "b = TRUE, false, 2, \" true \", yes\n"
      "A{\n\tB{\n\t\tC = deep\n\t}\n}\n"
      "A{\n\tB{\n\t\tC = second\n\t}\n}\n"
      ": = colon\n",
      "t");
  // $ reads hex and % binary, so $1F is 31, %101 is 5 and -$10 is -16; 12abc reads its leading
  // digits, abc gives 0, and a quoted value is trimmed first. An index past the last value gives
  // 0.
  const int ints[] = {31, 5, 12, 0, -16, 7};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(BlockInt(root, "N", i), ints[i]) << i;
  EXPECT_EQ(BlockInt(root, "n", 6), 0);
  EXPECT_FLOAT_EQ(BlockFloat(root, "f", 0), 0.5f);
  EXPECT_FLOAT_EQ(BlockFloat(root, "f", 1), 1000.0f);
  EXPECT_FLOAT_EQ(BlockFloat(root, "f", 2), 0.0f);
  // true in any case, with blanks trimmed, gives 1; a number is taken as it is; any other word,
  // yes included, gives 0.
  const int bools[] = {1, 0, 2, 1, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(BlockBool(root, "b", i), bools[i]) << i;

  EXPECT_EQ(BlockString(root, "A::B::C"), "deep");  // the first of two blocks A
  // Extra blanks and a stray colon in the path still find the same entry, and only the first of
  // the two A blocks is searched.
  EXPECT_EQ(BlockString(root, " a: :: b :: c "), "deep");
  EXPECT_EQ(BlockString(root, ":"), "colon");  // one character: used whole
  EXPECT_EQ(BlockString(root, "A::X::C"), "");
  EXPECT_EQ(BlockString(root, "n", -1), "");
  EXPECT_TRUE(BlockExists(root, "a::b"));
  EXPECT_FALSE(BlockExists(root, "a::x"));
  EXPECT_EQ(BlockPathNoNew(root, "a::x::c"), nullptr);

  // GetBlock gives an empty block for a missing name rather than null, and it is not attached to
  // root, so isBlock still finds nothing.
  TBlockFileRef missing = root->GetBlock("nothing");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetSize(), 0);
  EXPECT_EQ(root->isBlock("nothing"), nullptr);  // not attached

  // BlockChildren counts only blocks (the two A blocks), while BlockEntries with an empty path
  // counts the root's four entries n, f, b and :.
  EXPECT_EQ(BlockChildren(root, "a").size(), 2u);
  EXPECT_EQ(BlockChildren(root, "n").size(), 0u);  // an entry, not a block
  EXPECT_EQ(AllBlocks(root).size(), 2u);
  EXPECT_EQ(BlockEntries(root, "B").size(), 1u);
  EXPECT_EQ(BlockEntries(root, "").size(), 4u);
  EXPECT_FALSE(root->isIndex(0));
  // isIndex checks a value index against the entry's values: 5 is the sixth and last value of n,
  // and a negative index is rejected.
  EXPECT_TRUE(root->isBlock("n")->isIndex(5));
  EXPECT_FALSE(root->isBlock("n")->isIndex(-1));
}

TEST(BlockWriter, LayoutOfTheExample) {
  TBlockFileRef root = NewBlock("out.txt", nullptr);
  SetBlockFloat(root, "SoundVolume", 0.7f);
  TBlockFileRef sound = NewBlock("Sound", root);
  SetBlockInt(sound, "id", 3);
  SetBlockString(sound, "Url", "[BDIR]sfx/click.ogg");
  SetBlockFloat(root, "half", 0.5f);
  SetBlockBool(root, "flags", true, 0);
  // Setting index 2 fills the skipped index with an empty string, written quoted, and a final true
  // on SetBlockInt adds a new Repeat entry each time instead of overwriting.
  SetBlockBool(root, "flags", false, 2);  // value 1 stays an empty string
  NewEntry(root, "empty");                // no values: not written
  SetBlockInt(root, "Repeat", 1, 0, true);
  SetBlockInt(root, "Repeat", 2, 0, true);
  std::string text;
  for (const auto& c : root->SubFiles) text += c->ToString2("");
  // Floats are written with nine decimal places and strings quoted, and a block as its name
  // followed by its tab-indented entries between braces.
  EXPECT_EQ(text,
            "SoundVolume = 0.699999988\n"
            "Sound{\n\tid = 3\n\tUrl = \"[BDIR]sfx/click.ogg\"\n}\n"
            "half = 0.500000000\n"
            "flags = true, \"\", false\n"
            "Repeat = 1\nRepeat = 2\n");
}

TEST(BlockWriter, RoundTripThroughAFile) {
  TempDir dir;
  TDataMessageCapture quiet;
  std::string path = dir.File("Settings.txt");
  TBlockFileRef root = NewBlock(path, nullptr);
  SetBlockFloat(root, "SoundVolume", 0.7f);
  SetBlockInt(root, "FullScreen", 1);
  SetBlockString(root, "Name", "Ale\xC5\x9B");  // beyond Latin-1
  SetBlockString(root, "Quote", "say \"hi\"\nnow");
  SetBlockString(root, "Blank", "   ");
  SetBlockString(root, "Delims", "a{b}c=d,e;f\\g");
  SetBlockString(root, "Ids", "23 109 17");  // numbers with blanks between stay one text
  ASSERT_TRUE(WriteBlockFile(root));
  std::string bytes = ReadAllBytes(path);
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");

  TBlockFileRef back = ReadBlockFile(path);
  EXPECT_EQ(back->name, UpperCase(path));
  EXPECT_EQ(BlockString(back, "soundvolume"), "0.699999988");
  EXPECT_FLOAT_EQ(BlockFloat(back, "SoundVolume"), 0.7f);
  EXPECT_EQ(BlockInt(back, "fullscreen"), 1);
  EXPECT_EQ(BlockString(back, "name"), "Ale\xC5\x9B");
  EXPECT_EQ(BlockString(back, "quote"), BlockString(root, "Quote"));
  // The tree's own value and the read-back one are both say hinow, so the quotes and line break
  // are already dropped when the string is set.
  EXPECT_EQ(BlockString(back, "quote"), "say hinow");
  EXPECT_EQ(BlockString(back, "blank"), BlockString(root, "Blank"));
  EXPECT_EQ(BlockString(back, "delims"), "a{b}c=d,e;f\\g");
  quiet.lines.clear();

  // Written back, the tree goes to the file it came from, not to an upper-cased path.
  SetBlockInt(back, "FullScreen", 0);
  ASSERT_TRUE(WriteBlockFile(back));
  EXPECT_EQ(BlockInt(ReadBlockFile(path), "FullScreen"), 0);
  // Ids stays one string after a second write and read, not split at its blanks.
  EXPECT_EQ(BlockString(ReadBlockFile(path), "Ids"), "23 109 17");
  EXPECT_TRUE(quiet.lines.empty());
}

TEST(BlockWriter, Latin1TextStaysByteForByte) {
  TempDir dir;
  std::string path = dir.File("l1.txt");
  WriteBytes(path, "Name = \"caf\xE9\"\n");
  TBlockFileRef root = ReadBlockFile(path);
  // A file with no byte order mark that is not valid UTF-8 is read as Latin-1 into UTF-8 and
  // written back in Latin-1 with no mark; the entry name comes back lower-cased.
  EXPECT_EQ(BlockString(root, "name"), "caf\xC3\xA9");
  ASSERT_TRUE(WriteBlockFile(root));
  EXPECT_EQ(ReadAllBytes(path), "name = \"caf\xE9\"\n");
}

TEST(BlockWriter, FailureIsReportedAndNothingIsWritten) {
  TempDir dir;
  TDataMessageCapture cap;
  TBlockFileRef root = NewBlock(dir.File("missing-folder/x.txt"), nullptr);
  SetBlockInt(root, "a", 1);
  std::string why;
  // The parent folder does not exist, so the write fails, fills why and reports one message naming
  // the path.
  EXPECT_FALSE(WriteBlockFile(root, &why));
  EXPECT_FALSE(why.empty());
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_NE(cap.lines[0].find("missing-folder/x.txt"), std::string::npos);
}

TEST(BlockReader, MissingFileAndOtherEncodings) {
  TempDir dir;
  TDataMessageCapture cap;
  TBlockFileRef none = ReadBlockFile(dir.File("none.txt"));
  EXPECT_EQ(none->SubFiles.size(), 0u);
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_NE(cap.lines[0].find("none.txt"), std::string::npos);

  // The FF FE mark followed by two-byte little-endian characters is read as UTF-16.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("x = 5\n")) utf16 += std::string(1, c) + '\0';
  WriteBytes(dir.File("u16.txt"), utf16);
  EXPECT_EQ(BlockInt(ReadBlockFile(dir.File("u16.txt")), "x"), 5);
}

TEST(BlockReader, DeepNestingNeitherOverflowsNorLeaks) {
  std::string text;
  // A hundred thousand nested openings on one line must parse into a chain that deep; the depth is
  // counted by a loop rather than by recursion.
  for (int i = 0; i < 100000; ++i) text += "a{";
  text += "\n";
  TBlockFileRef root = ParseBlockText(text, "deep");
  EXPECT_EQ(root->SubFiles.size(), 1u);
  size_t depth = 0;
  for (TBlockFileRef n = root; !n->SubFiles.empty(); n = n->SubFiles[0]) ++depth;
  EXPECT_EQ(depth, 100000u);
}

}  // namespace
