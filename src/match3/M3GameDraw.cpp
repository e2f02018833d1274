// Drawing the board through the platform's drawing layer.
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Platform.h"

int TM3Game::draw() {
  if (!level) return 0;
  _drawTiles();
  _drawFrame();
  _drawChips();
  if (MatchType == 1) _drawChain();
  if (MatchType == 2) _drawGroup();
  _drawObstacles();
  _drawPairs();
  for (auto& d : dropsList) d->draw();
  return 0;
}

int TM3Game::_drawTiles() {
  for (TM3Tile& t : level->tile) t.draw();
  return 0;
}

int TM3Game::_drawFrame() {
  for (TM3Tile& t : level->tile) {
    if (!t.Frame.empty()) t.DrawFrame();
  }
  return 0;
}

int TM3Game::_drawChips() {
  for (TM3Tile& t : level->tile) {
    if (t.chip && !t.myM3FlyingTile) t.chip->draw();
  }
  return 0;
}

int TM3Game::_drawObstacles() {
  plat::Graphics& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  for (TM3Tile& t : level->tile) {
    if (!t.myM3FlyingTile) t.drawObstacles();
  }
  return 0;
}

int TM3Game::_drawPairs() {
  for (auto& p : pairsList) p->draw();
  return 0;
}

int TM3Game::_drawChain() {
  plat::Graphics& g = plat::Gfx();
  TM3Chip* prev = nullptr;
  for (TM3ChipRef r : chainList) {
    TM3Chip* ch = Resolve(r);
    if (!ch) continue;
    ch->drawInChain();
    if (prev) {
      g.SetColor(255, 0, 255);
      g.SetAlpha(1);
      g.DrawLine(static_cast<int>(prev->actDrawX), static_cast<int>(prev->actDrawY),
                 static_cast<int>(ch->actDrawX), static_cast<int>(ch->actDrawY));
      g.SetColor(255, 255, 255);
    }
    prev = ch;
  }
  return 0;
}

int TM3Game::_drawGroup() {
  for (TM3ChipRef r : groupList) {
    if (TM3Chip* ch = Resolve(r)) ch->drawInGroup();
  }
  return 0;
}

int TM3Game::DrawFantoms() {
  for (auto& f : fantomList) f->Draw(this);
  return 0;
}
