/*
 * Draws a board tile in flight, with its floor, chip and obstacles, at the flight's alpha, scale
 * and rotation (CurrA, CurrS, CurrRot). The tile's myM3FlyingTile flag marks the flight:
 * AddFlyingTile sets it to 1 and OnDestroy sets it back to 0.
 */
#include "play/M3FlyingTile.h"

#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "match3/M3Chip.h"
#include "match3/M3ChipData.h"
#include "match3/M3Tile.h"
#include "match3/M3TileData.h"
#include "platform/Platform.h"

TM3FlyingTile::TM3FlyingTile() = default;
TM3FlyingTile::~TM3FlyingTile() = default;

int TM3FlyingTile::OnDraw() {
  if (!Tile) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetAlpha(CurrA);
  g.SetScale(CurrS, CurrS);
  g.SetRotation(CurrRot);
  g.SetBlend(plat::Blend::Alpha);
  if (Tile->td[0] && Tile->td[0]->gfx) Tile->td[0]->gfx->draw(x, y);
  if (Tile->chip && Tile->chip->cd) {
    if (TImg* img = Tile->chip->cd->GetGFX(0)) img->draw(x, y);
  }
  Tile->drawObstaclesAt(x, y);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(1);
  return 0;
}

int TM3FlyingTile::OnDestroy() {
  // Every ended flight plays this quiet end sound at 0.25 volume, parked ones included when
  // DestroyAllFlyObjects ends them.
  GlobalSnd::PlaySoundById(SND_FLY_TILE_END, 0.25f);
  if (Tile) Tile->myM3FlyingTile = 0;
  return 0;
}

TM3FlyingTile* AddFlyingTile(TM3Tile* tile, const TTileFlight& flight) {
  auto f = std::make_unique<TM3FlyingTile>();
  f->Tile = tile;
  f->StartTime = GameMilliSecs() + flight.delay;
  // SetTrack also places the object at its start point with Per 0, so the tile has a position
  // before its delay runs out.
  f->SetTrack(flight.startX, flight.startY, flight.endX, flight.endY, flight.control1X,
              flight.control1Y, flight.control2X, flight.control2Y);
  f->SetLifeTime(flight.flyTime);
  f->SetProperties(flight.startAlpha, flight.endAlpha, flight.startRotation, flight.endRotation,
                   flight.startScale, flight.endScale);
  if (tile) tile->myM3FlyingTile = 1;
  return static_cast<TM3FlyingTile*>(AddFlyObject(std::move(f)));
}
