// An installation whose board definitions are incomplete: the level screen names every
// bad file in one message when it sets up, and then refuses each level instead of
// playing it without the kinds that failed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Paths.h"
#include "match3/M3Game.h"
#include "platform/Platform.h"
#include "platform/null/NullBackends.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

// Keeps every message: pictures missing from the test's game folder have their own.
class MessageLog : public plat::NullWindow {
 public:
  std::vector<std::string> messages;
  void MessageBox(const std::string& title, const std::string& text) override {
    messages.push_back(text);
    NullWindow::MessageBox(title, text);
  }
  std::vector<std::string> Naming(const std::string& what) const {
    std::vector<std::string> out;
    for (const auto& m : messages)
      if (m.find(what) != std::string::npos) out.push_back(m);
    return out;
  }
};

class BoardDefinitionsGap : public ::testing::Test {
 protected:
  void SetUp() override {
    // A game folder with the shipped level 1-1 and the damaged definitions of the fixture
    // (chips.txt empty, obstacles.txt missing).
    dir = fs::temp_directory_path() / ("avalorn-defs-gap-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data/Match3Engine");
    fs::create_directories(dir / "data/levels/stage-1");
    fs::copy(fs::path(AVALORN_FIXTURES) / "match3/defs-gaps", dir / "data/Match3Engine");
    fs::copy_file(fs::path(AVALORN_SOURCE_DIR) / "Game/data/levels/stage-1/Level-1.txt",
                  dir / "data/levels/stage-1/Level-1.txt");
    oldBaseDir = BaseDir;
    BaseDir = dir.string() + "/";
    plat::Install(&window, nullptr, nullptr, nullptr, nullptr);
    game = std::make_unique<TMainGame>();
    MainGame = game.get();
    LinkProfileToPlay();  // as start-up does
    profile = std::make_unique<TProfile>();
    profile->CurrStageID = 1;
    profile->CurrLevelId = 1;
    CurrProfile = profile.get();
  }
  void TearDown() override {
    CurrProfile = nullptr;
    profile.reset();
    MainGame = nullptr;
    game.reset();
    ClearFlyObjects();
    ClearCaptions();
    Control::Reset();
    plat::Uninstall();
    BaseDir = oldBaseDir;
    fs::remove_all(dir);
  }
  fs::path dir;
  std::string oldBaseDir;
  MessageLog window;
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TProfile> profile;
};

TEST_F(BoardDefinitionsGap, AreNamedOnceAndEveryLevelIsRefused) {
  game->SetupM3Game();
  auto named = window.Naming("Match3Engine/");
  ASSERT_EQ(named.size(), 1u) << "one message for all the files";
  EXPECT_NE(named[0].find("chips.txt\": the file is empty"), std::string::npos) << named[0];
  EXPECT_NE(named[0].find("obstacles.txt\": the file is missing"), std::string::npos) << named[0];

  window.messages.clear();
  EXPECT_FALSE(profile->LoadCurrLevel());
  named = window.Naming("obstacles.txt");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_NE(named[0].find("1-1"), std::string::npos) << named[0];
  EXPECT_EQ(game->Level, nullptr);
  EXPECT_EQ(game->Game->LiveChipCount(), 0);
  game->OnPrepare();
  EXPECT_FALSE(game->isLevelPlayable());
  EXPECT_NE(game->State, TMainGame::BEGIN) << "no opening for a refused level";
}

}  // namespace
