/*
 * Ties a cloud area to a background object. LoadData fills Area with the object's place and its
 * Speed, Alpha and Emission keys. Load resets Area once the pictures are in. Update advances Area
 * with the number of pictures that actually loaded. Draw shows each live cloud with its chosen
 * picture.
 */
#include "effects/BackgroundCloudArea.h"

#include "platform/Platform.h"

int TBackgroundCloudArea::LoadData(const TBlockFileRef& block, const std::string& path) {
  TBackgroundSprites::LoadData(block, path);
  // Area keeps its own copy of the place, so the object's Dim must be read before this line.
  Area.Dim = Dim;
  Area.SpeedMin = BlockFloat(block, "Speed", 0);
  Area.SpeedMax = BlockFloat(block, "Speed", 1);
  Area.AlphaMin = BlockFloat(block, "Alpha", 0);
  Area.AlphaMax = BlockFloat(block, "Alpha", 1);
  Area.EmissionMin = BlockInt(block, "Emission", 0);
  Area.EmissionMax = BlockInt(block, "Emission", 1);
  Area.EmissionCount = BlockInt(block, "Emission", 2);
  return 0;
}

int TBackgroundCloudArea::Load() {
  TBackgroundSprites::Load();
  Area.Reset();
  return 0;
}

int TBackgroundCloudArea::Free() {
  Area.Clear();
  return TBackgroundSprites::Free();
}

int TBackgroundCloudArea::Update() { return Area.Update(PictureCount()); }

int TBackgroundCloudArea::Draw() {
  plat::Graphics& g = plat::Gfx();
  for (const TCloudObj& c : Area.Clouds) {
    // A dead cloud, or one whose index lies past the loaded pictures, is skipped.
    const plat::Image* img = c.alive ? Picture(c.n) : nullptr;
    if (!img) continue;
    // The cloud's fade, its own alpha and the background's alpha multiply, e.g. 0.5 × 0.8 × 1 =
    // 0.4.
    SetDrawState(c.fade * c.alpha * BackgroundAlpha);
    g.DrawImage(*img, c.x, c.y);
  }
  return 0;
}
