#pragma once
// Where the game finds its data and keeps the player's files.

#include <string>

#include "data/DataPaths.h"  // BaseDir, ExpandPath, ExpandBaseDir

// The language folder name under BaseDir + "Local/" (the trimmed text of Game/Local.txt).
extern std::string LangDir;
// BaseDir + "local/" + LangDir + path (path starts with "/"): pictures that carry words.
std::string LocalisedPath(const std::string& path);
// The per-user folder, ending in "/", with "Data" and "Profiles" inside; "" when there
// is none (nothing is then saved).
extern std::string UserDir;

// Makes the per-user folder and its sub-folders (owner-only) and sets UserDir.
// overrideDir (from --user-dir) replaces the usual place when not empty. False, with a
// message, when the folder cannot be made or written.
bool SetupUserDir(const std::string& overrideDir = "");
