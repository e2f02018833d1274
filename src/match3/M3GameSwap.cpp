// The player's input: selecting and swapping (click or drag), chain and group modes.
#include <algorithm>

#include "match3/GroupMatchFinder.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Platform.h"

// Dispatches by MatchType: 0 is swapping, 1 is chain dragging and 2 is group clicking; any other
// value runs no handler. Dead pairs are still pruned afterwards.
int TM3Game::CONTROL_INTERFACE() {
  if (!level) return 0;
  switch (MatchType) {
    case 0:
      _CONTROL_SWAP();
      break;
    case 1:
      _CONTROL_CHAIN();
      break;
    case 2:
      _CONTROL_GROUP();
      break;
    default:
      break;
  }
  // This runs on every call, whatever the mode, so finished swap pairs leave pairsList even when
  // no handler ran.
  std::erase_if(pairsList, [](const std::unique_ptr<TM3Pair>& p) { return p->dead; });
  return 0;
}

// A right click drops the selection and skips the power-up check and the drag for this frame.
int TM3Game::_CONTROL_SWAP() {
  if (pointer.rightHit) {
    pTile = nullptr;
    return 0;
  }
  // This runs before the branch below. Firing a power-up clears pTile, holded and leftHit, so the
  // same frame falls into _CONTROL_SWAP_NotHolded and returns there at once.
  _CONTROL_SWAP_CheckPowerUp();
  if (pTile && holded) {
    _CONTROL_SWAP_Holded();
  } else {
    _CONTROL_SWAP_NotHolded();
  }
  return 0;
}

int TM3Game::_CONTROL_SWAP_CheckPowerUp() {
  if (pTile && pTile->chip && pTile->chip->cd && pTile->chip->cd->isPowerUp() &&
      pTile->chip->isFree()) {
    // The chip is taken before pTile is cleared, because it is reached only through pTile.
    TM3Chip* ch = pTile->chip;
    pointer.leftHit = false;
    pointer.rightHit = false;
    pTile = nullptr;
    holded = 0;
    ch->DestroyAsPowerUp();
  }
  return 0;
}

// On a click over a tile, PickTile either selects it or swaps it with a selected side neighbour.
// The press point hx,hy becomes the drag origin. If PickTile swapped, pTile is null, so later
// frames stay here even though holded is set.
int TM3Game::_CONTROL_SWAP_NotHolded() {
  if (!oTile || !pointer.leftHit) return 0;
  Scr().HideHint();
  PickTile(oTile);
  hx = static_cast<int>(pointer.x);
  hy = static_cast<int>(pointer.y);
  holded = 1;
  return 0;
}

