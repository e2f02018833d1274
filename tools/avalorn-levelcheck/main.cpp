// avalorn-levelcheck: the static rules of level files.
//
//   avalorn-levelcheck [--game DIR]            every level of the campaign under DIR
//   avalorn-levelcheck [--game DIR] [--boss] FILE...   the files given
//
// DIR is the data folder (default "Game/"); its data/Match3Engine/ gives the kinds.
// Prints "file: problem" lines; exits 0 when clean, 1 with problems, 2 on bad usage.

#include <cstdio>
#include <string>
#include <vector>

#include "match3/M3LevelCheck.h"
#include "match3/M3Game.h"

int main(int argc, char** argv) {
  std::string gameDir = "Game/";
  bool forceBoss = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--game" && i + 1 < argc) {
      gameDir = argv[++i];
      if (!gameDir.empty() && gameDir.back() != '/') gameDir += '/';
    } else if (a == "--boss") {
      forceBoss = true;
    } else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "avalorn-levelcheck: unknown option %s\n", a.c_str());
      return 2;
    } else {
      files.push_back(a);
    }
  }
  std::vector<std::string> lines;
  int problems = 0;
  if (files.empty()) {
    problems = levelcheck::CheckCampaign(gameDir, &lines);
  } else {
    TM3Game game;
    game.BaseDir = gameDir;
    std::string error;
    if (!game.LoadDefinitions(gameDir + "data/Match3Engine/", &error)) {
      std::printf("%sdata/Match3Engine/: %s\n", gameDir.c_str(), error.c_str());
      return 1;
    }
    for (const std::string& f : files) {
      levelcheck::Options opt;
      opt.boss = forceBoss || levelcheck::IsBossLevelPath(f);
      for (const std::string& p : levelcheck::CheckLevel(game, f, opt)) {
        lines.push_back(f + ": " + p);
        ++problems;
      }
    }
  }
  for (const std::string& l : lines) std::printf("%s\n", l.c_str());
  std::printf("levelcheck: %d problem(s)\n", problems);
  return problems ? 1 : 0;
}
