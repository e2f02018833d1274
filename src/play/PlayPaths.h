#pragma once
// Paths of the level screen's pictures: under the data folder, or under the language
// folder for pictures that carry words.

#include <string>

// BaseDir + path.
std::string GamePath(const std::string& path);
// BaseDir + "local/" + LangDir + path (path starts with "/").
std::string LocalisedPath(const std::string& path);
