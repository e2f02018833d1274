/*
 * Implements the board break pieces. The Emit functions call each kind's CreateNew, which builds a
 * piece through NewPiece and copies it into the one static list. Each Pass of that list steps
 * every piece by game time, draws the living ones when drawing, and then erases the dead. The
 * pictures live in two file-level arrays filled by SetupBoardEffects. DrawNormal skips any piece
 * whose picture index is out of range or empty.
 */
#include "effects/BoardEffects.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/DeltaTime.h"
#include "data/DataPaths.h"
#include "data/Img.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

constexpr int kBreakLife = 1500;  // ms every break piece moves
// This is the side of one tile square; four of them span the 52-pixel tile.
constexpr float kTileSquare = 13;

// Pictures 0..2 box pieces, 3..6 chain links.
std::array<TImgRef, 7> gPieces;
std::array<TImgRef, 2> gTiles;

// Returns the sign as -1, 0 or 1. Callers use it to turn a throw direction into a spin direction.
float Sgn(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

plat::Random& Rnd() { return plat::Looks(); }

}  // namespace

bool TGameBoardEffect::update(int now) {
  if (dead) return false;
  // A piece without a lifetime dies at once, so the progress below never divides by zero.
  if (MaxLifeTime <= 0) {
    dead = true;
    return false;
  }
  // A waiting piece is not dead, so Pass still draws it in its start pose.
  if (now < startTime) return false;
  if (!started) {
    started = true;
    // The motion is timed from the first pass at or after startTime, not from startTime itself.
    lifeTime = now;
  }
  // The pass after the progress reached 1 removes the piece, so its last pose (faded
  // out) is drawn once.
  if (per >= 1.0f) {
    dead = true;
    return false;
  }
  // For example, with MaxLifeTime 1500, 750 ms after the start gives per 0.5.
  per =
      std::clamp(static_cast<float>(now - lifeTime) / static_cast<float>(MaxLifeTime), 0.0f, 1.0f);
  switch (kind) {
    case TBoardEffectKind::ChestEffect:
      // The fade starts at per 0.75 with alpha 1 - 0.05/0.3 ≈ 0.83 and reaches 0 at per 1.
      if (per >= 0.75f) alpha = 1.0f - (per - 0.7f) / 0.3f;
      x += ax * Delta;
      y += ay * Delta;
      // Falling speed is capped at 6 per frame. The spin follows the side of the sideways throw.
      ay = std::min(ay + 0.2f * Delta, 6.0f);
      rot += rotSpeed * Sgn(ax) * Delta;
      break;
    case TBoardEffectKind::ChainEffect:
      if (per >= 0.75f) alpha = 1.0f - (per - 0.7f) / 0.3f;
      x += ax * Delta;
      y += ay * Delta;
      // Chain links speed up without a cap.
      ay += 0.15f * Delta;
      rot += rotSpeed * Delta;
      break;
    case TBoardEffectKind::CrashedTilePart:
      // Here (0.75 - 0.5) / 0.5 = 0.5, so a tile square drops to half alpha at per 0.75 and
      // reaches 0 at per 1.
      if (per >= 0.75f) alpha = 1.0f - (per - 0.5f) / 0.5f;
      x += ax * Delta;
      y += ay * Delta;
      ay += 0.1f * Delta;
      rot += rotSpeed * Delta;
      break;
  }
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  return true;
}

void TGameBoardEffect::DrawNormal() const {
  plat::Graphics& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetAlpha(alpha);
  g.SetRotation(rot);
  g.SetBlend(plat::Blend::Alpha);
  // Tile squares draw a DrawW x DrawH rectangle cut from the crashed-tile picture at (DrawX,
  // DrawY). The other kinds draw a whole centre-handled picture.
  if (kind == TBoardEffectKind::CrashedTilePart) {
    if (myImg < 0 || myImg >= static_cast<int>(gTiles.size()) || !gTiles[myImg]) return;
    plat::ImageRef pic = gTiles[myImg]->GetImage();
    if (!pic) return;
    g.SetScale(scale, scale);
    g.DrawSubImageRect(*pic, x, y, DrawW, DrawH, DrawX, DrawY, DrawW, DrawH, 0, 0);
    return;
  }
  if (n < 0 || n >= static_cast<int>(gPieces.size()) || !gPieces[n]) return;
  // A FlipScaleX of -1 mirrors the picture horizontally.
  g.SetScale(scale * FlipScaleX, scale);
  gPieces[n]->draw(x, y);
}

