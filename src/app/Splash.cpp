#include "app/Splash.h"

#include "app/DeltaTime.h"
#include "app/Frames.h"
#include "app/System.h"
#include "data/DataPaths.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"

void TSplash::Setup() {
  images.clear();
  for (int i = 0; i < 5; ++i) {
    std::string base = BaseDir + "Splash/Splash" + std::to_string(i);
    std::string path = base + ".png";
    if (!plat::FileExists(path)) path = base + ".jpg";
    if (!plat::FileExists(path)) continue;
    plat::ImageRef img = LoadPicture(path, true);
    if (!img) continue;
    images.push_back(img);
  }
  actN = 0;
}

void TSplash::UpdateFade() {
  // A plain step: the next picture waits for the fade to arrive.
  fade = StepToward(fade, dFade, fSpeed * Delta);
}

void TSplash::Update() {
  UpdateFrameTime();
  Mouse.update();
  GameMilliSecs();
  UpdateFade();
  if (GameMilliSecs() > nextFrame) dFade = 1;
  if (fade == 1 && dFade == 1) {
    actN += 1;
    nextFrame = GameMilliSecs() + timeFrame;
    if (actN < static_cast<int>(images.size())) dFade = 0;
  }
}

void TSplash::Draw() {
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetScale(1, 1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetAlpha(1.0f);
  if (actN >= 0 && actN < static_cast<int>(images.size())) {
    g.DrawImage(*images[static_cast<size_t>(actN)], 512, 384);
  }
  g.SetColor(0, 0, 0);
  g.SetAlpha(fade);
  g.DrawRect(-1000, -1000, 3000, 2000);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1.0f);
}

bool TSplash::Done() const {
  return fade == 1 && dFade == 1 && actN >= static_cast<int>(images.size());
}

void TSplash::Mainloop() {
  if (images.empty()) return;
  fade = 1;
  dFade = 0;
  nextFrame = GameMilliSecs() + timeFrame;
  ResetFrameTime();
  while (!ExitRequested) {
    plat::Gfx().Cls();
    Update();
    Draw();
    SetFrameOrigin();
    PresentFrame();
    if (Mouse.leftPressed) dFade = 1;
    if (Done()) break;
    // A close request during the splash ends the game as it would later.
    CheckExit();
  }
}
