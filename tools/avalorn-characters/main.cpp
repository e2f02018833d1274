// Draws the story characters through the game's own vector objects, for judging them:
// each character in its resting pose, and beside it its face as drawn (open eyes,
// closed mouth), with the eyes closed and with each of the three mouth shapes. Three
// characters a page; each page is saved as a screenshot.
//   avalorn-characters [--windowed] OUT_PREFIX   (pages OUT_PREFIX-1.png ...)

#include <cmath>
#include <cstdio>
#include <string>

#include "data/DataPaths.h"
#include "data/MathUtil.h"
#include "platform/Canvas.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "scene/AppVector.h"
#include "scene/AppVectorObj.h"
#include "story/Character.h"

namespace {

constexpr int kRowH = 256;
constexpr int kFigureW = 200;
constexpr int kFaceW = 233;

// Where the neck stands from the object's drawing point (the Body bone's offset).
void NeckOffset(TCharacter& c, float* nx, float* ny) {
  *nx = 0, *ny = 0;
  TAppVector* body = c.Obj ? c.Obj->GetVector("Body") : nullptr;
  if (!body) return;
  *nx = CosD(body->CurrState.Angle) * body->CurrState.Dist;
  *ny = SinD(body->CurrState.Angle) * body->CurrState.Dist;
}

// The character with its neck at (x, y), at scale s, clipped to the cell.
void DrawAt(TCharacter& c, float x, float y, float s, int cx, int cy, int cw, int ch) {
  auto& g = plat::Gfx();
  float nx, ny;
  NeckOffset(c, &nx, &ny);
  // The viewport ignores the origin: it is placed where the page's left edge is.
  float ox, oy;
  g.GetOrigin(ox, oy);
  g.SetViewport(cx + static_cast<int>(ox), cy + static_cast<int>(oy), cw, ch);
  g.SetScale(s, s);
  g.SetAlpha(1);
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  c.Obj->Draw(x - nx * s, y - ny * s);
  g.SetScale(1, 1);
  g.SetViewport(static_cast<int>(ox), static_cast<int>(oy), plat::kCanvasW, plat::kFrameH);
}

void DrawRow(TCharacter& c, int row) {
  auto& g = plat::Gfx();
  int top = row * kRowH;
  g.SetBlend(plat::Blend::Solid);
  g.SetColor(row % 2 ? 58 : 66, row % 2 ? 52 : 60, row % 2 ? 62 : 70);
  g.DrawRect(0, static_cast<float>(top), plat::kCanvasW, kRowH);
  if (!c.Obj) return;
  c.Obj->SetCurrAnimClear();
  c.EyesUp();
  c.ShowLips(0);
  DrawAt(c, kFigureW / 2.0f, top + 150.0f, 0.36f, 0, top, kFigureW, kRowH);
  for (int k = 0; k < 5; ++k) {
    // Face as drawn, eyes closed, then mouths A, E, U.
    if (k == 1)
      c.EyesDown();
    else
      c.EyesUp();
    c.ShowLips(k >= 2 ? k - 1 : 0);
    int cx = kFigureW + k * kFaceW;
    DrawAt(c, cx + kFaceW / 2.0f, top + 310.0f, 1.0f, cx + 4, top + 4, kFaceW - 8, kRowH - 8);
  }
  c.EyesUp();
  c.ShowLips(0);
}

}  // namespace

int main(int argc, char** argv) {
  bool windowed = false;
  std::string prefix;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--windowed") {
      windowed = true;
    } else if (prefix.empty() && !a.empty() && a[0] != '-') {
      prefix = a;
    } else {
      std::fputs("usage: avalorn-characters [--windowed] OUT_PREFIX\n", stderr);
      return 2;
    }
  }
  if (prefix.empty()) {
    std::fputs("usage: avalorn-characters [--windowed] OUT_PREFIX\n", stderr);
    return 2;
  }
  plat::PlatformOptions po;
  std::string error;
  if (!plat::Init(po, &error)) {
    std::fprintf(stderr, "avalorn-characters: %s\n", error.c_str());
    return 1;
  }
  plat::DisplayMode mode;
  if (!plat::OpenGraphics(!windowed, &mode)) {
    std::fprintf(stderr, "avalorn-characters: no window could be opened\n");
    return 1;
  }
  BaseDir = "Game/";
  CreateCharacters();
  auto& g = plat::Gfx();
  auto& list = CharacterList();
  int pages = static_cast<int>((list.size() + 2) / 3);
  for (int p = 0; p < pages; ++p) {
    // Two frames a page: the screenshot is taken of the frame drawn before it.
    for (int pass = 0; pass < 2; ++pass) {
      g.SetClsColor(30, 28, 34);
      g.Cls();
      // The page is the whole wide canvas, left of the game's 1024 frame too.
      g.SetOrigin(g.CanvasOffsetX() - plat::kWideFrameX, g.CanvasOffsetY());
      for (int r = 0; r < 3 && p * 3 + r < static_cast<int>(list.size()); ++r)
        DrawRow(*list[p * 3 + r], r);
      if (pass == 1) {
        std::string path = prefix + "-" + std::to_string(p + 1) + ".png";
        if (!g.Screenshot(path)) {
          std::fprintf(stderr, "avalorn-characters: could not save %s\n", path.c_str());
          plat::Shutdown();
          return 1;
        }
        std::printf("%s\n", path.c_str());
      }
      g.Flip();
    }
  }
  plat::Shutdown();
  return 0;
}