namespace {
// A piece of the kind at (x, y), still for delay ms, then moving for duration ms.
TGameBoardEffect NewPiece(TBoardEffectKind kind, float x, float y, int delay, int duration) {
  TGameBoardEffect e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  // startTime is read from the game clock, the same clock Draw passes to update.
  e.startTime = GameMilliSecs() + delay;
  e.MaxLifeTime = duration;
  return e;
}
}  // namespace

TGameBoardEffect* TChestEffect::CreateNew(int n, float x, float y, int delay, int duration,
                                          int dir) {
  TGameBoardEffect e = NewPiece(TBoardEffectKind::ChestEffect, x, y, delay, duration);
  e.n = n;
  if (dir < 0) {
    e.ax = -Rnd().Float(2, 4);
  } else if (dir > 0) {
    e.ax = Rnd().Float(2, 4);
  } else {
    e.ax = Rnd().Float(-2, 2);
  }
  // The piece is always thrown upward at 2 to 4 per frame, since y grows downward.
  e.ay = -static_cast<float>(Rnd().Int(2, 4));
  e.rotSpeed = Rnd().Float(4, 8) * Sgn(static_cast<float>(dir));
  // With dir 0 the sign is 0, so the spin is drawn again from -8 to 8, to either side.
  if (e.rotSpeed == 0) e.rotSpeed = Rnd().Float(-8, 8);
  return BoardEffectList().Add(e);
}

TGameBoardEffect* TChainEffect::CreateNew(int n, float x, float y, int delay, int duration,
                                          float angle, float flipX) {
  TGameBoardEffect e = NewPiece(TBoardEffectKind::ChainEffect, x, y, delay, duration);
  e.n = n;
  e.FlipScaleX = flipX;
  const float s = Rnd().Float(4.5f, 5.5f);
  // This is a velocity along the angle at a speed of 4.5 to 5.5. For example, -45 degrees moves up
  // and right.
  e.ax = CosD(angle) * s;
  e.ay = SinD(angle) * s;
  e.rotSpeed = Rnd().Float(-3, 3);
  return BoardEffectList().Add(e);
}

TGameBoardEffect* TCrashedTilePart::CreateNew(int img, float x, float y, float drawX, float drawY,
                                              float size, int duration) {
  TGameBoardEffect e = NewPiece(TBoardEffectKind::CrashedTilePart, x, y, 0, duration);
  e.myImg = img;
  e.DrawX = drawX;
  e.DrawY = drawY;
  e.DrawW = size;
  e.DrawH = size;
  e.rotSpeed = Rnd().Float(-2, 2);
  // Sideways speed is 1 to 2 toward a random side, and the square always starts moving upward.
  e.ax = Rnd().Float(1, 2) * (Rnd().Int(0, 1) ? 1.0f : -1.0f);
  e.ay = Rnd().Float(-2, -1.5f);
  return BoardEffectList().Add(e);
}

// Add stops at kCapacity, so push_back never reallocates. A pointer from CreateNew can only shift
// when a pass erases pieces.
TBoardEffectList::TBoardEffectList() { items_.reserve(kCapacity); }

TGameBoardEffect* TBoardEffectList::Add(const TGameBoardEffect& e) {
  if (e.MaxLifeTime <= 0) return nullptr;
  // Refused pieces are counted for Dropped.
  if (static_cast<int>(items_.size()) >= kCapacity) {
    ++dropped_;
    return nullptr;
  }
  items_.push_back(e);
  return &items_.back();
}

void TBoardEffectList::Pass(int now, bool draw) {
  // Update and draw happen in one sweep in list order, so later pieces draw over earlier ones.
  for (TGameBoardEffect& e : items_) {
    e.update(now);
    if (draw && !e.dead) e.DrawNormal();
  }
  // Erasing shifts the remaining pieces, so pointers handed out earlier may now refer to other
  // pieces.
  std::erase_if(items_, [](const TGameBoardEffect& e) { return e.dead; });
  // Restores the scale, rotation and alpha that DrawNormal changed.
  if (draw) {
    plat::Graphics& g = plat::Gfx();
    g.SetScale(1, 1);
    g.SetRotation(0);
    g.SetAlpha(1);
  }
}

