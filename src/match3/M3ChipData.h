#pragma once
// A chip kind: its pictures (one, or frames with animations), colour and what
// collecting it charges. Ids above 100 are power-up chips.

#include <vector>

#include "data/Img.h"

class TM3Game;

// The power-up chip kinds. The chips file defines them beside the ordinary kinds; a
// long line makes one, and it fires its blast when picked or swapped.
enum TM3PowerUpKind : int {
  CHIP_CROSS = 101,      // Cross: the cell and its four side neighbours
  CHIP_LIGHTNING = 102,  // Lightning: the whole row
  CHIP_BOMB = 103,       // Bomb: the 7 x 7 square around the cell, less two corners
};
// Every kind id above this is a power-up chip, including ids no rule fires.
constexpr int kLastOrdinaryChipId = 100;
constexpr bool isPowerUpChipId(int id) { return id > kLastOrdinaryChipId; }

class TM3AnimData {
 public:
  int id = 0;
  std::vector<int> frame;      // 0-based indices into the kind's frames
  std::vector<int> frameTime;  // ms per frame
};

class TM3ChipData {
 public:
  int id = 0;
  std::vector<TImgRef> gfx;
  std::vector<TImgRef> gfxShadow;
  std::vector<TM3AnimData> anims;
  int standardAnim = 1;
  TM3Game* myM3Game = nullptr;
  int resIndex = 0;
  int resValue = 0;
  int r = 0, g = 0, b = 0;

  bool isPowerUp() const { return isPowerUpChipId(id); }
  int LoadGFX();
  int FreeGFX();
  bool SoftwareShadow() const { return gfxShadow.empty() || !gfxShadow[0]; }
  int DrawShadow(float x, float y, int frame);
  int DrawGFX(float x, float y, int frame, int restoreAlpha);
  int Draw(float x, float y, int frame);
  TImg* GetGFX(int frame) const;
};
