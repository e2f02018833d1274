#pragma once
// The per-user folder the game saves into: $XDG_DATA_HOME/avalorn, else
// ~/.local/share/avalorn, with "Data" and "Profiles" inside. The folders are made
// readable by their owner only: settings and profiles are nobody else's business.

#include <string>

namespace plat {

struct UserFolder {
  bool ok = false;      // the folder and its sub-folders exist and can be written
  std::string path;     // ends with "/"; "" when there is no folder
  std::string message;  // why there is none (for the player), when !ok
};

// overrideDir (from --user-dir) replaces the XDG location when not empty. The
// environment is read through getenv.
UserFolder SetupUserFolder(const std::string& overrideDir = "");

// Where the folder would be, without creating anything ("" when there is no home).
std::string UserFolderPath(const std::string& overrideDir = "");
// The same from given values: an empty home means none.
std::string UserFolderPathFor(const std::string& overrideDir, const std::string& xdgDataHome,
                              const std::string& home);
// Creates the folder at path ("" gives the no-home answer).
UserFolder SetupUserFolderAt(const std::string& path);

}  // namespace plat
