#include "app/Paths.h"

#include <algorithm>

#include "data/TextUtil.h"
#include "platform/UserFolder.h"

std::string LangDir;
std::string UserDir;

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
