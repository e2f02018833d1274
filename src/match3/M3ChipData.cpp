#include "match3/M3ChipData.h"

#include "match3/M3Game.h"
#include "platform/Platform.h"

int TM3ChipData::LoadGFX() {
  for (auto& i : gfx) {
    if (i) i->Reload();
  }
  for (auto& i : gfxShadow) {
    if (i) i->Reload();
  }
  return 0;
}

int TM3ChipData::FreeGFX() { return 0; }

TImg* TM3ChipData::GetGFX(int frame) const {
  if (frame < 0 || frame >= static_cast<int>(gfx.size())) return nullptr;
  return gfx[frame].get();
}

int TM3ChipData::DrawShadow(float, float, int) {
  // Shadow pictures are loaded but not drawn; a kind without them only sets and
  // restores the shadow colour, which leaves nothing on screen.
  return 0;
}

namespace {
float g_rememberedAlpha = 1;
}

int TM3ChipData::DrawGFX(float x, float y, int frame, int restoreAlpha) {
  plat::Graphics& graphics = plat::Gfx();
  graphics.SetColor(255, 255, 255);
  if (restoreAlpha) graphics.SetAlpha(g_rememberedAlpha);
  if (TImg* img = GetGFX(frame)) img->draw(x, y);
  return 0;
}

int TM3ChipData::Draw(float x, float y, int frame) {
  g_rememberedAlpha = plat::Gfx().GetAlpha();
  DrawShadow(x, y, frame);
  return DrawGFX(x, y, frame, 1);
}
