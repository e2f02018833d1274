#pragma once
// The data folder and the placeholders that data files put in their paths.

#include <string>

// "Game/", relative to the working folder: the root of everything the game reads.
extern std::string BaseDir;

// Every "[BDIR]" and then every "[LANG]" replaced by BaseDir.
std::string ExpandPath(const std::string& path);
// Every "[BDIR]" replaced by BaseDir.
std::string ExpandBaseDir(const std::string& path);
