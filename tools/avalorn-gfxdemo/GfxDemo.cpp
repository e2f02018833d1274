// A small scene drawn through the platform layer alone: the drawing check for a
// machine (does the window open, do blending, rotation, text and screenshots work).
//   avalorn-gfxdemo [--headless] [--windowed] [--frames N] [--screenshot FILE]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Display.h"
#include "platform/Platform.h"

namespace {

int Usage() {
  std::fputs("usage: avalorn-gfxdemo [--headless] [--windowed] [--frames N] [--screenshot FILE]\n",
             stderr);
  return 2;
}

std::vector<uint8_t> Disc(int size, int r, int g, int b) {
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
  const float c = (size - 1) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x - c, y - c) / c;
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = static_cast<uint8_t>(r), p[1] = static_cast<uint8_t>(g),
      p[2] = static_cast<uint8_t>(b);
      p[3] = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d * d));
    }
  }
  return px;
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false, windowed = false;
  int frames = 120;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      headless = true;
    } else if (a == "--windowed") {
      windowed = true;
    } else if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end || n < 1 || n > 1000000) return Usage();
      frames = static_cast<int>(n);
    } else if (a == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else {
      return Usage();
    }
  }

  plat::PlatformOptions po;
  po.headless = headless;
  std::string error;
  if (!plat::Init(po, &error)) {
    std::fprintf(stderr, "avalorn-gfxdemo: %s\n", error.c_str());
    return 1;
  }
  plat::DisplayMode mode;
  if (!plat::OpenGraphics(!windowed, &mode)) {
    std::fprintf(stderr, "avalorn-gfxdemo: no window could be opened\n");
    return 1;
  }
  plat::Win().SetTitle("Avalorn drawing check");
  plat::Graphics& g = plat::Gfx();
  auto gold = Disc(64, 255, 200, 80);
  auto blue = Disc(64, 40, 120, 255);
  auto goldImg = g.CreateImage(64, 64, gold.data(), plat::ImgFiltered);
  auto blueImg = g.CreateImage(64, 64, blue.data(), plat::ImgFiltered);
  g.MidHandleImage(*goldImg);
  g.MidHandleImage(*blueImg);
  auto font = g.LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32, true);

  const float frameX = g.CanvasOffsetX() + (mode.wideFrame ? plat::kWideFrameX : 0);
  for (int f = 0; f < frames; ++f) {
    g.SetClsColor(20, 40, 90);
    g.Cls();
    g.SetOrigin(frameX, g.CanvasOffsetY());
    g.SetBlend(plat::Blend::Solid);
    g.SetColor(230, 225, 210);
    g.SetAlpha(1);
    g.SetScale(1, 1);
    g.SetRotation(0);
    // A marble floor across the whole canvas, down to the frame's bottom.
    g.DrawRect(-plat::kWideFrameX, 600, plat::kCanvasW, plat::kFrameH - 600);
    g.SetColor(255, 255, 255);
    for (int i = 0; i < 12; ++i) {
      const float t = static_cast<float>(f) * 0.03f + static_cast<float>(i) * 0.52f;
      g.SetBlend(i % 2 ? plat::Blend::Alpha : plat::Blend::Light);
      g.SetRotation(static_cast<float>(f * 3 + i * 30));
      g.SetScale(1.0f + 0.5f * std::sin(t), 1.0f);
      g.DrawImage(i % 2 ? *blueImg : *goldImg, 512 + 300 * std::cos(t), 330 + 200 * std::sin(t), 0);
    }
    g.SetRotation(0);
    g.SetScale(1, 1);
    g.SetBlend(plat::Blend::Alpha);
    g.SetFont(font);
    g.SetColor(40, 30, 20);
    const std::string title = "Avalorn \xE2\x80\x94 \xCE\x91\xCE\xB2\xCE\xB3";
    g.DrawText(title, 512 - g.TextWidth(title) / 2, 660);
    g.SetColor(255, 255, 255);
    const bool last = f + 1 == frames;
    if (last && !screenshot.empty() && !plat::Headless()) {
      if (!g.Screenshot(screenshot)) {
        std::fprintf(stderr, "avalorn-gfxdemo: could not save %s\n", screenshot.c_str());
        plat::Shutdown();
        return 1;
      }
    }
    g.Flip();
    plat::Snd().Update();
    if (plat::Win().TakeCloseRequest()) break;
  }
  std::printf("avalorn-gfxdemo: %d frames, %d draw calls in the last\n", frames,
              g.DrawCallsLastFrame());
  plat::Shutdown();
  return 0;
}
