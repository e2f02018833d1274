// The saved profile: its file, what a load corrects, the list, and the campaign's
// advance from level to level.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Paths.h"
#include "platform/Files.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary mode so the comparison with the golden file is byte for byte.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Creates the parent folders first, so a test can place a file anywhere under the user folder.
void WriteAll(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Each test gets its own user folder.
class ProfileFiles : public ::testing::Test {
 protected:
  // Each test's folder is named by process id and test name and emptied first, so leftovers from
  // an earlier run cannot be read.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("avalorn-profile-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "Profiles");
    oldUserDir = UserDir;
    UserDir = dir.string() + "/";
  }
  void TearDown() override {
    UserDir = oldUserDir;
    fs::remove_all(dir);
  }
  fs::path dir;
  std::string oldUserDir;
};

// AVALORN_FIXTURES is a macro naming the fixtures folder; the test copies this file into the user
// folder before loading.
const char* kGolden = AVALORN_FIXTURES "/profile/65-82-73-65-68-78-69.txt";

// A load reports no corrections and gives every field the fixture holds, and a save then writes
// the same bytes back.
TEST_F(ProfileFiles, GoldenFileIsReadAndWrittenBackUnchanged) {
  std::string golden = ReadAll(kGolden);
  WriteAll(dir / "Profiles" / "65-82-73-65-68-78-69.txt", golden);
  TProfile p;
  p.Name = "ARIADNE";
  ASSERT_TRUE(p.LoadData());
  EXPECT_TRUE(p.loadNotes.empty());
  EXPECT_EQ(p.CurrStageID, 2);
  EXPECT_EQ(p.CurrLevelId, 3);
  EXPECT_EQ(p.Cash, 1250);
  EXPECT_EQ(p.Score, 48210);
  EXPECT_EQ(p.Mode, 1);
  EXPECT_EQ(p.CurrBG, 4);
  EXPECT_EQ(p.HitPoints, 80);
  EXPECT_EQ(p.MaxHitPoints, 100);
  EXPECT_EQ(p.Tips, (std::vector<int>{3, 7, 12}));
  EXPECT_EQ(p.DialogsShowed, (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(p.CurrPowerUp[0], 12);
  EXPECT_EQ(p.CurrPowerUp[5], 30);
  EXPECT_EQ(p.CurrScreenName, "MapScreen");

  ASSERT_TRUE(p.Save());
  EXPECT_EQ(ReadAll(dir / "Profiles" / "65-82-73-65-68-78-69.txt"), golden);
}

// Each character becomes its UTF-16 code in decimal, joined by dashes: B is 66 and O is 79, so BOB
// is 66-79-66.
TEST_F(ProfileFiles, CodedNameIsTheUtf16CodesOfTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"BOB", "66-79-66"},
      {"ÉLÈNE", "201-76-200-78-69"},
      {"ΑΘΗΝΑ", "913-920-919-925-913"},
      {"../X", "46-46-47-88"},  // never a path: only digits and dashes reach the file name
  };
  for (const auto& [name, coded] : cases) {
    TProfile p;
    p.Name = name;
    EXPECT_EQ(p.GetCodedName(), coded) << name;
  }
}

// One Data block body and the fields expected after loading it; noted says whether the load
// recorded a correction.
struct LoadCase {
  const char* what;
  const char* data;  // the body of the Data block
  int stage, level, bg, hp, maxHp;
  const char* screen;
  bool noted;
};

