#include "play/MonsterLoader.h"

TMonsterLoader::TMonsterLoader() { Init(-1, "MonstersLoader", 1); }
