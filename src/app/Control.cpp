/*
 * Holds the current screen and the lists of registered screens and pop-ups, and runs the frame
 * loop: hook, system step and screen update, draw and present, then input. While any pop-up is
 * shown, input goes to the topmost one and not to the screen. PrepareScreen drops pending input,
 * leaves the old screen and prepares the new one; SetCurrScreenInstantly and SetStartScreen only
 * set the pointer.
 */
#include "app/Control.h"

#include <algorithm>

#include "app/DeltaTime.h"
#include "app/Frames.h"
#include "app/Paths.h"
#include "app/PopUp.h"
#include "app/Screen.h"
#include "app/System.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"

TScreen* Control::CurrScreen = nullptr;
std::vector<TScreen*> Control::ScreenList;
std::vector<TPopUp*> Control::PopUpList;

namespace {
void DiscardHits() { plat::In().Flush(); }

std::string ReadTrimmed(const std::string& path) {
  std::string text;
  if (!plat::ReadText(plat::ResolvePath(path), &text)) {
    LogLine("Missing text file: %s", path.c_str());
    return "";
  }
  return Trim(text);
}
}  // namespace

void Control::Setup() {
  PauseFont = plat::Gfx().LoadFont(plat::ResolvePath(BaseDir + "Gfx/font.ttf"), 32, true);
  PauseText = ReadTrimmed(BaseDir + "Local/" + LangDir + "/Txt/Pause.txt");
  LoadingText = ReadTrimmed(BaseDir + "Local/" + LangDir + "/Txt/LoadingText.txt");
}

// Every frame starts from plain drawing state (no scale or rotation, full alpha, alpha blending,
// white), so a screen does not inherit what the last one left.
void Control::Draw() {
  auto& g = plat::Gfx();
  g.Cls();
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(1.0f);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  if (CurrScreen) {
    CurrScreen->Draw();
  } else {
    // Without a current screen a warning is drawn in white over four black copies offset by one
    // pixel, which outline it on any background.
    const char* text = "NO CURR SCREEN SET!";
    g.SetColor(0, 0, 0);
    g.DrawText(text, 9, 9);
    g.DrawText(text, 11, 9);
    g.DrawText(text, 9, 11);
    g.DrawText(text, 11, 11);
    g.SetColor(255, 255, 255);
    g.DrawText(text, 10, 10);
  }
  FlipScreen();
}

void Control::Update() {
  UpdateSystem();
  if (ExitRequested) return;
  if (CurrScreen) CurrScreen->Update();
}

// A shown pop-up takes the input even while locked: the screen beneath gets nothing until no
// pop-up is shown.
void Control::Interface() {
  if (!CurrScreen) return;
  if (!CurrScreen->ShowedPopUps.empty()) {
    TPopUp* top = CurrScreen->ShowedPopUps.back();
    if (!top->isLocked) top->Interface();
    return;
  }
  CurrScreen->Interface();
}

void Control::FlipScreen() {
  auto& g = plat::Gfx();
  g.SetColor(0, 0, 0);
  g.SetScale(1, 1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetAlpha(1.0f);
  // Black strip from the last frame row downward across the whole canvas, drawn after the screen
  // so it lies over whatever the screen drew there.
  g.DrawRect(-plat::kWideFrameX, plat::kFrameH - 1, plat::kCanvasW, 8);
  PresentFrame();
  SetFrameOrigin();
}

std::function<void()> Control::FrameHook;

int Control::MainLoop() {
  while (!ExitRequested) {
    if (FrameHook) FrameHook();
    Update();
    // An exit asked for during the update stops the loop without drawing another frame; one asked
    // for while drawing (the frame limit) still lets Interface run once.
    if (ExitRequested) break;
    Draw();
    Interface();
  }
  return 0;
}

void Control::PrepareScreen(TScreen* screen) {
  DiscardHits();
  if (screen) screen->ClearButtons();
  if (CurrScreen) CurrScreen->Leave();
  if (screen) {
    screen->Prepare();
    screen->Calculate();
  }
}

// Names compare case-insensitively and the first registered match wins; nullptr when none matches.
TScreen* Control::GetScreenByName(const std::string& name) {
  std::string n = UpperCase(name);
  for (TScreen* s : ScreenList) {
    if (UpperCase(s->Name) == n) return s;
  }
  return nullptr;
}

void Control::SetCurrScreen(TScreen* screen) {
  DiscardHits();
  PrepareScreen(screen);
  CurrScreen = screen;
}

void Control::SetCurrScreenInstantly(TScreen* screen) { CurrScreen = screen; }

void Control::SetCurrPopUp(TPopUp* popup) {
  if (CurrScreen) CurrScreen->ShowPopUpOnScreen(popup);
}

void Control::SetStartScreen(TScreen* screen) { CurrScreen = screen; }

void Control::AddScreen(TScreen* screen) { ScreenList.push_back(screen); }

void Control::AddPopUp(TPopUp* popup) { PopUpList.push_back(popup); }

void Control::Reset() {
  CurrScreen = nullptr;
  ScreenList.clear();
  PopUpList.clear();
}
