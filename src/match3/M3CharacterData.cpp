/*
 * Reloads a kind's shared pictures and finds its animations by upper-cased name; the first match
 * wins.
 */
#include "match3/M3CharacterData.h"

int TM3CharacterData::LoadGFX() const {
  for (auto& i : gfx) {
    if (i) i->Reload();
  }
  return 0;
}

const TM3CharAnim* TM3CharacterData::FindAnim(const std::string& upperName) const {
  for (const TM3CharAnim& a : charAnims) {
    if (a.name == upperName) return &a;
  }
  return nullptr;
}
