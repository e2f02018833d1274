#include "app/Paths.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/TextUtil.h"
#include "platform/Files.h"
#include "platform/UserFolder.h"

#ifndef AVALORN_INSTALLED_DATA
#define AVALORN_INSTALLED_DATA "../share/avalorn"
#endif

const char* const kInstalledDataDir = AVALORN_INSTALLED_DATA;
std::string LangDir;
std::string UserDir;

namespace {

bool HoldsGameData(const std::string& dir) {
  return plat::GetFileKind(dir + "Local.txt") == plat::FileKind::File;
}

// dir as a tidy folder path ending in "/" (the ".." of the installed layout folded away).
std::string FolderPath(const std::string& dir) {
  std::string p = std::filesystem::path(dir).lexically_normal().string();
  if (p.empty() || p.back() != '/') p += '/';
  return p;
}

}  // namespace

std::string FindBaseDir(const std::string& programDir) {
  std::vector<std::string> candidates;
  if (!programDir.empty()) candidates.push_back(FolderPath(programDir + kInstalledDataDir));
  candidates.push_back("Game/");
  if (!programDir.empty()) candidates.push_back(FolderPath(programDir + "../Game"));
  for (const std::string& dir : candidates) {
    if (HoldsGameData(dir)) return dir;
  }
  return "Game/";
}

std::string LocalisedPath(const std::string& path) { return BaseDir + "local/" + LangDir + path; }

bool SetupUserDir(const std::string& overrideDir) {
  // The folder is private to its owner: profiles and settings are nobody else's, so
  // no access is granted to other accounts.
  plat::UserFolder f = plat::SetupUserFolder(overrideDir);
  UserDir = f.path;
  std::replace(UserDir.begin(), UserDir.end(), '\\', '/');
  if (!UserDir.empty() && UserDir.back() != '/') UserDir += '/';
  if (!f.ok)
    DataMessage("User folder: " + (f.message.empty() ? std::string("not available") : f.message));
  return f.ok;
}
