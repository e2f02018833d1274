/*
 * Tests the settings file in the user folder and the tunables read from the base data folder.
 * SettingsFile points UserDir at a fresh scratch folder, resets Settings to its defaults and
 * captures data messages, so each test starts with the defaults and no file. TunablesFile
 * registers the tunable list and resets every value around each test; ParseIniText turns text into
 * sections and ApplyTunables copies matching keys into the globals.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/Paths.h"
#include "app/Settings.h"
#include "app/Tunables.h"
#include "data/TextUtil.h"

namespace {

// Makes a unique folder under the system temp folder with mkdtemp and removes it with everything
// in it on destruction; path is empty if mkdtemp fails.
class ScratchDir {
 public:
  ScratchDir() {
    std::string t = (std::filesystem::temp_directory_path() / "avalorn-app-XXXXXX").string();
    path = mkdtemp(t.data()) ? t : "";
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::string Slurp(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Spit(const std::string& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    oldUserDir = UserDir;
    ASSERT_TRUE(SetupUserDir(dir.path + "/user"));
    Settings::SetDefaults();
  }
  void TearDown() override {
    UserDir = oldUserDir;
    Settings::SetDefaults();
  }
  ScratchDir dir;
  std::string oldUserDir;
  TDataMessageCapture quiet;
};

TEST_F(SettingsFile, UserFolderIsPrivateWithItsSubFolders) {
  EXPECT_EQ(UserDir.back(), '/');
  for (const char* sub : {"", "Data", "Profiles"}) {
    struct stat st {};
    ASSERT_EQ(stat((UserDir + sub).c_str(), &st), 0) << sub;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Masking with 077 keeps only the group and other permission bits, which must all be zero for
    // the folder and its Data and Profiles sub-folders.
    EXPECT_EQ(st.st_mode & 077, 0u) << sub;
  }
}

TEST_F(SettingsFile, MissingFileIsWrittenWithTheDefaults) {
  Settings::Load();
  // Floats are written with nine decimal places, so 0.7f shows as 0.699999988 and reads back as
  // the same float.
  EXPECT_EQ(Slurp(Settings::Path()),
            "SoundVolume = 0.699999988\nMusicVolume = 0.699999988\nFullScreen = 1\n"
            "MusicOn = 1\nSoundOn = 1\nTutorialOn = 1\n");
  EXPECT_FLOAT_EQ(SoundVolume, 0.7f);
  EXPECT_EQ(FullScreen, 1);
}

TEST_F(SettingsFile, WrittenValuesReadBackExactly) {
  SoundVolume = 0.3f;
  MusicVolume = 0.0f;
  FullScreen = 0;
  MusicOn = 0;
  SoundOn = 1;
  TutorialOn = 0;
  ASSERT_TRUE(Settings::Save());
  Settings::SetDefaults();
  Settings::Load();
  EXPECT_FLOAT_EQ(SoundVolume, 0.3f);
  EXPECT_FLOAT_EQ(MusicVolume, 0.0f);
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(MusicOn, 0);
  EXPECT_EQ(SoundOn, 1);
  EXPECT_EQ(TutorialOn, 0);
}

TEST_F(SettingsFile, TruncationMissingKeysAndDamage) {
  // Integers are truncated (0.5 to 0, 1.9 to 1), keys absent from the file read as 0 instead of
  // keeping their defaults, and volumes are kept in 0 to 1, with nan taken as 0 and 7 as 1.
  Spit(Settings::Path(), "FullScreen = 0.5\nSoundOn = 1.9\nSoundVolume = nan\nMusicVolume = 7\n");
  Settings::Load();
  EXPECT_EQ(FullScreen, 0);  // truncated
  EXPECT_EQ(SoundOn, 1);
  EXPECT_EQ(MusicOn, 0);  // missing key
  EXPECT_EQ(TutorialOn, 0);
  EXPECT_FLOAT_EQ(SoundVolume, 0.0f);  // never a NaN volume
  EXPECT_FLOAT_EQ(MusicVolume, 1.0f);
}

TEST_F(SettingsFile, UnwritableFolderKeepsTheDefaultsInMemory) {
  // With a folder that does not exist, Load neither creates it nor changes the values in memory;
  // with an empty UserDir, Save fails and reports why.
  UserDir = dir.path + "/nowhere/";  // never made
  SoundVolume = 0.25f;
  Settings::Load();
  EXPECT_FLOAT_EQ(SoundVolume, 0.25f);
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/nowhere"));
  UserDir = "";
  Settings::Load();
  std::string why;
  EXPECT_FALSE(Settings::Save(&why));
  EXPECT_FLOAT_EQ(SoundVolume, 0.25f);
}

class TunablesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTunables();
    ResetTunables();
  }
  void TearDown() override { ResetTunables(); }
};

TEST_F(TunablesFile, RegistryInOrderUpperCased) {
  RegisterTunables();  // a second call adds nothing
  const auto& list = TRegVar::List();
  ASSERT_EQ(list.size(), 32u);
  EXPECT_EQ(list[0]->name, "AUTOPROFILECREATE");
  EXPECT_NE(dynamic_cast<TRegVarBool*>(list[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TRegVarFloat*>(list[1].get()), nullptr);
  EXPECT_EQ(list.back()->name, "DIALOGTEXTWIDTH");
}

TEST_F(TunablesFile, EdgeCasesOfTheFormat) {
  struct Case {
    std::string text;
    void (*check)();
  } cases[] = {
      {"[a]\nPOPUPSHOWSPEED = 0.05\n[b]\npopupshowspeed = 0.1\n",
       [] { EXPECT_FLOAT_EQ(POPUPSHOWSPEED, 0.1f); }},
      {"[x]\nAutoProfileCreate = 1\n", [] { EXPECT_EQ(AutoProfileCreate, 0); }},
      {"[x]\nAutoProfileCreate = true\nisMusicContinued = TRUE\n",
       [] {
         EXPECT_EQ(AutoProfileCreate, 1);
         EXPECT_EQ(isMusicContinued, 1);
       }},
      {"[x]\nFightChipId=3\r\n\tDialogTextWidth =\t500\r\n",
       [] {
         EXPECT_EQ(FightChipId, 3);
         EXPECT_EQ(DialogTextWidth, 500);
       }},
      // A value with a space shifts the pairing: "2" becomes a key, "FightChipId" a value.
      {"[x]\nDialogTextMoveX = 1 2\nFightChipId = 4\nDialogTextMoveY = 9\n",
       [] {
         EXPECT_EQ(DialogTextMoveX, 1);
         EXPECT_EQ(FightChipId, 1);
         EXPECT_EQ(DialogTextMoveY, 48);
       }},
      {"FightChipId = 7\n[x]\nUnknown = 5\nCerberHitPoints = 9\n",
       [] {
         EXPECT_EQ(FightChipId, 1);  // before the first section: ignored
         EXPECT_EQ(CerberHitPoints, 9);
       }},
      {"[x]\nDialogTextWidth =\n", [] { EXPECT_EQ(DialogTextWidth, 400); }},
  };
  // Each case starts from reset values, so a check sees only what its text changed; an empty value
  // leaves DialogTextWidth at 400.
  for (const auto& c : cases) {
    ResetTunables();
    ApplyTunables(ParseIniText(c.text));
    SCOPED_TRACE(c.text);
    c.check();
  }
}

TEST_F(TunablesFile, BlocksAndMissingFile) {
  // Parsed keys and values come out upper-cased (b = x writes as B = X) and lookups ignore case;
  // setting an existing key keeps its place, while a key added by a setter keeps its own spelling
  // and goes last.
  auto sections = ParseIniText("junk [Main]\nA = 1\nb = x\n[Other] c = 2.5");
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].name, "Main");
  EXPECT_EQ(sections[0].GetParam("a"), "1");
  EXPECT_EQ(sections[0].GetParam("B"), "X");
  EXPECT_EQ(sections[0].GetParam("none"), "");
  EXPECT_FLOAT_EQ(sections[1].GetParamFloat("C"), 2.5f);
  sections[0].SetParamInt("a", 5);
  sections[0].SetParamFloat("new", 0.5f);
  EXPECT_EQ(sections[0].ToString(), "[Main]\nA = 5\nB = X\nnew = 0.500000000\n");

  ScratchDir dir;
  std::string old = BaseDir;
  BaseDir = dir.path + "/";
  TDataMessageCapture cap;
  // With BaseDir at an empty folder, LoadTunables leaves the reset values and reports one message
  // naming GlobalVars.txt.
  LoadTunables();
  BaseDir = old;
  EXPECT_EQ(FightChipId, 1);
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_NE(cap.lines[0].find("GlobalVars.txt"), std::string::npos);
}

}  // namespace
