// Drawing the board through the platform's drawing layer.
#include <cmath>

#include "data/MathUtil.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Platform.h"

namespace {

// The selected chip rocks, but on a round chip a turn hardly shows. A gold frame round
// its cell marks it on every kind and floor (its dark rim reads on pale marble, its gold
// on blue stone), and the chip light behind it adds a halo where the floor is dark. Both
// breathe slowly, out of step with the rocking, so the mark reads as a glow and not as
// a flicker.
constexpr int64_t kPickPulseMs = 1400;

void DrawPickedMark(TM3Game& game) {
  TM3Tile* t = game.pTile;
  if (!t || t->myM3FlyingTile || (!game.ChipLight && !game.PickRing)) return;
  TM3Chip* ch = t->chip;
  // Only where the chip itself is drawn: not while it swaps or flies round a reshuffle.
  if (!ch || !ch->cd || ch->_pair || ch->myFlyOut) return;
  ch->CountDrawPosition();
  const float x = std::trunc(ch->actDrawX), y = std::trunc(ch->actDrawY);
  const float phase = static_cast<float>(game.GameMs % kPickPulseMs) / kPickPulseMs;
  const float breath = 0.5f - 0.5f * std::cos(phase * 2 * kPi);  // 0..1..0
  plat::Graphics& g = plat::Gfx();
  g.SetRotation(0);
  if (game.ChipLight) {
    g.SetColor(255, 226, 140);
    g.SetBlend(plat::Blend::Light);
    g.SetAlpha((0.5f + 0.4f * breath) * ch->alpha);
    const float s = ch->scale * (1.15f + 0.15f * breath);  // the 64 px light past the chip
    g.SetScale(s, s);
    game.ChipLight->draw(x, y);
  }
  if (game.PickRing) {
    g.SetColor(255, 255, 255);
    g.SetBlend(plat::Blend::Alpha);
    g.SetAlpha((0.7f + 0.3f * breath) * ch->alpha);
    g.SetScale(1, 1);
    game.PickRing->draw(x, y);
  }
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(1);
  g.SetScale(1, 1);
}

}  // namespace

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
  _drawCharacters();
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
  // Under every chip, so that neighbours overlap the glow's rim rather than the reverse.
  DrawPickedMark(*this);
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
