#pragma once
// Start-up: everything the game builds once, in order, then the main loop. It makes
// every screen and pop-up, so it sits above them all (its own library).

#include <string>

#include "app/CommandLine.h"  // TStartOptions

// Builds every screen, pop-up and loader in the order of registration, and fills the
// links through which the layers below reach the ones above them.
void CreateAllScreens();

// The global initialisation, then RunApplication. Returns the process exit code.
int StartGame(const TStartOptions& options);
// From the user folder to the main loop.
int RunApplication(const TStartOptions& options);

class TWarObject;
// A battle bought on the map: the war story pop-up tells its scene, then the battle's
// objects vanish and it stops being the map's current battle.
void TellWarStoryOnMap(TWarObject* battle);

// Lets go of the fonts and pictures held outside the screens, before the platform goes.
void ReleaseAppResources();

// Reads the language folder's name from "Game/Local.txt". Only a plain folder name is
// taken; anything else falls back to "en".
std::string ReadLangDir(const std::string& localFile);
