#pragma once
// Paths of the level screen's pictures: under the data folder, or under the language
// folder for pictures that carry words.

#include <string>

#include "app/Paths.h"  // LocalisedPath

// BaseDir + path.
std::string GamePath(const std::string& path);
