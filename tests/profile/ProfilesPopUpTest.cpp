// The profiles pop-up and the name entry, driven as a player drives them: clicks through
// the scripted mouse, names typed as text events, Enter, Escape and Backspace as keys,
// one main-loop turn a frame over a plain screen. The profiles are saved into a user
// folder of the test's own and read back by a second list, as after a restart.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "profile/EnterName.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "profile/YesOrNo.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

namespace fs = std::filesystem;

namespace {

class ProfilesPopUp : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, nullptr, &clock);
    ResetFrameTime();
    GameClock = TGameClock{};
    Delta = 1.0f;
    Mouse = TMouse();
    oldLang = LangDir;
    LangDir = "en";
    oldUserDir = UserDir;
    dir = fs::temp_directory_path() /
          ("avalorn-profiles-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "Profiles");
    UserDir = dir.string() + "/";

    host.Init(1, "Host", 1);
    Control::SetStartScreen(&host);
    profiles = std::make_unique<TProfiles>();
    enterName = std::make_unique<TEnterName>();
    yesOrNo = std::make_unique<TYesOrNo>();
    Profiles = profiles.get();
    EnterName = enterName.get();
    YesOrNo = yesOrNo.get();
    for (TPopUp* p : Control::PopUpList) p->Setup();
  }

  void TearDown() override {
    Profiles = nullptr;
    EnterName = nullptr;
    YesOrNo = nullptr;
    profiles.reset();
    CurrProfile = nullptr;
    Control::Reset();
    LangDir = oldLang;
    UserDir = oldUserDir;
    Mouse = TMouse();
    fs::remove_all(dir);
    plat::Uninstall();
  }

  enum Left { Up, Tap };

  // One turn of the main loop: the system step reads the mouse, the screen (its top
  // pop-up) updates, then takes its input.
  void Frame(float x = -100, float y = -100, Left left = Up) {
    clock.Advance(1000.0 / 60);
    input.Move(x, y);
    input.Release(plat::MouseLeft);
    if (left == Tap) {
      input.Press(plat::MouseLeft);
      input.Release(plat::MouseLeft);
    }
    Control::Update();
    Control::Interface();
  }

  TPopUp* Top() const { return host.ShowedPopUps.empty() ? nullptr : host.ShowedPopUps.back(); }
  bool Shown(const TPopUp* p) const {
    return std::find(host.ShowedPopUps.begin(), host.ShowedPopUps.end(), p) !=
           host.ShowedPopUps.end();
  }

  // Frames until the top pop-up has come to rest, or until every pop-up has gone.
  void Settle() {
    for (int i = 0; i < 200; ++i) {
      auto* top = dynamic_cast<TAvalornPopUp*>(Top());
      if (!top || (!top->isLocked && top->PopUpStatus == 2)) return;
      Frame();
    }
    FAIL() << "the pop-ups never came to rest";
  }

  void Show(TAvalornPopUp* p) {
    p->GoShow();
    Settle();
  }

  // A click on a widget's middle. Without its picture (not baked yet) it gets the size
  // of a typical button so that it can be aimed at.
  void Click(TUIObject* b) {
    ASSERT_NE(b, nullptr);
    if (b->w == 0) b->w = 100, b->h = 46;
    Frame(b->x + static_cast<float>(b->w) / 2, b->y + static_cast<float>(b->h) / 2, Tap);
    Settle();
  }

  void ClickRow(int k) {
    const float x = profiles->Panel->x + TProfiles::ListX + TProfiles::RowW / 2.0f;
    const float y = profiles->Panel->y + TProfiles::ListY + TProfiles::RowH * (k + 0.5f);
    Frame(x, y, Tap);
    Settle();
  }

  void Key(int key) {
    input.PressKey(key);
    Frame();
    input.ReleaseKey(key);
    Settle();
  }

  // The name entry over the profiles pop-up: New, a name typed, Enter.
  void NewProfile(const std::string& typed) {
    Click(profiles->ButtonNew);
    ASSERT_EQ(Top(), enterName.get());
    input.Type(typed);
    Frame();
    Key(plat::KeyReturn);
  }

  std::vector<std::string> Names(const TProfiles& list) const {
    std::vector<std::string> out;
    for (auto& p : list.ProfilesList) out.push_back(p->Name);
    return out;
  }

  // Profiles made and saved without the window, as a list from an earlier run.
  void MakeProfiles(const std::vector<std::string>& names) {
    for (const std::string& n : names) ASSERT_TRUE(profiles->AddNewProfile(n)) << n;
  }

  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string oldLang, oldUserDir;
  fs::path dir;
  TScreen host;
  std::unique_ptr<TProfiles> profiles;
  std::unique_ptr<TEnterName> enterName;
  std::unique_ptr<TYesOrNo> yesOrNo;
};

