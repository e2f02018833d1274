#pragma once
// The current screen, the registries of screens and pop-ups, and the main loop.

#include <functional>
#include <string>
#include <vector>

class TScreen;
class TPopUp;

class Control {
 public:
  static TScreen* CurrScreen;
  static std::vector<TScreen*> ScreenList;
  static std::vector<TPopUp*> PopUpList;

  static void Setup();
  // Run at the start of every frame, before the system step (the autoplayer).
  static std::function<void()> FrameHook;
  static void DrawDebugInfo() {}
  static void Draw();
  static void Update();
  static void Interface();
  static void FlipScreen();
  // Runs frames until the process is to end; returns the exit code.
  static int MainLoop();
  static void PrepareScreen(TScreen* screen);
  static TScreen* GetScreenByName(const std::string& name);
  static void SetCurrScreen(TScreen* screen);
  static void SetCurrScreenInstantly(TScreen* screen);
  static void SetCurrPopUp(TPopUp* popup);
  static void SetStartScreen(TScreen* screen);
  static void AddScreen(TScreen* screen);
  static void AddPopUp(TPopUp* popup);

  // Forgets the registries (tests).
  static void Reset();
};
