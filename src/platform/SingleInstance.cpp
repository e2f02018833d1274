/*
 * Limits running copies by locking one of N slot files with flock. The limit comes from a text
 * file, and CheckSingleInstance ties the two together, showing a message box when no slot is free.
 * The locked descriptor stays open in the holder until Release or destruction.
 */
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace plat {

SingleInstance::~SingleInstance() { Release(); }

bool SingleInstance::Acquire(int allowed, const std::string& lockDir) {
  Release();
  std::string dir = lockDir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  for (int i = 0; i < allowed; ++i) {
    std::string name = dir + "instance-" + std::to_string(i) + ".lock";
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    // The lock is non-blocking, so a held slot is skipped at once instead of waited on; a file
    // that cannot be opened is skipped too.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return true;
    }
    ::close(fd);
  }
  return false;
}

void SingleInstance::Release() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
  }
}

int ReadInstanceLimit(const std::string& instancesFile) {
  if (!FileExists(instancesFile)) return -1;
  std::string text;
  if (!ReadText(instancesFile, &text)) return 0;
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  long v = 0;
  // Digits stop being read once the value reaches 1000000; e.g. "12345678" reads as 1234567.
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && v < 1000000) {
    v = v * 10 + (text[i++] - '0');
  }
  // A negative limit allows nothing, like zero.
  return neg ? 0 : static_cast<int>(v);
}

bool CheckSingleInstance(const std::string& baseDir, const std::string& lockDir,
                         SingleInstance& holder) {
  int limit = ReadInstanceLimit(baseDir + "Instances.txt");
  if (limit < 0) return true;
  if (lockDir.empty()) return true;
  // A limit of 0 never tries a slot and goes straight to the message.
  if (limit > 0 && holder.Acquire(limit, lockDir)) return true;
  Win().MessageBox("Avalorn", kInstanceMessage);
  return false;
}

}  // namespace plat
