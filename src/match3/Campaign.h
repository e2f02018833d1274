#pragma once
// The campaign's shape: five stages, the last level of each a monster fight. The game,
// the level checker and the tools all walk it through these.

#include <string>

constexpr int kStageCount = 5;
// 14, 20, 21, 22, 23 levels; 0 outside 1..5.
int StageLevelCount(int stage);
// gameDir + "data/levels/stage-S/Level-L.txt".
std::string LevelPath(const std::string& gameDir, int stage, int level);
