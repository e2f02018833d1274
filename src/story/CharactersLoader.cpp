#include "story/CharactersLoader.h"

#include "story/Character.h"

TCharactersLoader::TCharactersLoader() { Init(-1, "CharactersLoader", 1); }

void TCharactersLoader::OnSetup() {
  // Each character loads its pictures when a dialog first shows it.
  CreateCharacters(false);
  LoadCharPositions();
}
