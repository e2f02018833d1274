#include "story/CharactersLoader.h"

#include "story/Character.h"

TCharactersLoader::TCharactersLoader() { Init(-1, "CharactersLoader", 1); }

void TCharactersLoader::OnSetup() {
  CreateCharacters();
  LoadCharPositions();
}
