/*
 * Finds and creates the per-user save folder. The path comes from an override, an absolute
 * XDG_DATA_HOME or an absolute home, in that order. SetupUserFolderAt then makes the folder with
 * its Data and Profiles sub-folders and checks that it can be written. Any failure leaves ok false
 * with a message for the player.
 */
#include "platform/UserFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Files.h"

namespace plat {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string WithSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}
}  // namespace

std::string UserFolderPathFor(const std::string& overrideDir, const std::string& xdgDataHome,
                              const std::string& home) {
  if (!overrideDir.empty()) return WithSlash(overrideDir);
  // The XDG rules ignore a relative path here.
  if (!xdgDataHome.empty() && xdgDataHome[0] == '/') return WithSlash(xdgDataHome) + "avalorn/";
  // E.g. home "/home/x" gives "/home/x/.local/share/avalorn/"; a home that is not absolute gives
  // "".
  if (home.empty() || home[0] != '/') return {};
  return WithSlash(home) + ".local/share/avalorn/";
}

std::string UserFolderPath(const std::string& overrideDir) {
  std::string home = Env("HOME");
  // An unset or empty HOME falls back to the account's password entry.
  if (home.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid())) {
      if (pw->pw_dir) home = pw->pw_dir;
    }
  }
  return UserFolderPathFor(overrideDir, Env("XDG_DATA_HOME"), home);
}

UserFolder SetupUserFolder(const std::string& overrideDir) {
  return SetupUserFolderAt(UserFolderPath(overrideDir));
}

UserFolder SetupUserFolderAt(const std::string& path) {
  UserFolder uf;
  if (path.empty()) {
    uf.message = "No home folder was found: the game runs without saving.";
    return uf;
  }
  // Parents such as ~/.local/share are made the usual way; only our own folders are
  // kept private.
  std::string parent = path.substr(0, path.size() - 1);
  size_t slash = parent.find_last_of('/');
  if (slash != std::string::npos && slash > 0) CreateDir(parent.substr(0, slash), 0755);
  if (!CreateDir(path, 0700)) {
    uf.message = "Cannot create the folder " + path + ": the game runs without saving.";
    return uf;
  }
  // Appending the names directly relies on path ending in a slash, as UserFolderPathFor returns
  // it.
  for (const char* sub : {"Data", "Profiles"}) {
    if (!CreateDir(path + sub, 0700)) {
      uf.message = "Cannot create the folder " + path + sub + ": the game runs without saving.";
      return uf;
    }
  }
  if (::access(path.c_str(), W_OK) != 0) {
    uf.message = "The folder " + path + " cannot be written: the game runs without saving.";
    return uf;
  }
  uf.ok = true;
  uf.path = path;
  return uf;
}

}  // namespace plat