TEST_F(ProfilesPopUp, NewProfilesAreMadeThroughTheNameEntryAndChosenByAClick) {
  Show(profiles.get());
  NewProfile("ann");
  EXPECT_EQ(Top(), profiles.get()) << "the name entry slides away, the list stays";
  NewProfile("bob");
  ASSERT_EQ(Names(*profiles), (std::vector<std::string>{"ANN", "BOB"}));
  EXPECT_EQ(CurrProfile, profiles->ProfilesList[1].get()) << "a new profile becomes current";
  EXPECT_TRUE(fs::exists(dir / "Profiles" / "66-79-66.txt")) << "a new profile is saved";

  ClickRow(0);
  EXPECT_EQ(CurrProfile, profiles->ProfilesList[0].get());
  ClickRow(5);  // no profile on that row
  EXPECT_EQ(CurrProfile, profiles->ProfilesList[0].get());

  // Enter closes the list, as OK does; so does Escape.
  Key(plat::KeyReturn);
  EXPECT_FALSE(Shown(profiles.get()));
  Show(profiles.get());
  Key(plat::KeyEscape);
  EXPECT_FALSE(Shown(profiles.get()));
  EXPECT_EQ(profiles->ProfilesList.size(), 2u);
}

TEST_F(ProfilesPopUp, DeleteAsksFirstAndOnlyYesDeletes) {
  struct Answer {
    const char* label;
    bool byKey;
    bool yes;
  };
  const Answer answers[] = {{"No button", false, false},
                            {"Escape", true, false},
                            {"Yes button", false, true},
                            {"Enter", true, true}};
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.label);
    profiles->ProfilesList.clear();
    CurrProfile = nullptr;
    MakeProfiles({"ANN", "BOB", "CLIO"});
    profiles->SetCurrProfile(profiles->ProfilesList[1].get());
    Show(profiles.get());

    Click(profiles->ButtonDelete);
    ASSERT_EQ(Top(), yesOrNo.get()) << "the question comes first";
    EXPECT_EQ(yesOrNo->Text->Text, profiles->GetTxt(1));
    EXPECT_EQ(profiles->ProfilesList.size(), 3u) << "nothing is deleted before the answer";
    if (a.byKey)
      Key(a.yes ? plat::KeyReturn : plat::KeyEscape);
    else
      Click(a.yes ? yesOrNo->ButtonOk : yesOrNo->ButtonCancel);
    EXPECT_EQ(Top(), profiles.get()) << "the answer goes back to the list";

    if (!a.yes) {
      EXPECT_EQ(Names(*profiles), (std::vector<std::string>{"ANN", "BOB", "CLIO"}));
      EXPECT_EQ(CurrProfile->Name, "BOB");
    } else {
      EXPECT_EQ(Names(*profiles), (std::vector<std::string>{"ANN", "CLIO"}));
      EXPECT_EQ(CurrProfile, profiles->ProfilesList[0].get()) << "the first one left goes on";
      // The list on disk forgets the player; the player's own file stays.
      TProfile* kept = CurrProfile;
      {
        TProfiles restarted;
        restarted.LoadProfiles();
        EXPECT_EQ(Names(restarted), (std::vector<std::string>{"ANN", "CLIO"}));
      }
      CurrProfile = kept;
      EXPECT_TRUE(fs::exists(dir / "Profiles" / "66-79-66.txt"));
    }
    Key(plat::KeyEscape);
    ASSERT_FALSE(Shown(profiles.get()));
  }
}

