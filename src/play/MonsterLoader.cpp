#include "play/MonsterLoader.h"

#include "play/Monster.h"

TMonsterLoader::TMonsterLoader() { Init(-1, "MonstersLoader", 1); }

void TMonsterLoader::OnSetup() {
  auto& list = MonsterList();
  if (list.empty()) {
    // Archdevil, Cerber, Manticore, Poseidon, Simurgh: ids 1 to 5.
    for (int id = 1; id <= 5; ++id) list.push_back(MakeMonster(id));
  }
  TMonster::LoadBarImages();
}