void TBoardEffectList::Update(int now) { Pass(now, false); }

void TBoardEffectList::Draw() { Pass(GameMilliSecs(), true); }

void TBoardEffectList::Clear() {
  items_.clear();
  dropped_ = 0;
}

TBoardEffectList& BoardEffectList() {
  // Created on the first call and shared by every caller.
  static TBoardEffectList list;
  return list;
}

void SetupBoardEffects() {
  const std::string dir = BaseDir + "gfx/effects/Board/";
  auto make = [](const std::string& path, int flags) {
    // Loaded now, with the screen, not at the first break in play.
    TImgRef img = CreateImg(path, flags, 0, 0);
    // Mid-handled, so x, y is the picture's centre and rotation turns around it.
    MidHandleImg(img.get());
    return img;
  };
  for (int i = 0; i < 3; ++i) {
    gPieces[i] = make(dir + "board-" + std::to_string(i) + ".png", -1);
  }
  for (int i = 0; i < 4; ++i) {
    gPieces[3 + i] = make(dir + "chain-" + std::to_string(i) + ".png", -1);
  }
  for (int i = 0; i < 2; ++i) {
    gTiles[i] = make(dir + "Tile" + std::to_string(i) + ".png",
                     plat::ImgMasked | plat::ImgFiltered | plat::ImgMipmapped);
  }
}

void DrawBoardEffects() { BoardEffectList().Draw(); }

void ClearBoardEffects() { BoardEffectList().Clear(); }

void EmitBoxBreak(float x, float y) {
  // Three box pieces are thrown left, right and straight up, each after its own small delay.
  TChestEffect::CreateNew(1, x + 1, y - 1, Rnd().Int(0, 50), kBreakLife, -1);
  TChestEffect::CreateNew(0, x + 7, y + 2, Rnd().Int(50, 100), kBreakLife, 1);
  TChestEffect::CreateNew(2, x, y + 8, Rnd().Int(35, 70), kBreakLife, 0);
}

namespace {

// The four links of one chain, along the cell's diagonal from the lower left (x mirrored
// by flip).
void EmitChain(float x, float y, float flip) {
  struct Link {
    int n;
    float dx, dy;
    int delayLo, delayHi;
    float angle;
  };
  // Each link holds its picture, its offset from the centre, its delay range in ms and its throw
  // angle. The first link starts at the lower left and the rest climb toward the upper right.
  static constexpr Link kLinks[] = {
      {3, -17, 18, 10, 20, -25},
      {4, -5, 5, 20, 30, -45},
      {5, 4, -5, 30, 40, -135},
      {6, 18, -18, 40, 50, -155},
  };
  for (const Link& l : kLinks) {
    // flip mirrors each link's x offset and its picture.
    TChainEffect::CreateNew(l.n, x + l.dx * flip, y + l.dy, Rnd().Int(l.delayLo, l.delayHi),
                            kBreakLife, l.angle, flip);
  }
}

}  // namespace

void EmitChainBreak(float x, float y) { EmitChain(x, y, 1); }

void EmitMirroredChainBreak(float x, float y) { EmitChain(x, y, -1); }

void EmitTileCrash(int kind, float x, float y) {
  // Kind 2 uses picture 0, kind 3 uses picture 1, and any other kind gets -1.
  const int img = kind == 2 ? 0 : (kind == 3 ? 1 : -1);
  // A kind without a crashed picture would throw sixteen invisible squares that only hold
  // up the board-clear win: it throws none.
  if (img < 0) return;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Square (i, j) sits at row i, column j of the tile whose top-left corner is (x - 26, y -
      // 26), and cuts the same square from the picture. For example, j 3 starts at x + 13 and at
      // 39 in the picture.
      TCrashedTilePart::CreateNew(img, x - 26 + kTileSquare * static_cast<float>(j),
                                  y - 26 + kTileSquare * static_cast<float>(i),
                                  kTileSquare * static_cast<float>(j),
                                  kTileSquare * static_cast<float>(i), kTileSquare, kBreakLife);
    }
  }
}
