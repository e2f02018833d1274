/*
 * Keeps one shared list of fading overlay lines. UpdateAll adds a line every 250 to 300 ms of game
 * time, with a random image, x, drift and speed, then draws every line and drops the ones Draw
 * reports finished. The two images are loaded once and shared by all lines.
 */
#include "story/MovieLine.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"

plat::ImageRef TMovieLine::images_[2];
int TMovieLine::nextTime_ = 0;

namespace {
int LooksRand(int lo, int hi) { return plat::Looks().Int(lo, hi); }
}  // namespace

std::vector<TMovieLine>& TMovieLine::Lines() {
  static std::vector<TMovieLine> lines;
  return lines;
}

void TMovieLine::Clear() {
  Lines().clear();
  nextTime_ = 0;
}

void TMovieLine::LoadImages() {
  auto& g = plat::Gfx();
  for (int i = 0; i < 2; ++i) {
    if (images_[i]) continue;
    std::string path =
        plat::ResolvePath(BaseDir + "gfx/story/MovieLine" + std::to_string(i + 1) + ".png");
    if (plat::GetFileKind(path) == plat::FileKind::File)
      images_[i] = g.LoadImage(path, plat::ImgFiltered);
  }
}

void TMovieLine::UpdateAll() {
  int now = GameMilliSecs();
  auto& lines = Lines();
  if (now > nextTime_) {
    nextTime_ = now + LooksRand(250, 300);
    TMovieLine l;
    // n is 0 or 1 and picks one of the two images.
    l.n = LooksRand(0, 1);
    l.x = static_cast<float>(LooksRand(-171, 1195));
    l.MoveDist = static_cast<float>(LooksRand(-96, 96));
    l.PerSpeed = plat::Looks().Float(0.015f, 0.04f);
    l.BlinkTime = now + 75 * LooksRand(1, 4);
    lines.push_back(l);
  }
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Compacts the list in place and keeps the order; Draw both advances a line and reports
    // whether it is still alive.
    if (lines[i].Draw()) lines[kept++] = lines[i];
  }
  lines.resize(kept);
}

bool TMovieLine::Draw() {
  if (Per >= 1) return false;
  int now = GameMilliSecs();
  if (now > BlinkTime) {
    BlinkTime = BlinkSwitch ? now + 50 * LooksRand(1, 4) + 150 : now + 75 * LooksRand(1, 5) + 200;
    BlinkSwitch = 1 - BlinkSwitch;
  }
  Per = std::min(1.0f, Per + PerSpeed * Delta);
  // Fades in over the first 30% of progress, holds, then fades out: Per 0.15 and Per 0.85 both
  // give alpha 0.5.
  Alpha = Per < 0.3f ? Per / 0.3f : Per <= 0.7f ? 1.0f : 1.0f - (Per - 0.7f) / 0.3f;
  const plat::ImageRef& img = images_[n & 1];
  // Drawn only during the blink's off phase; without an image the line still ages but draws
  // nothing.
  if (!BlinkSwitch && img) {
    auto& g = plat::Gfx();
    g.SetColor(255, 255, 255);
    g.SetBlend(plat::Blend::Alpha);
    g.SetAlpha(Alpha * 0.5f);
    g.SetScale(1, 1);
    g.SetRotation(0);
    g.DrawImage(*img, x + MoveDist * Per, 0);
  }
  return true;
}
