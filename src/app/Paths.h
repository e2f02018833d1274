#pragma once
// Where the game finds its data and keeps the player's files.

#include <string>

#include "data/DataPaths.h"  // BaseDir, ExpandPath, ExpandBaseDir

// Where the installed data lies, relative to the installed program's folder
// ("../share/avalorn" for the usual layout; the build gives the real one).
extern const char* const kInstalledDataDir;
// The data folder for BaseDir, ending in "/". Looked for in this order: the installed
// data beside the program (programDir + kInstalledDataDir), "Game/" in the working
// folder (the game run from its source folder), then "Game/" above the program's folder
// (a build folder inside the source folder, started from anywhere). A folder counts when
// it holds "Local.txt". When none does: "Game/", whose missing files are then reported
// as they are read. programDir ends in "/" (plat::ProgramDir()); "" skips the folders
// found from it.
std::string FindBaseDir(const std::string& programDir);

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
