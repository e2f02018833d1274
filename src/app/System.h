#pragma once
// The per-frame system step, the pause shown while the window is suspended, the
// loading notice, the display mode, and the way the game ends.

#include <functional>
#include <string>

#include "platform/Graphics.h"

extern std::string PauseText;
extern std::string LoadingText;
extern plat::FontRef PauseFont;
extern int DebugLogOn;
// The 1024-wide frame sits 171 units right of the canvas's left edge.
extern int WideFrame;

void DebugLog(const std::string& text);

void UpdateSystem();
// A close request or Alt+F4 saves and ends the game; true when it did.
bool CheckExit();
void PauseLoop();
// Saves the profile list and the options, through SaveGameState: start-up hangs their
// saves there (the system step knows neither). Unset, nothing is saved.
void SaveOnExit();
extern std::function<void()> SaveGameState;
void DrawLoadingNotice();
// Draws text centred on (512, 384) in the pause font, as the pause and loading notices do.
void DrawCentredNotice(const std::string& text);

// Opens the window (or changes the mode of the open one) from the FullScreen setting,
// or from `fullScreen` when given.
void OpenGraphics();
void OpenGraphicsMode(bool fullScreen);
// Maps the canvas again after the window was resized; true when it was.
bool FollowWindowSize();
// Shows the window full screen or windowed and sets FullScreen to match. A window that
// cannot change mode keeps the one it had, and the setting too (false). With no window
// open yet only the setting changes.
bool SetFullScreen(bool on);
// Alt+Enter or F11, from anywhere in the game: the other mode than the one shown, kept
// in the settings file at once.
bool FullScreenKeyHit();
void ToggleFullScreen();
void SetVirtualGraphics(int width, int height, int mode);
// Sets the drawing origin for the next frame, canvas offsets included.
void SetFrameOrigin();

// The game ends by asking the main loop to stop (after saving where that is due).
extern int ExitRequested;
void RequestExit();
// Alt (left or right) held and F4 hit.
bool AltF4Hit();
