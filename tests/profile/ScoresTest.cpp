// The high-score table: built from the profiles each time it is shown, best first, padded
// with the placeholder name up to six rows.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "profile/Scores.h"
#include "scene/Mouse.h"

namespace {

using Rows = std::vector<std::pair<std::string, int>>;

class ScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Install(nullptr, nullptr, &input, nullptr, &clock);
    ResetFrameTime();
    Delta = 1.0f;
    Mouse = TMouse();
    oldLang = LangDir;
    LangDir = "en";
    profiles = std::make_unique<TProfiles>();
    Profiles = profiles.get();
    scores = std::make_unique<TScores>();
    scores->Setup();
    // The placeholder name comes from the pop-up's own text, so the expected rows written as ""
    // below never hard-code the English wording.
    nobody = scores->GetTxt(3);
    ASSERT_FALSE(nobody.empty()) << "the placeholder name is line 3 of Scores.txt";
    Control::SetStartScreen(&host);
  }

  // The global Profiles pointer is cleared before the list it points to is freed, and Control is
  // reset while the scores pop-up still exists.
  void TearDown() override {
    Profiles = nullptr;
    Control::Reset();
    scores.reset();
    profiles.reset();
    LangDir = oldLang;
    Mouse = TMouse();
    plat::Uninstall();
  }

  // Profiles are built in memory only, in the order given, and no file is written; that order is
  // what ties must keep in the table.
  void AddProfiles(const Rows& rows) {
    for (const auto& [name, score] : rows) {
      auto p = std::make_unique<TProfile>();
      p->Name = name;
      p->Score = score;
      profiles->ProfilesList.push_back(std::move(p));
    }
  }

  // The table as shown, turned into name and score pairs so it compares directly with a
  // TableCase's rows.
  Rows Shown() const {
    Rows r;
    for (const TScoreRecord& s : scores->ScoresList) r.emplace_back(s.Name, s.Score);
    return r;
  }

  // One main-loop turn of about 16.67 ms on the virtual clock; the mouse is never moved.
  void Frame() {
    clock.Advance(1000.0 / 60);
    Control::Update();
    Control::Interface();
  }

  plat::ScriptedInput input;
  plat::VirtualClock clock{1000};
  std::string oldLang, nobody;
  TScreen host;
  std::unique_ptr<TProfiles> profiles;
  std::unique_ptr<TScores> scores;
};

struct TableCase {
  const char* name;
  Rows profiles;
  Rows expected;  // "" stands for the placeholder name
};

// Lets gtest name a failing case by its label instead of dumping the struct.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class ScoresTable : public ScoresTest, public ::testing::WithParamInterface<TableCase> {};

// Each "" in the expected rows is swapped for the placeholder before comparing, e.g. ThreeUnsorted
// gives BION 300, CLIO 20, ARIA 10, then three placeholders scored 0.
TEST_P(ScoresTable, BestFirstPaddedToSixRows) {
  AddProfiles(GetParam().profiles);
  scores->GoShow();
  Rows expected = GetParam().expected;
  for (auto& [name, score] : expected)
    if (name.empty()) name = nobody;
  EXPECT_EQ(Shown(), expected);
}

// The case labels become the test name suffixes, so they stay plain identifiers. SevenProfiles
// shows that seven profiles give seven rows, not six.
INSTANTIATE_TEST_SUITE_P(
    Lists, ScoresTable,
    ::testing::Values(
        TableCase{"NoProfile", {}, {{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}},
        TableCase{"ThreeUnsorted",
                  {{"ARIA", 10}, {"BION", 300}, {"CLIO", 20}},
                  {{"BION", 300}, {"CLIO", 20}, {"ARIA", 10}, {"", 0}, {"", 0}, {"", 0}}},
        // Equal scores keep the profiles' order, and a profile with nothing banked yet
        // still comes before the placeholders.
        TableCase{"TiesKeepTheirOrder",
                  {{"DION", 0}, {"EOS", 50}, {"FAUN", 50}, {"GAIA", 0}},
                  {{"EOS", 50}, {"FAUN", 50}, {"DION", 0}, {"GAIA", 0}, {"", 0}, {"", 0}}},
        TableCase{"SixProfiles",
                  {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}},
                  {{"F", 6}, {"E", 5}, {"D", 4}, {"C", 3}, {"B", 2}, {"A", 1}}},
        TableCase{"SevenProfiles",
                  {{"A", 7}, {"B", 0}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}, {"G", 9}},
                  {{"G", 9}, {"A", 7}, {"F", 6}, {"E", 5}, {"D", 4}, {"C", 3}, {"B", 0}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The second GoShow rebuilds the table: ARIA raised to 500 and BION dropped give ARIA first, then
// five placeholders, still six rows.
TEST_F(ScoresTest, EachShowingReadsTheScoresAgain) {
  AddProfiles({{"ARIA", 10}, {"BION", 20}});
  scores->GoShow();
  ASSERT_EQ(Shown()[0].first, "BION");
  profiles->ProfilesList[0]->Score = 500;  // a level banked meanwhile
  profiles->ProfilesList.pop_back();       // and a profile deleted
  scores->GoShow();
  Rows r = Shown();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0], std::make_pair(std::string("ARIA"), 500));
  EXPECT_EQ(r[1].first, nobody);
}

// The key goes in only once the pop-up has unlocked. After it, up to 120 frames, about two
// seconds, are given for the host's shown list to empty.
TEST_F(ScoresTest, EnterAndEscapeClose) {
  for (int key : {plat::KeyReturn, plat::KeyEscape}) {
    scores->GoShow();
    for (int i = 0; i < 120 && scores->isLocked; ++i) Frame();
    ASSERT_FALSE(scores->isLocked);
    // The key stays down for exactly one frame.
    input.PressKey(key);
    Frame();
    input.ReleaseKey(key);
    for (int i = 0; i < 120 && !host.ShowedPopUps.empty(); ++i) Frame();
    EXPECT_TRUE(host.ShowedPopUps.empty()) << "key " << key;
  }
}

}  // namespace
