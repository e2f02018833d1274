#pragma once
// A level just won, as the summary finds it: the level screen with a level of 500
// points, 7 coins and 30 of its 100 seconds, and the profile "BOB" with 1000 points and
// 100 gold banked, saving into a user folder of its own. The tests of the level pop-ups
// start from it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Paths.h"
#include "match3/M3Level.h"
#include "play/MainGame.h"
#include "profile/Profile.h"

struct TWonLevel {
  std::filesystem::path dir;
  std::string oldUserDir;
  std::unique_ptr<TMainGame> game;
  std::unique_ptr<TM3Level> level;
  std::unique_ptr<TProfile> profile;

  // tag names the user folder; the running test's name is added to it.
  void Make(const std::string& tag, int stage, int levelId) {
    dir = std::filesystem::temp_directory_path() /
          ("avalorn-" + tag + "-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    oldUserDir = UserDir;
    UserDir = dir.string() + "/";
    game = std::make_unique<TMainGame>();
    MainGame = game.get();
    level = std::make_unique<TM3Level>();
    level->Score = 500;
    level->Cash = 7;
    level->Seconds = 30;
    level->MaxSeconds = 100;
    game->Level = level.get();
    profile = std::make_unique<TProfile>();
    profile->Name = "BOB";
    profile->CurrStageID = stage;
    profile->CurrLevelId = levelId;
    profile->Cash = 100;
    profile->Score = 1000;
    CurrProfile = profile.get();
  }

  void Free() {
    CurrProfile = nullptr;
    MainGame = nullptr;
    UserDir = oldUserDir;
    Control::Reset();
    std::filesystem::remove_all(dir);
  }
};
