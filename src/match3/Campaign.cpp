/*
 * Gives each stage's level count and builds the text file path of one level, e.g. stage 2, level 5
 * gives "data/levels/stage-2/Level-5.txt".
 */
#include "match3/Campaign.h"

int StageLevelCount(int stage) {
  static const int kCounts[kStageCount] = {14, 20, 21, 22, 23};
  return stage >= 1 && stage <= kStageCount ? kCounts[stage - 1] : 0;
}

std::string LevelPath(const std::string& gameDir, int stage, int level) {
  return gameDir + "data/levels/stage-" + std::to_string(stage) + "/Level-" +
         std::to_string(level) + ".txt";
}
