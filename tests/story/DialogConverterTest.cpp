// The dialog converter: how writers' lines are read, what it compiles them into, and
// that the game reads its output back as the dialogs the source describes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "story/Dialog.h"
#include "story/DialogConverter.h"

namespace {

// Lines before the first section are skipped, and Nobody gives no CharacterId, so it gets 0.
const char* kSpeakers =
    "ignored before = any section\n"
    "[Leo]\nChar = Leo\nCharacterId = 1\n"
    "[Mira]\nChar=Mira\nCharacterId=2\n"
    "[Nobody]\nChar = Nobody\n";

// Line numbers matter: a speech's voice is named after its line.
const char* kSource =
    "-- A small script\n"                         // 1
    "ShowCondition = \"LEVELBEGIN 1 1\"\n"        // 2
    "ShowLeftChar = Leo\n"                        // 3
    "ShowRightChar = Mira\n"                      // 4
    "Leo# Hello there\n"                          // 5
    "Leo # a blank before the mark: no speech\n"  // 6
    "LEO# shouting\n"                             // 7
    "ShowLeftChar = Mira\n"                       // 8
    "Mira# \"Quoted  words\" stay\n"              // 9
    "\n"                                          // 10
    "ShowCondition = \"CHAPTERSTART 1\"\n"        // 11
    "ShowRightChar = Leo\n"                       // 12
    "Leo# Again.\n";                              // 13

TEST(DialogConverter, SpeakersFileGivesUpperCasedNamesAndIds) {
  // One entry per section, in file order, with names upper-cased.
  std::vector<TDialogCharId> ids = ReadDialogCharIds(kSpeakers);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0].Char, "LEO");
  EXPECT_EQ(ids[0].CharacterId, 1);
  EXPECT_EQ(ids[1].Char, "MIRA");  // "=" needs no blanks round it
  EXPECT_EQ(ids[1].CharacterId, 2);
  EXPECT_EQ(ids[2].CharacterId, 0);  // no id given
}

TEST(DialogConverter, LineSplitting) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
  } cases[] = {
      {"Leo# Hi you", {"Leo", "#", "", "Hi", "you"}},
      {"Leo # Hi", {"Leo", "", "#", "", "Hi"}},
      {"A = \"x  y\"", {"A", "", "=", "", "x  y"}},
      {"a  b", {"a", "", "b"}},
      {"", {}},
  };
  // A blank, a # or an = closes the token before it even when that token is empty. So Leo# Hi
  // gives an empty token after #, and Leo # gives one before it. Quotes keep their blanks and are
  // dropped.
  for (const Case& c : cases) EXPECT_EQ(SplitDialogSourceLine(c.line), c.tokens) << c.line;
}

TEST(DialogConverter, VoiceNamesArePaddedToThreeDigits) {
  // Numbers below 100 gain leading zeros up to three digits; longer numbers are kept whole.
  EXPECT_EQ(DialogVoiceName(7), "007.ogg");
  EXPECT_EQ(DialogVoiceName(42), "042.ogg");
  EXPECT_EQ(DialogVoiceName(123), "123.ogg");
  EXPECT_EQ(DialogVoiceName(1234), "1234.ogg");
}

TEST(DialogConverter, CompilesASmallSource) {
  TConvertedDialogs c = ConvertDialogSource(kSource, ReadDialogCharIds(kSpeakers), "in.txt");
  EXPECT_EQ(c.dialogs,
            "Dialog {\n"
            "\tid = 1\n"
            "\tShowCondition = \"LEVELBEGIN 1 1\"\n"
            "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 1 }\n"
            "\tPart { type = \"ShowChar\"; Side = \"right\"; Char = 2 }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 1; Sound = \"005.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"left\" }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"right\"; Text = 2; Sound = \"007.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"right\" }\n"
            "\tPart { type = \"HideChar\"; Side = \"left\" }\n"
            "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 2 }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 3; Sound = \"009.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"left\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
            "}\n"
            "Dialog {\n"
            "\tid = 2\n"
            "\tShowCondition = \"CHAPTERSTART 1\"\n"
            "\tPart { type = \"ShowChar\"; Side = \"right\"; Char = 1 }\n"
            "\tPart { type = \"ShowTalk\"; Side = \"right\"; Text = 4; Sound = \"013.ogg\"; }\n"
            "\tPart { type = \"WaitForClick\" }\n"
            "\tPart { type = \"HideTalk\"; Side = \"right\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
            "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
            "}\n");
  // One text line per speech, in order, so Text = n names the n-th line. The doubled blank inside
  // the quotes survives.
  EXPECT_EQ(c.texts, "Hello there\nshouting\nQuoted  words stay\nAgain.\n");
  // "LEO" is neither speaker as written (the case counts): it goes right, and is told.
  ASSERT_EQ(c.problems.size(), 1u);
  // rfind from position 0 checks that the message starts with the file name and line.
  EXPECT_EQ(c.problems[0].rfind("in.txt:7:", 0), 0u) << c.problems[0];
}

TEST(DialogConverter, UnknownSpeakersAndStrayLinesAreReported) {
  TConvertedDialogs c = ConvertDialogSource(
      "Leo# before any dialog\nShowCondition = \"MAPENTER\"\nShowLeftChar = Zed\n",
      ReadDialogCharIds(kSpeakers), "in.txt");
  ASSERT_EQ(c.problems.size(), 2u);
  EXPECT_NE(c.problems[0].find("in.txt:1:"), std::string::npos);
  EXPECT_NE(c.problems[1].find("in.txt:3:"), std::string::npos);
  EXPECT_NE(c.problems[1].find("Zed"), std::string::npos);
}

// What the converter writes is what the game reads: conditions, their numbers and the
// steps in order.
TEST(DialogConverter, TheGameReadsTheCompiledFile) {
  TConvertedDialogs c = ConvertDialogSource(kSource, ReadDialogCharIds(kSpeakers), "in.txt");
  // The compiled text is parsed as a block file, and each Dialog block is loaded into a TDialog.
  TBlockFileRef file = ParseBlockText(c.dialogs, "dialogs.dat");
  std::vector<TBlockFileRef> blocks = BlockChildren(file, "Dialog");
  ASSERT_EQ(blocks.size(), 2u);
  TDialog first, second;
  first.Load(blocks[0]);
  second.Load(blocks[1]);
  EXPECT_EQ(first.id, 1);
  EXPECT_TRUE(first.Matches(DIALOG_LEVELBEGIN, 1, 1));
  EXPECT_FALSE(first.Matches(DIALOG_LEVELBEGIN, 1, 2));
  // Fifteen parts: every Part line of the first dialog, including the two closing HideChar lines.
  EXPECT_EQ(first.Parts.size(), 15u);
  auto* talk = dynamic_cast<TDialogShowTalk*>(first.Parts[2].get());
  ASSERT_NE(talk, nullptr);
  // Side 0 is left, and the last part shows that 1 is right.
  EXPECT_EQ(talk->Side, 0);
  // The loaded sound URL contains sfx/Chats/ before the file name written by the converter.
  EXPECT_NE(talk->Talk.SoundUrl.find("sfx/Chats/005.ogg"), std::string::npos);
  EXPECT_NE(dynamic_cast<TDialogWaitForClick*>(first.Parts[3].get()), nullptr);
  auto* hide = dynamic_cast<TDialogHideChar*>(first.Parts.back().get());
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->Side, 1);  // "Right", capitalised, is still the right side
  // "CHAPTERSTART 1" is the first row of the queue, row 0.
  EXPECT_TRUE(second.Matches(DIALOG_CHAPTERSTART, 0));
}

}  // namespace
