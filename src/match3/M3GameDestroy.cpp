// Power-up chips: making them from long lines, and their blasts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/SoundIds.h"
#include "match3/M3ChipFantom.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Random.h"

// Six matched tiles make a lightning chip, seven a bomb, and any other count a cross; for example,
// a line of five gives CHIP_CROSS. The tile list arrives by value, so removing t below leaves the
// caller's list alone. Returns 1 once t's chip has changed kind, and 0 when nothing was made.
int TM3Game::CreateBoardPowerUp(TM3Tile* t, std::vector<TM3Tile*> tiles) {
  const size_t n = tiles.size();
  const int kindId = (n == 6) ? CHIP_LIGHTNING : (n == 7) ? CHIP_BOMB : CHIP_CROSS;
  TM3ChipData* kind = GetChipDataById(kindId);
  if (!kind || !t || !t->chip) return 0;  // no power-up kinds: an ordinary line
  // t keeps its chip, which turns into the power-up; only the other tiles send their chips flying
  // toward it.
  tiles.erase(std::remove(tiles.begin(), tiles.end(), t), tiles.end());
  t->chip->ChangeInto(kind);
  t->CountDrawPosition();
  for (TM3Tile* o : tiles) {
    if (!o->chip) continue;
    o->chip->CountDrawPosition();
    // Each other chip becomes a phantom that travels from its own drawn spot to t's drawn spot,
    // which is why both positions are refreshed first.
    CreateChipFantom(this, o->chip, o->chip->actDrawX, o->chip->actDrawY, t->ActDrawX, t->actDrawY,
                     0.02f);
  }
  return 1;
}

// Clears t through MatchAtMe, then blasts the chip on the next tile in each of the four straight
// directions after 200 ms.
int TM3Game::Cross(TM3Tile* t) {
  Scr().PlaySound(SND_CROSS, 1.0f);
  t->MatchAtMe();
  static const int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kDirs) {
    TM3Tile* n = GetTileByVector(t, d[0], d[1]);
    if (n && n->chip) n->chip->Destroy(200, DESTROY_BLAST);
  }
  t->CountDrawPosition();
  Scr().CrossBlast(t->ActDrawX, t->actDrawY);
  return 0;
}

int TM3Game::Bomb(TM3Tile* t) {
  Scr().PlaySound(SND_BOMB, 1.0f);
  t->MatchAtMe();
  for (int i = -3; i <= 3; ++i) {
    for (int j = -3; j <= 3; ++j) {
      if ((i == -3 && j == -3) || (i == 3 && j == 3)) continue;
      TM3Tile* n = GetTileRC(t->r + i, t->c + j);
      if (!n || !n->chip) continue;
      // The delay is set by ring, where d is half the distance, truncated. For i=2, j=1 the
      // distance is sqrt(5), so d = 1.12 → 1 and the delay is 200 ms. For i=3, j=2 it is about
      // 1.80 → 1. Cells nearer than 2 (d=0) go at 100 ms.
      const int d = static_cast<int>(std::sqrt(static_cast<float>(i * i + j * j)) / 2);
      const int delay = (d == 1) ? 200 : (d == 2) ? 300 : 100;
      n->chip->Destroy(delay, DESTROY_BLAST);
    }
  }
  t->CountDrawPosition();
  Scr().BombBlast(t->ActDrawX, t->actDrawY);
  return 0;
}

int TM3Game::Lightning(TM3Tile* t) {
  Scr().PlaySound(SND_LIGHTNING, 1.0f);
  // left and right end as the farthest cells in t's row that hold a chip, even across gaps; both
  // stay at t's column when no chip is found.
  int left = t->c, right = t->c;
  for (int c = t->c; c >= 0; --c) {
    if (isTileWithChip(t->r, c)) left = c;
  }
  for (int c = t->c; c < level->cols; ++c) {
    if (isTileWithChip(t->r, c)) right = c;
  }
  t->CountDrawPosition();
  for (int end : {left, right}) {
    TM3Tile* e = GetTileRC(t->r, end);
    e->CountDrawPosition();
    Scr().LightningBolt(t->ActDrawX, t->actDrawY, e->ActDrawX, e->actDrawY,
                        plat::Looks().Int(200, 255), plat::Looks().Int(200, 255), 750);
  }
  for (int c = left; c <= right; ++c) {
    TM3Tile* n = GetTileRC(t->r, c);
    // Chips burn outward from t at 50 ms per column, so one three columns away goes after 150 ms.
    if (n && n->chip) n->chip->Destroy(std::abs(c - t->c) * 50, DESTROY_HEAT);
  }
  return 0;
}
