#include "story/CharactersLoader.h"

TCharactersLoader::TCharactersLoader() { Init(-1, "CharactersLoader", 1); }
