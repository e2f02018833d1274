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
  paths.clear();
  for (int i = 0; i < 5; ++i) {
    std::string base = BaseDir + "Splash/Splash" + std::to_string(i);
    std::string path = base + ".png";
    if (!plat::FileExists(path)) path = base + ".jpg";
    if (!plat::FileExists(path)) continue;
    paths.push_back(path);
  }
  images.resize(paths.size());
  actN = 0;
  LoadCurrent();
}

void TSplash::LoadCurrent() {
  if (actN > 0 && actN <= static_cast<int>(images.size())) images[actN - 1].reset();
  while (actN < static_cast<int>(images.size()) && !images[actN]) {
    images[actN] = LoadPicture(paths[actN], true);
    if (images[actN]) break;
    images.erase(images.begin() + actN);
    paths.erase(paths.begin() + actN);
  }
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
    // Decoded while the screen is black.
    LoadCurrent();
    if (actN < static_cast<int>(images.size())) dFade = 0;
  }
}

void TSplash::Draw() {
  // All black: the clear has done that already.
  if (fade >= 1) return;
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
  bool first = true;
  while (!ExitRequested) {
    plat::Gfx().Cls();
    Update();
    // The first frame stays the black the picture fades in from (it is 95% black), so
    // that the window shows before the first drawing state is compiled.
    if (!first) Draw();
    first = false;
    SetFrameOrigin();
    PresentFrame();
    if (Mouse.leftPressed) dFade = 1;
    if (Done()) break;
    // A close request during the splash ends the game as it would later.
    CheckExit();
  }
}
