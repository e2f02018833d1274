#pragma once
// A board-character kind: its walking speed, every picture of every animation in one
// array, the animations mapping facings and frames into it, and the one played at rest.

#include <memory>
#include <vector>

#include "data/Img.h"
#include "match3/M3CharAnim.h"

class TM3Game;

class TM3CharacterData {
 public:
  TM3Game* myM3Game = nullptr;
  int id = 0;
  int moveTime = 1000;  // ms to walk one cell; the reader keeps it above 0
  // All frames of all animations, in the order animation, facing, frame. An entry is
  // null when the engine makes no picture references (the autoplayer, tests) or the
  // picture was missing; the indices stay those of the file.
  std::vector<TImgRef> gfx;
  std::vector<TM3CharAnim> charAnims;
  // Points into charAnims (fixed once the kind is read), or null when the kind has no
  // animations.
  const TM3CharAnim* standardAnim = nullptr;

  int LoadGFX() const;         // the pictures are shared references: loading changes no field
  int FreeGFX() { return 0; }  // pictures stay loaded once loaded
  TImg* GetGFX(int index) const {
    if (index < 0 || index >= static_cast<int>(gfx.size())) return nullptr;
    return gfx[index].get();
  }
  // The animation with that (upper-cased) name, or null.
  const TM3CharAnim* FindAnim(const std::string& upperName) const;
};
