#pragma once
// Static checks of a level file, made with the engine's own loader and move test: the
// rules a level must keep to be playable at all (every floor to clear can be fed and
// matched, a sane start board, a fitting board). The content linter runs them.

#include <string>
#include <vector>

class TM3Game;

namespace levelcheck {

// Where the level screen puts the board, and the room its panels leave it.
struct BoardArea {
  float centerX, centerY;
  float left, top, right, bottom;
};
BoardArea OrdinaryArea();
BoardArea BossArea();

struct Options {
  bool boss = false;  // a boss level: nothing needs clearing, the board sits higher
  std::string only;   // when set, only the rule of that name runs (no load warnings)
};

// One problem per entry, each a sentence naming the cell where there is one.
// game must have its definition files loaded. The rules run in the order of RuleNames.
std::vector<std::string> CheckLevel(TM3Game& game, const std::string& path, const Options& opt);
// "chip kinds", "board fits", "chips on cells", "creators", "cells to clear",
// "start board", "time limit".
std::vector<std::string> RuleNames();

// True when path names a stage's last level ("…/stage-S/Level-L.txt" with L the
// stage's level count).
bool IsBossLevelPath(const std::string& path);

// Loads the definitions from gameDir + "data/Match3Engine/" and checks every level of
// the campaign under gameDir + "data/levels/". Lines "file: problem" go to out; the
// result is the number of problems (a missing level file counts as one).
int CheckCampaign(const std::string& gameDir, std::vector<std::string>* out);

}  // namespace levelcheck
