/*
 * Animates and settles one player swap of two neighbouring chips. update runs the pair as a state
 * machine: going eases both chips from dim toward dDim, checking exchanges the chips on their
 * cells and looks for lines through either cell, and going back replays the travel in reverse
 * after a failed swap. A swapped power-up or a swap that makes a line ends the pair at once.
 * destroy marks it dead and unhooks it from its chips, and draw paints the moving chips at actDim.
 */
#include "match3/M3Pair.h"

#include <algorithm>
#include <cmath>

#include "data/Approach.h"
#include "data/MathUtil.h"
#include "data/SoundIds.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "match3/SwapMatchFinder.h"
#include "platform/Platform.h"

void TM3Pair::_move() {
  // per advances 0.05 per unit of Delta, so at Delta 1 the travel takes 20 passes; p eases it with
  // a sine, e.g. per 0.5 gives p of about 0.707.
  per = StepToward(per, 1.0f, 0.05f * myM3Game->Delta);
  p = SinD(90.0f * per);
  for (int i = 0; i < 2; ++i) {
    actDim[i].x = dim[i].x + (dDim[i].x - dim[i].x) * p;
    actDim[i].y = dim[i].y + (dDim[i].y - dim[i].y) * p;
  }
}

int TM3Pair::update() {
  if (dead) return 0;
  switch (state) {
    case 0:
      return _update_START();
    case 1:
      return _update_CHECK();
    case 2:
      return _update_BACK();
    default:
      return 0;
  }
}

int TM3Pair::_update_START() {
  // atEnd is read before the move, so the pass that first reaches 1 only sets bylo and the next
  // pass acts.
  const bool atEnd = (per == 1);
  _move();
  if (per == 1) {
    // The pair rests one pass at the end before it is checked.
    if (bylo && atEnd) {
      state = 1;
    } else {
      bylo = 1;
    }
  }
  return 0;
}

int TM3Pair::_update_BACK() {
  const bool atEnd = (per == 1);
  _move();
  if (per == 1) {
    if (bylo && atEnd) {
      destroy();
    } else {
      bylo = 1;
    }
  }
  return 0;
}

int TM3Pair::_update_CHECK() {
  TM3Game* g = myM3Game;
  TM3Chip* c0 = g->Resolve(chips[0]);
  TM3Chip* c1 = g->Resolve(chips[1]);
  // Both cells must still hold the pair's own chips; anything else means the swap was
  // overtaken, and it ends without touching the board.
  if (!c0 || !c1 || tile[0]->chip != c0 || tile[1]->chip != c1 || c0->isDestroyed() ||
      c1->isDestroyed()) {
    destroy();
    return 0;
  }
  // The chips are exchanged before the search, so the finder sees the board as it is after the
  // swap.
  SwitchChips();
  std::vector<TM3Tile*> l0 = SwapMatchFinder::FindMatches(g, tile[0], this);
  std::vector<TM3Tile*> l1 = SwapMatchFinder::FindMatches(g, tile[1], this);
  // With a MatchType other than 0 no line counts, so the swap goes back unless it moved a
  // power-up.
  if (g->MatchType != 0) l0.clear(), l1.clear();
  for (int i = 0; i < 2; ++i) {
    TM3Chip* ch = tile[i]->chip;
    // A swapped power-up goes off whether or not there are lines; when both cells hold one, only
    // the chip on cell 0 is fired.
    if (ch && !ch->isDestroyed() && ch->cd && ch->cd->isPowerUp()) {
      destroy();
      ch->DestroyAsPowerUp();
      return 0;
    }
  }
  if (l0.empty() && l1.empty()) {
    Reverse();
    return 0;
  }
  destroy();
  g->Scr().PlaySound(SND_SWAP_MATCH, 1.0f);
  std::vector<TM3Tile*> d;
  TM3Tile* made = nullptr;
  for (int i = 0; i < 2; ++i) {
    std::vector<TM3Tile*>& l = (i == 0) ? l0 : l1;
    // A line of five to eight cells may become a power-up on the swapped cell; that line's cells
    // are then not destroyed here.
    if (l.size() >= 5 && l.size() <= 8 && g->CreateBoardPowerUp(tile[i], l)) {
      g->Scr().PlaySound(SND_POWER_CHIP_MADE, 1.0f);
      made = tile[i];
      continue;
    }
    for (TM3Tile* t : l) {
      if (t == made) continue;  // the new power-up is not taken by the other line
      // Cells shared by the two lines are destroyed once.
      if (std::find(d.begin(), d.end(), t) == d.end()) d.push_back(t);
    }
  }
  for (TM3Tile* t : d) {
    if (t->chip) t->chip->Destroy(0, DESTROY_ORDINARY);
  }
  return 0;
}

int TM3Pair::SwitchChips() {
  TM3Chip* c0 = myM3Game->Resolve(chips[0]);
  TM3Chip* c1 = myM3Game->Resolve(chips[1]);
  tile[0]->SetChip(c1);
  tile[1]->SetChip(c0);
  return 0;
}

int TM3Pair::SwitchChipsBack() {
  TM3Chip* c0 = myM3Game->Resolve(chips[0]);
  TM3Chip* c1 = myM3Game->Resolve(chips[1]);
  // Only live chips go back; a chip that is gone leaves its cell empty.
  tile[0]->SetChip(c0);
  tile[1]->SetChip(c1);
  return 0;
}

int TM3Pair::SwitchDims() {
  std::swap(dim[0], dim[1]);
  std::swap(dDim[0], dDim[1]);
  return 0;
}

int TM3Pair::Reverse() {
  SwitchChipsBack();
  SwitchDims();
  state = 2;
  // Going back, chip 1 is drawn first, and resetting per and bylo restarts the travel along the
  // swapped positions.
  kolejnosc = 1;
  per = 0;
  bylo = 0;
  return 0;
}

int TM3Pair::destroy() {
  if (dead) return 0;
  dead = true;
  for (TM3ChipRef r : chips) {
    if (TM3Chip* ch = myM3Game->Resolve(r)) {
      // Only a link back to this pair is cleared; a chip linked to another pair keeps that link.
      if (ch->_pair == this) ch->_pair = nullptr;
    }
  }
  return 0;
}

int TM3Pair::draw() {
  if (dead) return 0;
  plat::Graphics& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(1);
  g.SetScale(1, 1);
  g.SetRotation(0);
  const float mx = myM3Level ? myM3Level->mx : 0;
  const float my = myM3Level ? myM3Level->my : 0;
  const int order[2][2] = {{0, 1}, {1, 0}};
  for (int k : order[kolejnosc ? 1 : 0]) {
    TM3Chip* ch = myM3Game->Resolve(chips[k]);
    if (ch && ch->cd) {
      // Positions are relative to the board and truncated to whole pixels.
      ch->cd->Draw(std::trunc(mx + actDim[k].x), std::trunc(my + actDim[k].y), 0);
    }
  }
  return 0;
}
