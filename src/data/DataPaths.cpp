/*
 * Expands path placeholders by plain text substitution, with the shared BaseDir as the replacement
 * text.
 */
#include "data/DataPaths.h"

std::string BaseDir = "Game/";

namespace {

// Works on its own copy of s and replaces left to right; for example "[BDIR]x" gives "Game/x".
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  size_t at = 0;
  while ((at = s.find(from, at)) != std::string::npos) {
    s.replace(at, from.size(), to);
    at += to.size();  // the replacement is never searched again
  }
  return s;
}

}  // namespace

std::string ExpandBaseDir(const std::string& path) { return ReplaceAll(path, "[BDIR]", BaseDir); }

std::string ExpandPath(const std::string& path) {
  return ReplaceAll(ExpandBaseDir(path), "[LANG]", BaseDir);
}
