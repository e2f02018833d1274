#pragma once
// How many copies of the game may run at once. A number in "Instances.txt" in the data
// folder sets the limit; without the file any number may run. Each running copy holds
// a lock on one of that many slot files in the user folder, so a copy that dies frees
// its slot with it.

#include <string>
#include <vector>

namespace plat {

class SingleInstance {
 public:
  SingleInstance() = default;
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Takes a free slot among `allowed` in lockDir. False when all are held.
  bool Acquire(int allowed, const std::string& lockDir);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The message shown when too many copies run.
inline const char* const kInstanceMessage = "One instance of program is allready running!";

// Reads the limit from instancesFile: -1 when the file does not exist (no limit),
// else the integer its trimmed text starts with (0 when it starts with none).
int ReadInstanceLimit(const std::string& instancesFile);

// The whole rule: returns true when this copy may go on. When it may not, the message
// box has been shown and the caller ends the process. Without a lock folder (no user
// folder) the check cannot be made and the copy goes on.
bool CheckSingleInstance(const std::string& baseDir, const std::string& lockDir,
                         SingleInstance& holder);

}  // namespace plat