int TM3Game::_CONTROL_SWAP_Holded() {
  Scr().HideHint();
  // A value 0..3 picks a kDir row,column offset: 0 is left, 1 up, 2 right, 3 down. Any other value
  // means no swap this frame.
  const int d = CountDistance(hx, hy, static_cast<int>(pointer.x), static_cast<int>(pointer.y));
  static const int kDir[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
  if (d >= 0 && d < 4 && pTile) {
    TM3Tile* n = GetTileRC(pTile->r + kDir[d][0], pTile->c + kDir[d][1]);
    // A successful SwapTiles clears pTile, so the rest of the same drag swaps nothing more.
    if (n) SwapTiles(pTile, n);
  }
  if (!pointer.leftDown) holded = 0;
  return 0;
}

// A chipless tile, an unavailable tile or the tile already selected is ignored. A side neighbour
// of the selection swaps with it, and any other tile becomes the new selection.
int TM3Game::PickTile(TM3Tile* t) {
  if (!t || !t->chip || !t->isAvailableForPick() || t == pTile) return 0;
  if (pTile && isTileANeighbor(pTile, t)) {
    SwapTiles(pTile, t);
  } else {
    pTile = t;
  }
  return 0;
}

int TM3Game::SwapTiles(TM3Tile* a, TM3Tile* b) {
  if (!a || !b || !a->chip || !b->chip) return 0;
  // Every caller passes side neighbours; anything else would animate across the board.
  if (!isTileANeighbor(a, b)) return 0;
  if (!a->isFreeToSwapChip() || !b->isFreeToSwapChip()) return 0;
  if (a->chip->myFlyOut || b->chip->myFlyOut) return 0;
  if (a->chip->cd && b->chip->cd) {
    auto pair = std::make_unique<TM3Pair>();
    TM3Pair* p = pair.get();
    p->myM3Game = this;
    p->myM3Level = a->myM3Level;
    p->tile[0] = a;
    p->tile[1] = b;
    p->chips[0] = a->chip->Ref();
    p->chips[1] = b->chip->Ref();
    // With _pair set, Swappable and Reshufflable in the move code skip both chips until the pair
    // is gone.
    a->chip->_pair = p;
    b->chip->_pair = p;
    p->dim[0] = {a->drawX, a->drawY};
    p->dim[1] = {b->drawX, b->drawY};
    // Each chip's target is the other's draw position, while actDim starts at its own.
    p->dDim[0] = p->dim[1];
    p->dDim[1] = p->dim[0];
    p->actDim[0] = p->dim[0];
    p->actDim[1] = p->dim[1];
    EVENT_SwapPerformed();
    pairsList.push_back(std::move(pair));
  }
  // The selection is cleared even when a chip without a kind meant that no pair was built.
  pTile = nullptr;
  return 0;
}

// Chain mode: drag over chips of one kind, release to match three or more.
int TM3Game::_CONTROL_CHAIN() {
  if (!holded) {
    if (pointer.leftDown && oTile && oTile->chip) {
      chainList.push_back(oTile->chip->Ref());
      lastOChip = chainCHip = oTile->chip->Ref();
      holded = 1;
    }
    return 0;
  }
  if (pointer.leftDown) {
    TM3Chip* ch = oTile ? oTile->chip : nullptr;
    TM3Chip* first = Resolve(chainCHip);
    if (!ch || !isChipMatch(ch, first)) return 0;
    auto it = std::find(chainList.begin(), chainList.end(), ch->Ref());
    if (it != chainList.end()) {
      // Going back onto the second-to-last chip undoes one step. For example, with A,B,C, hovering
      // B leaves A,B. Other chips already in the chain are ignored.
      if (chainList.size() >= 2 && chainList[chainList.size() - 2] == ch->Ref()) {
        chainList.pop_back();
      }
    } else {
      chainList.push_back(ch->Ref());
    }
    lastOChip = ch->Ref();
    return 0;
  }
  // Refs that no longer resolve are dropped, so MatchChipsList may get fewer than three chips. The
  // chain is reset whatever its size.
  if (chainList.size() > 2) {
    std::vector<TM3Chip*> chips;
    for (TM3ChipRef r : chainList) {
      if (TM3Chip* ch = Resolve(r)) chips.push_back(ch);
    }
    MatchChipsList(chips);
  }
  chainList.clear();
  lastOChip = chainCHip = TM3ChipRef{};
  holded = 0;
  return 0;
}

// Group mode: the connected group under the pointer goes on a click.
int TM3Game::_CONTROL_GROUP() {
  // The group is kept while the pointer stays on one of its chips. Otherwise it is replaced by
  // GroupMatchFinder's group for oTile.
  auto findMatches = [this]() {
    if (!oTile || !oTile->chip) return;
    if (std::find(groupList.begin(), groupList.end(), oTile->chip->Ref()) != groupList.end()) {
      return;
    }
    groupList.clear();
    for (TM3Chip* ch : GroupMatchFinder::FindMatches(oTile)) groupList.push_back(ch->Ref());
  };
  bool falling = false;
  for (TM3ChipRef r : groupList) {
    TM3Chip* ch = Resolve(r);
    if (!ch || ch->isFalling()) falling = true;
  }
  // A group with a vanished or falling chip is thrown away so that a stale group is never matched.
  if (falling) {
    groupList.clear();
    oTile = nullptr;
  } else {
    findMatches();
  }
  // On a frame where the pointer changed tile, a click does not match.
  if (M3EVENT_ChangedOverTile) {
    findMatches();
  } else if (groupList.size() > 2 && pointer.leftHit) {
    std::vector<TM3Chip*> chips;
    for (TM3ChipRef r : groupList) {
      if (TM3Chip* ch = Resolve(r)) chips.push_back(ch);
    }
    MatchChipsList(chips);
    groupList.clear();
    oTile = nullptr;
  }
  return 0;
}