TEST_F(ProfilesPopUp, NewIsDisabledAtSixAndDeleteWithOne) {
  const struct {
    int count;
    bool canAdd, canDelete;
  } cases[] = {{1, true, false}, {2, true, true}, {5, true, true}, {6, false, true}};
  const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    profiles->ProfilesList.clear();
    CurrProfile = nullptr;
    MakeProfiles(std::vector<std::string>(names.begin(), names.begin() + c.count));
    Show(profiles.get());
    EXPECT_EQ(profiles->ButtonNew->isEnabled != 0, c.canAdd);
    EXPECT_EQ(profiles->ButtonNewDisabled->isEnabled != 0, !c.canAdd) << "the grey New";
    EXPECT_EQ(profiles->ButtonDelete->isEnabled != 0, c.canDelete);
    EXPECT_EQ(profiles->ButtonDeleteDisabled->isEnabled != 0, !c.canDelete) << "the grey Delete";

    // A click where a disabled button lies does nothing.
    if (!c.canAdd) {
      Click(profiles->ButtonNewDisabled);
      EXPECT_EQ(Top(), profiles.get()) << "no name entry at six profiles";
      EXPECT_FALSE(profiles->AddNewProfile("SEVENTH"));
    }
    if (!c.canDelete) {
      Click(profiles->ButtonDeleteDisabled);
      EXPECT_EQ(Top(), profiles.get()) << "no question with one profile";
      profiles->DeleteCurrProfile();
    }
    EXPECT_EQ(profiles->ProfilesList.size(), static_cast<size_t>(c.count));
    Key(plat::KeyEscape);
  }
}

TEST_F(ProfilesPopUp, GreekNameTypedSurvivesARestart) {
  // The first start: no profile yet, so the name entry cannot be left without a name.
  Show(enterName.get());
  Key(plat::KeyEscape);
  ASSERT_EQ(Top(), enterName.get()) << "Escape must not leave the game without a player";
  input.Type("ελένη");
  Frame();
  EXPECT_EQ(enterName->Enter, "ΕΛΈΝΗ");
  Key(plat::KeyReturn);
  EXPECT_FALSE(Shown(enterName.get()));
  ASSERT_NE(CurrProfile, nullptr);
  EXPECT_EQ(CurrProfile->Name, "ΕΛΈΝΗ");
  CurrProfile->Score = 4321;
  profiles->AddNewProfile("Ян");
  profiles->SetCurrProfile(profiles->ProfilesList[0].get());
  profiles->Save();
  // The file keeps the name of the UTF-16 codes of its upper-cased letters.
  EXPECT_TRUE(fs::exists(dir / "Profiles" / "917-923-904-925-919.txt"));

  CurrProfile = nullptr;
  TProfiles restarted;
  restarted.LoadProfiles();
  ASSERT_EQ(Names(restarted), (std::vector<std::string>{"ΕΛΈΝΗ", "ЯН"}));
  EXPECT_EQ(CurrProfile, restarted.ProfilesList[0].get());
  EXPECT_EQ(CurrProfile->Score, 4321);
  // Typed again in small letters, it is the same player.
  EXPECT_TRUE(restarted.AddNewProfile("ελένη"));
  EXPECT_EQ(restarted.ProfilesList.size(), 2u);
}

struct NameCase {
  const char* label;
  // Per frame: the text typed, then the number of Backspace presses.
  std::vector<std::pair<std::string, int>> frames;
  std::string shown;  // the name in the field
  std::string added;  // the profile Enter then makes
};

