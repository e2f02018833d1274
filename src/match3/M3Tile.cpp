/*
 * Represents one board cell and carries out what happens to it. SetDataFromString fills the cell
 * from a level file's text. update runs each frame for light-up and chip creation, and draw,
 * drawObstacles and DrawFrame render it at the level's offset. A hit enters through
 * MatchWithDestroy. That call either peels the top obstacle, or destroys the chip and continues in
 * MatchAtMe. MatchAtMe breaks chests on neighbouring cells and steps the cell's layers toward
 * their younger kinds.
 */
#include "match3/M3Tile.h"

#include <cmath>
#include <cstdlib>

#include "data/Approach.h"
#include "data/SoundIds.h"
#include "data/TextUtil.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Obstacle.h"
#include "match3/M3TileData.h"
#include "platform/Platform.h"

namespace {
// Truncated toward zero and held inside +-1e9, so a wild number in a level file cannot
// overflow the conversion.
int ToInt(const std::string& s) {
  const double v = std::strtod(s.c_str(), nullptr);
  // NaN is the only value not equal to itself; it maps to 0, as does text that is not a number.
  if (!(v == v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  // The cast truncates toward zero: "2.9" gives 2 and "-2.9" gives -2.
  return static_cast<int>(v);
}
}  // namespace

int TM3Tile::Free() {
  td[0] = td[1] = nullptr;
  obstacles.clear();
  // The chip is destroyed before its pointer is dropped.
  if (chip) chip->DestroyNow();
  chip = nullptr;
  nextTile = nullptr;
  character = nullptr;
  return 0;
}

TM3Tile* TM3Tile::GetTileNeighbor(int dr, int dc) const {
  return myM3Level ? myM3Level->GetTileByPosition(r + dr, c + dc) : nullptr;
}

int TM3Tile::CountDrawPosition() {
  // The screen position is the level's offset plus the cell's own offset. Without a level, the
  // offset is 0.
  ActDrawX = (myM3Level ? myM3Level->mx : 0) + drawX;
  actDrawY = (myM3Level ? myM3Level->my : 0) + drawY;
  return 0;
}

int TM3Tile::drawObstacles() {
  CountDrawPosition();
  for (TM3Obstacle* o : obstacles) o->draw(ActDrawX, actDrawY);
  return 0;
}

int TM3Tile::drawObstaclesAt(float x, float y) {
  for (TM3Obstacle* o : obstacles) {
    if (o) o->draw(x, y);
  }
  return 0;
}

int TM3Tile::DrawFrame() {
  // Nothing is drawn without border art or frame pieces. Each entry of Frame is a frame index into
  // BoardBorder.
  if (!myM3Game || !myM3Game->BoardBorder || Frame.empty()) return 0;
  plat::Graphics& g = plat::Gfx();
  CountDrawPosition();
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(myM3Game->Scr().FrameA());
  for (int f : Frame) g.DrawImage(*myM3Game->BoardBorder, ActDrawX + 1, actDrawY, f);
  g.SetAlpha(1);
  return 0;
}

int TM3Tile::draw() {
  if (myM3FlyingTile) return 0;
  CountDrawPosition();
  plat::Graphics& g = plat::Gfx();
  // Both coordinates are truncated to whole pixels.
  const float x = std::trunc(ActDrawX), y = std::trunc(actDrawY);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
  if (td[0]) {
    // Twice, so the semi-transparent parts of the art show denser.
    td[0]->Draw(x, y);
    td[0]->Draw(x, y);
    // While lit, the floor gets an extra light-blended pass whose alpha is at most 0.35.
    if (Light != 0) {
      g.SetAlpha(Light * 0.35f);
      g.SetBlend(plat::Blend::Light);
      td[0]->Draw(x, y);
      td[0]->Draw(x, y);
      g.SetAlpha(1);
      g.SetBlend(plat::Blend::Alpha);
    }
  }
  if (td[1]) td[1]->Draw(x, y);
  return 0;
}

bool TM3Tile::isObstacledByChest() const {
  for (const TM3Obstacle* o : obstacles) {
    // This checks the whole stack, while isChestObstacleTop looks only at the top obstacle.
    if (o->Typ == 2) return true;
  }
  return false;
}

bool TM3Tile::isChipOfType(const TM3ChipData* kind) const { return chip && chip->cd == kind; }

bool TM3Tile::isNonMatchObstacled() const {
  for (const TM3Obstacle* o : obstacles) {
    if (o->isNonMatch) return true;
  }
  return false;
}

bool TM3Tile::isChestObstacleTop() const {
  return !obstacles.empty() && obstacles.back()->Typ == 2;
}

bool TM3Tile::isChipMoving() const { return chip && !chip->isFree(); }

bool TM3Tile::isOver(float px, float py) const {
  // The box is half-open, including the left and top edges but excluding the right and bottom, so
  // a point on a shared edge belongs to one cell.
  return px >= ActDrawX - tileWHalf && px < ActDrawX + tileWHalf && py >= actDrawY - tileHHalf &&
         py < actDrawY + tileHHalf;
}

int TM3Tile::isBlockedForWalk() const {
  // Returns 1 for obstacles or an overlay, 2 for a character, and 0 for a free cell. Obstacles are
  // checked first.
  if (!obstacles.empty()) return 1;
  if (!character) return td[1] ? 1 : 0;
  return 2;
}

int TM3Tile::_updateCreators() {
  // A character's cell holds no chip (it knocks them off): nothing is made under it.
  if (chip || character) return 0;
  TM3Game* g = myM3Game;
  TM3Chip* ch = g->CreateChipById(g->GetRandomChipId());
  if (!ch) return 0;
  SetChip(ch);
  // The new chip starts invisible, one tile height above the cell, and falls in.
  ch->alpha = 0;
  ch->ady = -g->tileH;
  ch->state = STATE_FALL;
  return 0;
}

int TM3Tile::_updateLightUp() {
  const float before = Light;
  // Light moves toward dLight by 0.05 per unit of Delta.
  Light = StepToward(Light, dLight, 0.05f * myM3Game->Delta);
  // Dimmed out: the light is over until something lights the tile again.
  if (before > dLight && Light == dLight) LightStartTime = 0;
  if (LightStartTime != 0 && myM3Game->GameMs >= LightStartTime) {
    // For LightUp(200, 500) at GameMs 1000, the target is 1 from 1200 until 1699 and 0 afterwards.
    // Once the light has dimmed back down, LightStartTime returns to 0.
    dLight = (myM3Game->GameMs < LightStartTime + LightTime) ? 1.0f : 0.0f;
  }
  return 0;
}

int TM3Tile::update() {
  if (myM3FlyingTile) return 0;
  _updateLightUp();
  // Clearing the mark every frame lets the group finder start fresh.
  FinderInt = 0;
  if (isCreator) _updateCreators();
  return 0;
}

int TM3Tile::SetTileData(TM3TileData* kind, int index) {
  if (index < 0 || index > 1) return 0;  // a third kind has no slot
  td[index] = kind;
  return 0;
}

int TM3Tile::SetTilesData(const std::string& text) {
  std::vector<std::string> parts = Split(text, '|');
  // Only the first two parts are used; any further parts are ignored.
  for (size_t i = 0; i < parts.size() && i < 2; ++i) {
    SetTileData(myM3Game->GetTileDataById(ToInt(Trim(parts[i]))), static_cast<int>(i));
  }
  return 0;
}

int TM3Tile::SetChip(TM3Chip* newChip) {
  chip = newChip;
  if (newChip) {
    newChip->myTile = this;
    newChip->myM3Level = myM3Level;
  }
  return 0;
}

int TM3Tile::SetObstaclesFromString(const std::string& text) {
  obstacles.clear();
  for (const std::string& piece : Split(text, '|')) {
    const int id = ToInt(Trim(piece));
    if (id == 0) continue;
    if (TM3Obstacle* o = myM3Game->GetObstacleById(id)) obstacles.push_back(o);
  }
  return 0;
}

int TM3Tile::SetDataFromString(const std::string& text, std::string* problem) {
  // The fields are separated by spaces in the order layers, chip, obstacles, trace, locked. For
  // example, "1|5 7 2|3 0 1" gives floor 1, overlay 5, chip 7, obstacles 2 then 3 bottom first,
  // trace 0 and locked 1.
  std::vector<std::string> f = Split(Trim(text), ' ');
  auto note = [problem](const std::string& s) {
    // Notes are joined with "; ".
    if (problem) *problem += (problem->empty() ? "" : "; ") + s;
  };
  if (f.size() > 0 && !f[0].empty()) {
    SetTilesData(f[0]);
    // The layers are set first and the ids are checked separately. An unknown id still goes
    // through SetTilesData, and a note is added.
    std::vector<std::string> parts = Split(f[0], '|');
    for (size_t i = 0; i < parts.size() && i < 2; ++i) {
      const int id = ToInt(Trim(parts[i]));
      if (id != 0 && !myM3Game->GetTileDataById(id))
        note("unknown tile kind " + std::to_string(id));
    }
  }
  if (f.size() > 1) {
    const int id = ToInt(f[1]);
    // A chip id of 0 means no chip.
    if (id != 0) {
      if (TM3Chip* ch = myM3Game->CreateChipById(id)) {
        SetChip(ch);
      } else {
        note("unknown chip kind " + std::to_string(id));
      }
    }
  }
  if (f.size() > 2) {
    SetObstaclesFromString(f[2]);
    for (const std::string& piece : Split(f[2], '|')) {
      const int id = ToInt(Trim(piece));
      if (id != 0 && !myM3Game->GetObstacleById(id)) note("unknown obstacle " + std::to_string(id));
    }
  }
  if (f.size() > 3) SetTrace(ToInt(f[3]));
  if (f.size() > 4) SetLocked(ToInt(f[4]));
  return 0;
}

int TM3Tile::SetCharacter(TM3Character* ch, int drop) {
  character = ch;
  if (ch) ozn = 1;
  if (chip) {
    if (drop) {
      // With drop set, the chip falls out through DropChip; otherwise it is destroyed at once.
      DropChip();
    } else {
      chip->DestroyNow();
    }
  }
  return 0;
}

int TM3Tile::DropChip() {
  if (!chip) return 0;
  chip->DestroyByFall();
  return 0;
}

int TM3Tile::RemoveObstacle_Effect() {
  if (obstacles.empty()) return 0;
  CountDrawPosition();
  const int id = obstacles.back()->id;
  TM3Listener& s = myM3Game->Scr();
  // Only obstacle ids 1 to 3 get a break effect. Id 3 plays the chain sound and the others play
  // the box sound.
  if (id >= 1 && id <= 3) {
    s.ObstacleBreak(id, ActDrawX, actDrawY);
    s.PlaySound(id == 3 ? SND_CHAIN_BREAK : SND_BOX_BREAK, 1.0f);
  }
  return 0;
}

int TM3Tile::RemoveObstacle() {
  if (obstacles.empty()) return 0;
  RemoveObstacle_Effect();
  TM3Obstacle* top = obstacles.back();
  const int typ = top->Typ;
  // An obstacle with a LowerObstacle is replaced in place, so a layered obstacle takes one hit per
  // layer.
  if (top->LowerObstacle) {
    obstacles.back() = top->LowerObstacle;
  } else {
    obstacles.pop_back();
  }
  // The event receives the Typ of the obstacle that was removed, not of the one that replaced it.
  myM3Game->EVENT_ObstacleRemove(typ);
  return 0;
}

int TM3Tile::CheckMatchHere() {
  // Only a cell with no obstacles and with a chip is checked for a match.
  if (!obstacles.empty() || !chip) return 0;
  myM3Game->MatchTilesList(myM3Game->GetMatchedTiles(this));
  return 0;
}

int TM3Tile::MatchChestNeighbors() {
  static const int kDirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kDirs) {
    TM3Tile* n = GetTileNeighbor(d[0], d[1]);
    if (n && n->isChestObstacleTop()) {
      // Peeling a neighbour's chest can free its chip, which is then checked for a line.
      n->RemoveObstacle();
      n->CheckMatchHere();
    }
  }
  return 0;
}

int TM3Tile::MatchTileData(int index, int remove) {
  TM3TileData* k = td[index];
  if (!k) return 0;
  if (k->younger) {
    CountDrawPosition();
    TM3Listener& s = myM3Game->Scr();
    s.PlaySound(SND_TILE_CRACK, 1.0f);
    // Id 2 gives break style 1, id 3 gives style 2, and every other id gives 0.
    s.TileBreak(ActDrawX, actDrawY, k->id == 2 ? 1 : (k->id == 3 ? 2 : 0));
    s.StartCoinFlight(ActDrawX, actDrawY);
    td[index] = k->younger;
  } else if (remove) {
    td[index] = nullptr;
  }
  return 0;
}

int TM3Tile::MatchAtMe() {
  MatchChestNeighbors();
  // The overlay takes the hit; the floor is touched only when there is no overlay.
  if (td[1]) {
    MatchTileData(1, 1);
  } else if (td[0]) {
    MatchTileData(0, 0);
  }
  return 0;
}

int TM3Tile::MatchWithDestroy() {
  // An obstacle absorbs the whole hit, leaving the chip and the layers untouched.
  if (!obstacles.empty()) {
    RemoveObstacle();
    return 0;
  }
  if (chip) chip->Destroy(0, DESTROY_ORDINARY);
  MatchAtMe();
  return 0;
}

int TM3Tile::FireSmallBombHere() {
  std::vector<TM3Tile*> box = myM3Game->GetBoxTiles(r, c, 1);
  for (TM3Tile* t : box) {
    if (!t->chip) continue;
    if (t == this) {
      // The centre chip is not destroyed here. It gets MyPower 1 and the blast effect.
      t->chip->MyPower = 1;
      CountDrawPosition();
      myM3Game->Scr().SmallBombBlast(ActDrawX, actDrawY);
    } else {
      // The other chips in the 3x3 box break 500 ms later.
      t->chip->Destroy(500, DESTROY_ORDINARY);
    }
  }
  return 0;
}

int TM3Tile::LightUp(int delay, int duration) {
  // The start is an absolute time, and _updateLightUp acts on it once GameMs reaches it.
  LightStartTime = myM3Game->GameMs + delay;
  LightTime = duration;
  return 0;
}
