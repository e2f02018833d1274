#include "app/System.h"

#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/LoadingScreen.h"
#include "app/Settings.h"
#include "data/Log.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "scene/Mouse.h"

std::string PauseText;
std::string LoadingText;
plat::FontRef PauseFont;
int DebugLogOn = 0;
int WideFrame = 0;
int ExitRequested = 0;

void DebugLog(const std::string& text) {
  if (DebugLogOn) LogLine("> %s", text.c_str());
}

void RequestExit() { ExitRequested = 1; }

bool AltF4Hit() {
  auto& in = plat::In();
  bool alt = in.KeyDown(plat::KeyLAlt) || in.KeyDown(plat::KeyRAlt);
  return in.KeyHit(plat::KeyF4) > 0 && alt;
}

bool CheckExit() {
  if (plat::Win().TakeCloseRequest() || AltF4Hit()) {
    SaveOnExit();
    RequestExit();
    return true;
  }
  return false;
}

void UpdateSystem() {
  UpdateFrameTime();
  GlobalSnd::Update();
  plat::Snd().Update();
  Mouse.update();
  GameMilliSecs();
  if (plat::Win().Suspended()) PauseLoop();
  if (ExitRequested) return;
  CheckExit();
}

void DrawCentredNotice(const std::string& text) {
  auto& g = plat::Gfx();
  g.Cls();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1.0f);
  if (PauseFont) g.SetFont(PauseFont);
  int tw = g.TextWidth(text);
  int th = g.TextHeight(text);
  g.DrawText(text, static_cast<float>(512 - tw / 2), static_cast<float>(384 - th / 2));
}

void PauseLoop() {
  if (Control::CurrScreen && Control::CurrScreen == LoadingScreen) return;
  GlobalSnd::PauseAllSounds();
  for (;;) {
    DrawCentredNotice(PauseText);
    FreezeGameClock();
    UpdateFrameTime();
    plat::Gfx().Flip();
    if (!plat::Win().Suspended()) {
      GlobalSnd::ResumeAllSounds();
      FreezeGameClock();  // the paused time stays out of the game clock
      return;
    }
    if (CheckExit()) return;
    // Wait for the window system instead of drawing the notice as fast as we can.
    plat::Win().WaitEvents(100);
  }
}

std::function<void()> SaveGameState;

void SaveOnExit() {
  if (SaveGameState) SaveGameState();
}

void DrawLoadingNotice() {
  DrawCentredNotice(LoadingText);
  SetFrameOrigin();
  plat::Gfx().Flip();
}

void SetVirtualGraphics(int width, int height, int mode) {
  plat::Gfx().SetVirtualGraphics(width, height, mode);
}

void SetFrameOrigin() {
  auto& g = plat::Gfx();
  float base = WideFrame ? plat::kWideFrameX : 0.0f;
  g.SetOrigin(base + g.CanvasOffsetX(), g.CanvasOffsetY());
}

void OpenGraphicsMode(bool fullScreen) {
  plat::DisplayMode mode;
  if (!plat::OpenGraphics(fullScreen, &mode)) {
    plat::Win().MessageBox("Avalorn", "The game window could not be opened.");
    RequestExit();
    return;
  }
  WideFrame = mode.wideFrame ? 1 : 0;
  SetFrameOrigin();
}

void OpenGraphics() { OpenGraphicsMode(FullScreen != 0); }