TEST_F(ProfilesPopUp, NameRules) {
  const std::string greek14 = "αβγδεζηθικλμνξ";
  const NameCase cases[] = {
      {"thirteen letters and no more", {{"abcdefghijklmn", 0}}, "ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
      {"counted in letters, not bytes", {{greek14, 0}}, "ΑΒΓΔΕΖΗΘΙΚΛΜΝ", "ΑΒΓΔΕΖΗΘΙΚΛΜΝ"},
      {"a 14th letter after a backspace fits",
       {{greek14, 1}, {"ω", 0}},
       "ΑΒΓΔΕΖΗΘΙΚΛΜΩ",
       "ΑΒΓΔΕΖΗΘΙΚΛΜΩ"},
      {"backspace on an empty name", {{"", 3}, {"a", 0}}, "A", "A"},
      {"backspace takes a whole letter", {{"ab", 1}, {"", 0}, {"ωψ", 1}}, "AΩ", "AΩ"},
      {"control characters are refused", {{"a\tb\x01\x7f\xc2\x85\r\nc", 0}}, "ABC", "ABC"},
      {"invisible marks are refused",
       {{"a\xc2\xa0\xe2\x80\x8b\xef\xbb\xbf"
         "b",
         0}},
       "AB",
       "AB"},
      {"punctuation is refused", {{"a-b.c!d\"e", 0}}, "ABCDE", "ABCDE"},
      {"digits, blank and underscore", {{"jo_2 x", 0}}, "JO_2 X", "JO_2 X"},
      {"letters of any script", {{"zoë ħ ж", 0}}, "ZOË Ħ Ж", "ZOË Ħ Ж"},
      {"trimmed", {{"  ann  ", 0}}, "  ANN  ", "ANN"},
      {"empty gets the default", {{"", 0}}, "", "PLAYER"},
      {"blanks only get the default", {{"   ", 0}}, "   ", "PLAYER"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.label);
    profiles->ProfilesList.clear();
    CurrProfile = nullptr;
    Show(enterName.get());
    for (const auto& [typed, backspaces] : c.frames) {
      input.Type(typed);
      Frame();
      for (int i = 0; i < backspaces; ++i) {
        input.PressKey(plat::KeyBackspace);
        input.ReleaseKey(plat::KeyBackspace);
        Frame();
      }
    }
    EXPECT_EQ(enterName->Enter, c.shown);
    Key(plat::KeyReturn);
    ASSERT_FALSE(Shown(enterName.get()));
    ASSERT_EQ(Names(*profiles), std::vector<std::string>{c.added});
    EXPECT_EQ(CurrProfile, profiles->ProfilesList[0].get());
  }
}

TEST_F(ProfilesPopUp, AnExistingNameIsChosenNotAddedAgain) {
  MakeProfiles({"ANN", "BOB"});
  ASSERT_EQ(CurrProfile->Name, "BOB");
  Show(profiles.get());
  NewProfile(" Ann");
  EXPECT_EQ(Names(*profiles), (std::vector<std::string>{"ANN", "BOB"}));
  EXPECT_EQ(CurrProfile, profiles->ProfilesList[0].get());
  // A name kept by an earlier build with a small accented letter is still the same name.
  profiles->ProfilesList[1]->Name = "ΕΛέΝΗ";
  EXPECT_TRUE(profiles->AddNewProfile("ελένη"));
  EXPECT_EQ(profiles->ProfilesList.size(), 2u);
  EXPECT_EQ(CurrProfile, profiles->ProfilesList[1].get());
}

TEST_F(ProfilesPopUp, WithoutACurrentProfileTheFirstListedGoesOn) {
  MakeProfiles({"ANN", "BOB"});
  // The list names a current profile whose file has gone.
  TBlockFileRef list = ReadBlockFile(TProfiles::ListPath());
  SetBlockString(list, "CurrProfile", "67-76-73-79", 0, 0);
  ASSERT_TRUE(WriteBlockFile(list));

  CurrProfile = nullptr;
  TProfiles restarted;
  restarted.LoadProfiles();
  ASSERT_EQ(restarted.ProfilesList.size(), 2u);
  EXPECT_EQ(CurrProfile, restarted.ProfilesList[0].get());

  // And with none at all, the check makes one with the default name.
  CurrProfile = nullptr;
  restarted.CheckCurrentProfile();
  EXPECT_EQ(CurrProfile, restarted.ProfilesList[0].get()) << "a listed profile goes first";
  TProfiles empty;
  CurrProfile = nullptr;
  empty.CheckCurrentProfile();
  ASSERT_NE(CurrProfile, nullptr);
  EXPECT_EQ(CurrProfile->Name, "PLAYER");
}

// The cheat that skips a level walks the stages by their real lengths (14, 20, 21, 22,
// 23) and ends the campaign after the last one.
TEST(ProfileCheat, NextLevelFollowsTheStageLengths) {
  TScreen map, outro, level;
  map.Init(6, "MapScreen", 1);
  outro.Init(9, "Outro", 1);
  level.Init(3, "MainGame", 1);
  const struct {
    int stage, level, nextStage, nextLevel;
    TScreen* to;
  } cases[] = {
      {1, 13, 1, 14, &map}, {1, 14, 2, 1, &map}, {2, 20, 3, 1, &map},  {3, 20, 3, 21, &map},
      {3, 21, 4, 1, &map},  {4, 22, 5, 1, &map}, {5, 22, 5, 23, &map}, {5, 23, 5, 24, &outro},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + "-" + std::to_string(c.level));
    Control::SetStartScreen(&level);
    TProfile p;
    p.CurrStageID = c.stage;
    p.CurrLevelId = c.level;
    p.FLOW_CHEAT_NextLevel();
    EXPECT_EQ(p.CurrStageID, c.nextStage);
    EXPECT_EQ(p.CurrLevelId, c.nextLevel);
    EXPECT_EQ(Control::CurrScreen, c.to);
  }
  Control::Reset();
}

}  // namespace