// Out-of-range values are corrected and noted: backgrounds 15 and -1 fall back to 2 while 14
// stands, level 15 of stage 1 becomes 14, stage 9 becomes 5, and the screen Credits is cleared;
// missing keys take a new profile's values, with no note.
TEST_F(ProfileFiles, LoadKeepsValuesInsideTheGame) {
  const LoadCase cases[] = {
      {"missing keys take the new profile's values", "Name = \"X\"\n", 0, 0, 2, 100, 100, "",
       false},
      {"a fine game",
       "Stage = 3\nLevel = 21\nCurrBG = 14\nHitPoints = 5, 120\n"
       "CurrScreen = \"MainGame\"\n",
       3, 21, 14, 5, 120, "MainGame", false},
      {"the end marker", "Stage = 5\nLevel = 24\nCurrScreen = \"MapScreen\"\n", 5, 24, 2, 100, 100,
       "MapScreen", false},
      {"a background past the last", "Stage = 1\nLevel = 1\nCurrBG = 15\n", 1, 1, 2, 100, 100, "",
       true},
      {"a negative background", "Stage = 1\nLevel = 1\nCurrBG = -1\n", 1, 1, 2, 100, 100, "", true},
      {"a level past the stage", "Stage = 1\nLevel = 15\nCurrScreen = \"MainGame\"\n", 1, 14, 2,
       100, 100, "MainGame", true},
      {"a stage past the campaign", "Stage = 9\nLevel = 3\n", 5, 3, 2, 100, 100, "", true},
      {"a screen that cannot be resumed", "Stage = 2\nLevel = 2\nCurrScreen = \"Credits\"\n", 2, 2,
       2, 100, 100, "", true},
  };
  for (const auto& c : cases) {
    // Every case rewrites the same file, 88 being the coded name of X, and loads it into a fresh
    // profile.
    WriteAll(dir / "Profiles" / "88.txt", std::string("Data{\n") + c.data + "}\n");
    TProfile p;
    p.Name = "X";
    ASSERT_TRUE(p.LoadData()) << c.what;
    EXPECT_EQ(p.CurrStageID, c.stage) << c.what;
    EXPECT_EQ(p.CurrLevelId, c.level) << c.what;
    EXPECT_EQ(p.CurrBG, c.bg) << c.what;
    EXPECT_EQ(p.HitPoints, c.hp) << c.what;
    EXPECT_EQ(p.MaxHitPoints, c.maxHp) << c.what;
    EXPECT_EQ(p.CurrScreenName, c.screen) << c.what;
    EXPECT_EQ(!p.loadNotes.empty(), c.noted) << c.what;
  }
}

// ANN is listed but has no file, so only BOB loads, stays current, and one message naming ANN is
// left.
TEST_F(ProfileFiles, ListSkipsAProfileWhoseFileIsMissing) {
  WriteAll(dir / "Profiles" / "Profiles.txt",
           "CurrProfile = \"66-79-66\"\n"
           "Profile{\n\tName = \"ANN\"\n\tId = \"65-78-78\"\n}\n"
           "Profile{\n\tName = \"BOB\"\n\tId = \"66-79-66\"\n}\n");
  WriteAll(dir / "Profiles" / "66-79-66.txt", "Data{\n\tName = \"BOB\"\n\tMoney = 40\n}\n");
  TProfilesListData list;
  LoadProfilesList((dir / "Profiles" / "Profiles.txt").string(), &list);
  ASSERT_EQ(list.profiles.size(), 1u);
  EXPECT_EQ(list.profiles[0]->Name, "BOB");
  EXPECT_EQ(list.profiles[0]->Cash, 40);
  EXPECT_EQ(list.current, list.profiles[0].get());
  ASSERT_EQ(list.messages.size(), 1u);
  EXPECT_NE(list.messages[0].find("ANN"), std::string::npos) << list.messages[0];
  // Nothing was made up for the missing one.
  EXPECT_FALSE(fs::exists(dir / "Profiles" / "65-78-78.txt"));
}

// Saving the list with b as current and loading it back gives both profiles in order, with b
// current.
TEST_F(ProfileFiles, ListAndProfilesRoundTrip) {
  TProfile a, b;
  a.Name = "ANN";
  a.Cash = 12;
  b.Name = "BOB";
  b.Score = 900;
  std::string error;
  std::string listPath = (dir / "Profiles" / "Profiles.txt").string();
  ASSERT_TRUE(SaveProfilesList(listPath, {&a, &b}, &b, &error)) << error;
  TProfilesListData list;
  LoadProfilesList(listPath, &list);
  ASSERT_EQ(list.profiles.size(), 2u);
  EXPECT_EQ(list.profiles[0]->Cash, 12);
  EXPECT_EQ(list.profiles[1]->Score, 900);
  EXPECT_EQ(list.current, list.profiles[1].get());
}

// A save that cannot write returns false and leaves the old file as it was.
TEST_F(ProfileFiles, FailedSaveIsReportedAndKeepsTheOldFile) {
  TProfile p;
  p.Name = "BOB";
  p.Cash = 10;
  ASSERT_TRUE(p.Save());
  std::string before = ReadAll(dir / "Profiles" / "66-79-66.txt");
  // The folder cannot take the temporary file any more.
  fs::permissions(dir / "Profiles", fs::perms::owner_read | fs::perms::owner_exec);
  // When the folder is still writable despite its mode, a folder put where the profile file goes
  // makes the save fail instead.
  bool writable = ::access((dir / "Profiles").c_str(), W_OK) == 0;  // root ignores modes
  if (writable) {
    fs::permissions(dir / "Profiles", fs::perms::owner_all);
    fs::remove(dir / "Profiles" / "66-79-66.txt");
    fs::create_directories(dir / "Profiles" / "66-79-66.txt" / "in-the-way");
    before = "";
  }
  p.Cash = 99;
  EXPECT_FALSE(p.Save());
  fs::permissions(dir / "Profiles", fs::perms::owner_all);
  if (!writable)
    EXPECT_EQ(ReadAll(dir / "Profiles" / "66-79-66.txt"), before);
  else
    EXPECT_TRUE(fs::is_directory(dir / "Profiles" / "66-79-66.txt"));
}

