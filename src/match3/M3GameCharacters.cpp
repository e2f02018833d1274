// The engine's side of the board characters: their kinds, the pass that moves them, the
// view that follows one, the encounter report and the kinds a level uses.
#include <algorithm>
#include <cmath>

#include "match3/M3Character.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"

TM3CharacterData* TM3Game::GetCharDataById(int id) const {
  for (const auto& k : charsList) {
    if (k->id == id) return k.get();
  }
  return nullptr;
}

int TM3Game::Init_Characters() {
  if (!level) return 0;
  for (auto& ch : level->characters) ch->_updateAnim();
  return 0;
}

int TM3Game::_updateCharacters() {
  // By index: the list does not change during the pass (nothing here deletes), and the
  // encounter is reported only once every character has moved, so a screen that
  // removes the met character does so between passes.
  for (size_t i = 0; i < level->characters.size(); ++i) level->characters[i]->update();
  if (M3EVENT_EnemyEncounter) Scr().EnemyEncounter(M3EVENT_EnemyEncounter);
  return 0;
}

int TM3Game::_updateLocked() {
  if (!lockedChar || !level) return 0;
  level->CenterAtPosition(lockedChar->CountAtLevelPosX(), lockedChar->CountAtLevelPosY());
  return 0;
}

int TM3Game::CenterLockAtCharacter(TM3Character* ch) {
  lockedChar = ch;
  _updateLocked();
  Init_Characters();
  return 0;
}

int TM3Game::EVENT_EnemyEncounter(TM3Character* ch) {
  M3EVENT_EnemyEncounter = ch;
  return 0;
}

void TM3Game::ForgetCharacter(const TM3Character* ch) {
  if (lockedChar == ch) lockedChar = nullptr;
  if (M3EVENT_EnemyEncounter == ch) M3EVENT_EnemyEncounter = nullptr;
}

bool TM3Game::isTileWithCharacter(int row, int col) const {
  const TM3Tile* t = GetTileRC(row, col);
  return t && t->character;
}

int TM3Game::_drawCharacters() {
  for (auto& ch : level->characters) ch->draw();
  return 0;
}

std::vector<TM3TileData*> TM3Game::GetAllUsedTilesFromLevel() const {
  std::vector<TM3TileData*> out;
  if (!level) return out;
  for (const TM3Tile& t : level->tile) {
    for (TM3TileData* k : t.td) {
      // Down the chain of what the kind turns into; the loader has cut any loop, and a
      // kind met before ends the walk anyway.
      for (; k && std::find(out.begin(), out.end(), k) == out.end(); k = k->younger) {
        out.push_back(k);
      }
    }
  }
  return out;
}

std::vector<TM3Obstacle*> TM3Game::GetAllUsedObstaclesFromLevel() const {
  std::vector<TM3Obstacle*> out;
  if (!level) return out;
  for (const TM3Tile& t : level->tile) {
    for (TM3Obstacle* o : t.obstacles) {
      for (; o && std::find(out.begin(), out.end(), o) == out.end(); o = o->LowerObstacle) {
        out.push_back(o);
      }
    }
  }
  return out;
}

std::vector<const TM3CharacterData*> TM3Game::GetAllUsedCharactersFromLevel() const {
  std::vector<const TM3CharacterData*> out;
  if (!level) return out;
  for (const auto& ch : level->characters) {
    if (ch->cd && std::find(out.begin(), out.end(), ch->cd) == out.end()) out.push_back(ch->cd);
  }
  return out;
}

int TM3Game::MoveChipsCentricFromTile(const TM3Tile* t, float distance) {
  if (!t || !level) return 0;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) {
      if (dr == 0 && dc == 0) continue;
      TM3Tile* n = GetTileRC(t->r + dr, t->c + dc);
      if (!n || !n->chip) continue;
      // The push offset eases back to the cell by itself (the chip's over-add step).
      const float len = std::sqrt(static_cast<float>(dr * dr + dc * dc));
      n->chip->oAdx = static_cast<float>(dc) / len * distance;
      n->chip->oAdy = static_cast<float>(dr) / len * distance;
    }
  }
  return 0;
}
