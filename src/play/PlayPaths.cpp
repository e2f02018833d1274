/*
 * Joins BaseDir and path by plain concatenation, adding no separator.
 */
#include "play/PlayPaths.h"

#include "app/Paths.h"

std::string GamePath(const std::string& path) { return BaseDir + path; }