struct AdvanceCase {
  int stage, level;
  int nextStage, nextLevel;
  bool ended;
};

// The cases give stage lengths of 14, 20, 21 and 22 levels, with 5-24 as the end marker after
// 5-23; AdvanceLevel returns true only on reaching it.
TEST(ProfileCampaign, AdvanceFollowsTheStageLengths) {
  const AdvanceCase cases[] = {
      {1, 1, 1, 2, false},  {1, 13, 1, 14, false}, {1, 14, 2, 1, false},  {2, 20, 3, 1, false},
      {3, 21, 4, 1, false}, {4, 22, 5, 1, false},  {5, 22, 5, 23, false}, {5, 23, 5, 24, true},
  };
  for (const auto& c : cases) {
    TProfile p;
    p.CurrStageID = c.stage;
    p.CurrLevelId = c.level;
    EXPECT_EQ(p.AdvanceLevel(), c.ended) << c.stage << "-" << c.level;
    EXPECT_EQ(p.CurrStageID, c.nextStage) << c.stage << "-" << c.level;
    EXPECT_EQ(p.CurrLevelId, c.nextLevel) << c.stage << "-" << c.level;
  }
}

// Continuing from the summary of 5-23 reaches the end marker and stays there.
TEST(ProfileCampaign, EndOfTheCampaignStaysAtTheEndMarker) {
  TProfile p;
  p.CurrStageID = 5;
  p.CurrLevelId = 23;
  p.FLOW_ContinueFromSummary();
  EXPECT_TRUE(p.isAtEnd());
  EXPECT_EQ(p.CurrStageID, 5);
  EXPECT_EQ(p.CurrLevelId, 24);
  // CountLevelId gives 20 for each earlier stage plus the level: 4 × 20 + 24 = 104.
  EXPECT_EQ(p.CountLevelId(), 104);
}

TEST(ProfileCampaign, CountLevelIdCountsTwentyPerStage) {
  TProfile p;
  p.CurrStageID = 2;
  p.CurrLevelId = 1;
  // 20 × (2 − 1) + 1 = 21.
  EXPECT_EQ(p.CountLevelId(), 21);
}

TEST(ProfileCampaign, WonLevelIsBankedAndAdvancedOnce) {
  TProfile p;
  p.CurrStageID = 1;
  p.CurrLevelId = 14;
  p.Cash = 100;
  p.Score = 1000;
  // Banking adds 7 gold and 500 points and advances 1-14 to 2-1 in one call.
  p.BankWonLevel(500, 7);
  EXPECT_EQ(p.Cash, 107);
  EXPECT_EQ(p.Score, 1500);
  EXPECT_EQ(p.CurrStageID, 2);
  EXPECT_EQ(p.CurrLevelId, 1);
  p.FLOW_ContinueFromSummary();  // the summary closes: no second step
  EXPECT_EQ(p.CurrStageID, 2);
  EXPECT_EQ(p.CurrLevelId, 1);
  EXPECT_EQ(p.Cash, 107);
}

TEST(ProfileCampaign, NewGameStartsAtTheFirstLevelAndKeepsPowerUps) {
  TProfile p;
  p.CurrStageID = 3;
  p.CurrLevelId = 4;
  p.Cash = 50;
  p.Score = 70;
  p.CurrBG = 9;
  p.CurrPowerUp[2] = 8;
  p.HitPoints = 40;
  // A new game resets stage, level, gold, score and background, keeps power-ups and hit points,
  // and leaves nothing to continue.
  p.FLOW_StartNew();
  EXPECT_EQ(p.CurrStageID, 1);
  EXPECT_EQ(p.CurrLevelId, 1);
  EXPECT_EQ(p.Cash, 0);
  EXPECT_EQ(p.Score, 0);
  EXPECT_EQ(p.CurrBG, 2);
  EXPECT_FALSE(p.isAbleToContinue());
  EXPECT_EQ(p.CurrPowerUp[2], 8);
  EXPECT_EQ(p.HitPoints, 40);
}

}  // namespace
