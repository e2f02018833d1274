// The content linter run on a small data folder with one fault of each kind: every
// fault must be reported with its file and line, and the run must fail.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The linter is built beside the test binaries' folder (build/avalorn-lint next to
// build/tests/test_tools).
fs::path LinterPath() {
  // /proc/self/exe names the running test binary after symlinks are resolved, so this lookup needs
  // a Linux-style /proc.
  fs::path self = fs::read_symlink("/proc/self/exe");
  return self.parent_path().parent_path() / "avalorn-lint";
}

// exitCode stays -1 when popen fails or the linter ends without a normal exit, for example by a
// signal, so a test expecting 1 fails in those cases too.
struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunLinter(const std::string& root) {
  RunResult r;
  // Single quotes keep paths with spaces whole for the shell, and 2>&1 puts stderr into the
  // captured text, so a report is found whichever stream the linter writes it to.
  std::string cmd = "'" + LinterPath().string() + "' '" + root + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  // pclose waits for the child and returns its wait status, which WIFEXITED and WEXITSTATUS decode
  // into the exit code.
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// what appears only in the failure message; line is searched as the start of an output line, so
// text after it is allowed.
struct Expected {
  const char* what;
  const char* line;  // the exact report line, or its start
};

// One fault of each kind in tests/fixtures/lint/broken.
const Expected kBroken[] = {
    {"CR LF line ends", "Game/Local.txt:1: carriage return"},
    {"unquoted text value", "Game/sfx/Sounds.txt:5: text value 'click' is not in double quotes"},
    {"missing sound file",
     "Game/sfx/Sounds.txt:9: refers to a missing file: Game/sfx/there-is-no-such.ogg"},
    {"parse error with its line",
     "Game/sfx/Sounds.txt:10: ERROR (Line 10 Char 13): Character '=' found again"},
    {"no final line feed", "Game/sfx/Sounds.txt:14: no line feed at the end of the file"},
    {"boolean written as 1",
     "Game/data/GlobalVars.txt:3: 'AutoProfileCreate' is a yes/no value: write TRUE or FALSE"},
    {"unknown tunable", "Game/data/GlobalVars.txt:5: unknown tunable 'NoSuchTunable'"},
    {"tunable that is not a number",
     "Game/data/GlobalVars.txt:6: 'FightChipId' needs a number, not 'three'"},
    {"tunable without '='",
     "Game/data/GlobalVars.txt:7: 'PowerUp1CollectNeed' is not written as name = value"},
    {"atlas entry that does not exist",
     "Game/data/Match3Engine/chips.txt:9: atlas Game/gfx/Match3/Chips.png has no entry "
     "'NoSuchChip'"},
    {"missing atlas picture",
     "Game/data/Match3Engine/chips.txt:10: refers to a missing file: Game/gfx/Match3/Missing.png"},
    {"atlas record outside its picture",
     "Game/gfx/Match3/Chips.txt:7: atlas record 'Chip2' (4, 4, 8, 8) lies outside the 8x8 picture"},
    {"objects file picture",
     "Game/Local/en/Data/MainMenu/Objects.txt:3: refers to a missing file: "
     "Game/gfx/nowhere/logo.png"},
    {"map object picture (under gfx/Map/)",
     "Game/data/MapScreen/MapObjects.txt:18: refers to a missing file: "
     "Game/gfx/Map/NoSuchBuilding.png"},
    {"map object icon (a bare name)",
     "Game/data/MapScreen/MapObjects.txt:14: refers to a missing file: "
     "Game/gfx/gui/MapScreen/icons/NoSuchIcon.png"},
    {"fixed path of the code", "Game/gfx/font.ttf: missing: the game loads this file"},
    {"fixed path in the language folder",
     "Game/Local/en/appname.txt: missing: the game loads this file"},
    {"dialog speaker without a character",
     "Game/Local/en/txt/DialogsInput.txt:4: no character id for the speaker 'Cy'"},
    {"speaker id outside the characters",
     "Game/data/DialogChars.txt: speaker 'BO' has no character id from 1 to 13"},
    {"dialog on a map object no purchase changes",
     "Game/Local/en/txt/DialogsInput.txt:2: this dialog can never start: no purchase shows or "
     "hides map object 7"},
    {"dialog on a level the campaign lacks",
     "Game/Local/en/txt/DialogsInput.txt:6: this dialog can never start: the campaign has no "
     "level 3 in stage 9"},
    {"dialog on a moment nothing checks",
     "Game/Local/en/txt/DialogsInput.txt:9: this dialog can never start: nothing ever shows a "
     "dialog on 'LEVELFINISHED 1 1'"},
    {"speech without its voice",
     "Game/Local/en/txt/DialogsInput.txt:5: the voice Game/sfx/Chats/005.ogg is missing"},
    {"war story line past the end of its text file",
     "Game/data/WarStory-Marathon.txt:9: Line 7 is not a line of Game/Local/en/txt/WarStory.txt "
     "(it has 2)"},
    {"war story too short to end",
     "Game/data/WarStory-Marathon.txt:3: LifeTime 500: below 1000 ms the war story never ends"},
    {"story scene too short to end",
     "Game/data/IntroStoryData.txt:2: scene Intro1 has Time 500: below 1000 ms a scene never "
     "ends"},
    {"story scene without a time (a misspelt key)",
     "Game/data/IntroStoryData.txt:4: scene Intro2 has no Time"},
    {"story scene without narration", "Game/Local/en/txt/Intro.txt:2: scene 2 has no narration"},
    {"voice-over of a story scene",
     "Game/sfx/Story/Intro-3.ogg: missing: the game loads this file"},
    {"tip text past the end of its text file",
     "Game/data/Tutorial.txt:15: tip 2: Text 9 is not a line of the tutorial's text file (it "
     "has 1)"},
    {"tip condition without its numbers",
     "Game/data/Tutorial.txt:17: tip 2: 'LEVELSTAGE 1' needs 2 numbers"},
    {"unknown tip condition", "Game/data/Tutorial.txt:18: tip 2: unknown condition 'WHENEVER'"},
    {"unknown tip action", "Game/data/Tutorial.txt:22: tip 2: unknown action 'WAVE 3'"},
    {"tip that never fades in (it would block every later tip)",
     "Game/data/Tutorial.txt:25: tip 3: no \"SHOW\" action"},
    {"background picture that is not in its folder",
     "Game/gfx/Backgrounds/Background-2/Background.txt:5: refers to a missing picture: "
     "Game/gfx/Backgrounds/Background-2/NoSuchSea.png"},
    {"background object of an unknown kind",
     "Game/gfx/Backgrounds/Background-2/Background.txt:8: unknown background object 'KRAKEN'"},
    {"background cloud picture",
     "Game/gfx/Backgrounds/Background-2/Background.txt:11: refers to a missing picture: "
     "Game/gfx/Backgrounds/Background-2/no-cloud.png"},
};

// Every expected line is checked separately, so one run reports all the missing faults at once.
TEST(ContentLinter, ReportsEveryFaultOfTheBrokenFixtureWithFileAndLine) {
  // ASSERT stops the test at once when the linter was not built, and prints the path it looked
  // for.
  ASSERT_TRUE(fs::exists(LinterPath())) << LinterPath();
  // The fixture root comes from the AVALORN_FIXTURES macro given at build time.
  RunResult r = RunLinter(std::string(AVALORN_FIXTURES) + "/lint/broken");
  // An exit code of 1 means faults were found; the full output is printed to help when the code
  // differs.
  EXPECT_EQ(r.exitCode, 1) << r.output;
  // The leading "\n" lets the first output line match the same "\n"-prefixed search as every other
  // line. For example, output starting "Game/Local.txt:1: carriage return" becomes
  // "\nGame/Local.txt:1: ...", and the search finds it at position 0.
  const std::string lines = "\n" + r.output;
  for (const auto& e : kBroken) {
    // Because the search is anchored at a line start, a report that only contains the expected
    // text in the middle of a line does not count.
    EXPECT_NE(lines.find(std::string("\n") + e.line), std::string::npos)
        << e.what << ": expected a line starting with\n  " << e.line << "\nin:\n"
        << r.output;
  }
  // Correct entries of the same files stay quiet.
  EXPECT_EQ(r.output.find("click.ogg"), std::string::npos) << r.output;
  // These are plain substring searches over the whole output, so any report naming one of these
  // entries fails the test. The quotes match how the linter quotes tunable and atlas names.
  EXPECT_EQ(r.output.find("'isMusicContinued'"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("'POPUPSHOWSPEED'"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("'Chip1'"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Ruin.png"), std::string::npos) << r.output;
  // A "file:line:" prefix checks that one particular line of the file gets no report at all.
  EXPECT_EQ(r.output.find("DialogsInput.txt:12:"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("014.ogg"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("WarStory-Marathon.txt:5:"), std::string::npos) << r.output;
  // The trailing space keeps this search from matching a longer scene name or number, such as
  // "scene 30".
  EXPECT_EQ(r.output.find("scene Intro3 "), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("scene 3 "), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("tip 1:"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Background-2/sea.png"), std::string::npos) << r.output;
}

// Without a Game folder under the root, the linter must fail with a message saying so.
TEST(ContentLinter, FolderWithoutGameDataFails) {
  ASSERT_TRUE(fs::exists(LinterPath())) << LinterPath();
  // The folder has a fixed name and is never removed; create_directories does not fail when it
  // already exists, so later runs reuse it.
  fs::path empty = fs::temp_directory_path() / "avalorn-lint-empty";
  fs::create_directories(empty);
  RunResult r = RunLinter(empty.string());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  // Checked as a substring, so the message may appear anywhere in the output.
  EXPECT_NE(r.output.find("Game: no data folder here"), std::string::npos) << r.output;
}

}  // namespace
