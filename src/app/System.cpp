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

bool AltF4Hit() { return plat::In().KeyHitWithAlt(plat::KeyF4) > 0; }

bool CheckExit() {
  if (plat::Win().TakeCloseRequest() || AltF4Hit()) {
    SaveOnExit();
    RequestExit();
    return true;
  }
  return false;
}

bool FullScreenKeyHit() {
  auto& in = plat::In();
  // Only Return hit with Alt is taken: a plain Enter still reaches the screen.
  bool altEnter = in.KeyHitWithAlt(plat::KeyReturn) > 0;
  return in.KeyHit(plat::KeyF11) > 0 || altEnter;
}

void UpdateSystem() {
  UpdateFrameTime();
  FollowWindowSize();
  GlobalSnd::Update();
  plat::Snd().Update();
  Mouse.update();
  GameMilliSecs();
  if (plat::Win().Suspended()) PauseLoop();
  if (ExitRequested) return;
  if (CheckExit()) return;
  if (FullScreenKeyHit()) ToggleFullScreen();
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
  DebugLog("Paused: the window is minimised or has lost the focus");
  for (;;) {
    FollowWindowSize();
    DrawCentredNotice(PauseText);
    FreezeGameClock();
    UpdateFrameTime();
    plat::Gfx().Flip();
    if (!plat::Win().Suspended()) {
      GlobalSnd::ResumeAllSounds();
      FreezeGameClock();  // the paused time stays out of the game clock
      // The pause waited for events, so its last frame was long: no jump of Delta.
      ResetFrameTime();
      // The click that brought the window back, and keys pressed meanwhile, were not
      // meant for the game.
      plat::In().Flush();
      DebugLog("Resumed");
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

bool FollowWindowSize() {
  plat::DisplayMode mode;
  if (!plat::FollowWindowSize(&mode)) return false;
  WideFrame = mode.wideFrame ? 1 : 0;
  SetFrameOrigin();
  return true;
}

bool SetFullScreen(bool on) {
  const int before = FullScreen;
  FullScreen = on ? 1 : 0;
  if (!plat::Win().IsOpen()) return true;  // the setting waits for the window
  const bool wasFull = plat::CurrentDisplayMode().fullScreen;
  plat::DisplayMode mode;
  if (!plat::OpenGraphics(on, &mode)) {
    // The game goes on in the mode it had.
    LogLine("The window could not be switched %s; it stays as it was.",
            on ? "to full screen" : "to a window");
    FullScreen = before;
    if (plat::OpenGraphics(wasFull, &mode)) WideFrame = mode.wideFrame ? 1 : 0;
    SetFrameOrigin();
    return false;
  }
  WideFrame = mode.wideFrame ? 1 : 0;
  SetFrameOrigin();
  // Changing the mode blocks for a moment: that time is not game time. Headless no
  // time passes, and a reset would only stop the frame.
  if (!plat::Headless()) ResetFrameTime();
  return true;
}

void ToggleFullScreen() {
  // The mode the player sees, which --windowed may have made differ from the setting.
  const bool full = plat::Win().IsOpen() ? plat::CurrentDisplayMode().fullScreen : FullScreen != 0;
  if (!SetFullScreen(!full)) return;
  std::string why;
  if (!Settings::Save(&why)) LogLine("The full screen setting was not saved (%s)", why.c_str());
}
