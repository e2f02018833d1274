/*
 * Runs a flock route from Dim towards TargetDim. LoadData reads the route's speeds, rotation and
 * emission settings from the block. Load resets the route and Free clears it. Update advances it
 * with the picture count, and Draw draws each bird that is flying.
 */
#include "effects/BackgroundBirdRoute.h"

#include "data/GameClock.h"
#include "platform/Platform.h"

int TBackgroundBirdRoute::LoadData(const TBlockFileRef& block, const std::string& path) {
  TBackgroundSprites::LoadData(block, path);
  Route.Dim = Dim;
  Route.TargetDim = BackgroundPlace(block, "TargetDim");
  Route.SpeedMin = BlockFloat(block, "Speed", 0);
  Route.SpeedMax = BlockFloat(block, "Speed", 1);
  Route.Rotation = BlockFloat(block, "Rotation");
  Route.EmissionMin = BlockInt(block, "Emission", 0);
  Route.EmissionMax = BlockInt(block, "Emission", 1);
  // The Emission entry holds five values by index: the two emission bounds, the start spread, and
  // the two count bounds.
  Route.StartSpread = BlockInt(block, "Emission", 2);
  Route.CountMin = BlockInt(block, "Emission", 3);
  Route.CountMax = BlockInt(block, "Emission", 4);
  return 0;
}

int TBackgroundBirdRoute::Load() {
  TBackgroundSprites::Load();
  Route.Reset();
  return 0;
}

int TBackgroundBirdRoute::Free() {
  Route.Clear();
  return TBackgroundSprites::Free();
}

int TBackgroundBirdRoute::Update() { return Route.Update(PictureCount()); }

int TBackgroundBirdRoute::Draw() {
  const int now = GameMilliSecs();
  plat::Graphics& g = plat::Gfx();
  for (const TBackgroundBird& b : Route.Birds) {
    // A bird that is not flying now, or whose picture is missing, is skipped. Its alpha is scaled
    // by BackgroundAlpha.
    const plat::Image* img = b.isFlying(now) ? Picture(b.n) : nullptr;
    if (!img) continue;
    SetDrawState(b.Alpha() * BackgroundAlpha);
    g.SetRotation(b.rotation);
    g.DrawImage(*img, b.X(), b.Y());
  }
  return 0;
}
