#include "play/MonsterLoader.h"

#include "play/Monster.h"

TMonsterLoader::TMonsterLoader() { Init(-1, "MonstersLoader", 1); }

void TMonsterLoader::OnSetup() {
  auto& list = MonsterList();
  if (list.empty()) {
    list.push_back(std::make_unique<TArchdevil>());
    list.push_back(std::make_unique<TCerber>());
    list.push_back(std::make_unique<TManticore>());
    list.push_back(std::make_unique<TPoseidon>());
    list.push_back(std::make_unique<TSimurgh>());
  }
  TMonster::LoadBarImages();
}
