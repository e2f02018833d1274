#pragma once
// The ghost of a chip spiralling into a newly made power-up chip.

class TM3ChipData;
class TM3Game;

class TM3ChipFantom {
 public:
  float x = 0, y = 0;
  const TM3ChipData* c = nullptr;  // the kind it shows; the chip left the board
  float cx = 0, cy = 0;
  float per = 0;
  float speed = 0;
  float Dist = 0;
  float Angle = 0;
  bool dead = false;

  int Draw(TM3Game* game);
  // Returns 1 once finished.
  int Update(float delta);
};

// The ghost of a chip: the chip leaves its cell at once.
TM3ChipFantom* CreateChipFantom(TM3Game* game, class TM3Chip* chip, float x, float y, float tx,
                                float ty, float speed);
