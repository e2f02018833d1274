/*
 * File access on POSIX for the game, where paths may be spelt with the wrong letter case or with
 * backslashes. Almost every entry point passes its path through ResolvePath, which finds another
 * spelling of any component that does not exist as spelt. Text comes in through ReadText, which
 * turns a byte-order mark or Latin-1 bytes into UTF-8. EncodeText turns UTF-8 back into Latin-1 or
 * UTF-16 LE for writing. Writes go to a temporary file that is flushed and renamed over the
 * target.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Utf8.h"

namespace plat {

namespace {

std::string Slashes(std::string p) {
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

bool Exists(const std::string& p) {
  struct stat st;
  // lstat does not follow links, so a link whose target is missing still counts as existing here.
  return ::lstat(p.c_str(), &st) == 0;
}

// Finds an entry of dir whose name equals name ignoring case; "" when none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    // The first case-insensitive match in readdir order wins; when several entries match, which
    // one comes first is not fixed.
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  // Standard UTF-8 lengths: below 0x80 one byte, below 0x800 two, below 0x10000 three, else four;
  // for example 0xE9 becomes C3 A9.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string DecodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](size_t i) -> uint32_t {
    auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  // Stepping in pairs while i + 1 is in range drops a trailing odd byte.
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    uint32_t u = unit(i);
    // A high surrogate is joined with the next unit only when that unit is a low surrogate; for
    // example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo < 0xE000) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        // Together with the loop's own step this skips both units of the pair.
        i += 2;
        continue;
      }
    }
    // A lone surrogate cannot be written as UTF-8; keep the place visible.
    if (u >= 0xD800 && u < 0xE000) u = 0xFFFD;
    AppendUtf8(out, u);
  }
  return out;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string p = Slashes(path);
  // A path that exists as spelt, or an empty one, comes back with only its slashes changed.
  if (p.empty() || Exists(p)) return p;
  // Walk the components, keeping each one that exists as spelt and looking for
  // another spelling of the first one that does not.
  std::string done;
  size_t pos = 0;
  if (p[0] == '/') {
    done = "/";
    pos = 1;
  }
  // Using <= lets the last component, with no slash after it, be processed too. Doubled and
  // trailing slashes give empty components, which are skipped while their slashes are kept.
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string comp = p.substr(pos, next - pos);
    if (!comp.empty()) {
      std::string candidate = done + comp;
      if (!Exists(candidate)) {
        // A missing "." or ".." means the folder before it is missing, so no other spelling can
        // help.
        if (comp == "." || comp == "..") return p;
        std::string other = FindNoCase(done, comp);
        // With no match the caller gets its own path back, so its error names what was asked for.
        // Example: "Gfx/Title.png" on a disk holding "gfx/title.png" becomes "gfx/" and then
        // "gfx/title.png".
        if (other.empty()) return p;
        candidate = done + other;
      }
      done = candidate;
    }
    if (next < p.size()) done += '/';
    pos = next + 1;
  }
  return done;
}

FileKind GetFileKind(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a folder is reported as Dir.
  if (::stat(ResolvePath(path).c_str(), &st) != 0) return FileKind::None;
  if (S_ISDIR(st.st_mode)) return FileKind::Dir;
  return FileKind::File;
}

bool FileExists(const std::string& path) { return GetFileKind(path) != FileKind::None; }

bool CreateDir(const std::string& path, unsigned mode) {
  std::string p = Slashes(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p.empty()) return false;
  // A folder that already exists under any spelling counts as success.
  if (GetFileKind(p) == FileKind::Dir) return true;
  size_t slash = p.find_last_of('/');
  if (slash != std::string::npos && slash > 0) {
    // Parents are made first. The slash > 0 test stops the recursion at the root of an absolute
    // path.
    if (!CreateDir(p.substr(0, slash), mode)) return false;
  }
  // Resolving the parent puts the new folder inside an existing folder that is spelt differently.
  std::string parent = slash == std::string::npos ? "" : ResolvePath(p.substr(0, slash + 1));
  std::string target = parent + p.substr(slash == std::string::npos ? 0 : slash + 1);
  if (::mkdir(target.c_str(), mode) == 0) {
    // The umask may have taken bits away; the caller's mode is what it asked for.
    ::chmod(target.c_str(), mode);
    return true;
  }
  // mkdir can lose a race with another creator; that counts as success only when what now exists
  // is a folder.
  return errno == EEXIST && GetFileKind(target) == FileKind::Dir;
}

bool ReadBytes(const std::string& path, std::string* bytes) {
  int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // Directories can be opened for reading but not read as bytes, so they are refused here.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string out;
  // Room for the whole file at once: a picture's bytes would otherwise be copied as the
  // string doubles, holding up to three times their size while it loads.
  if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // The result is stored only after a complete read, so *bytes is untouched on any failure.
  bytes->swap(out);
  return true;
}

bool ReadText(const std::string& path, std::string* utf8) {
  std::string raw;
  if (!ReadBytes(path, &raw)) return false;
  auto b = [&](size_t i) { return static_cast<uint8_t>(raw[i]); };
  // Marks are checked in this order, and each is dropped from the text.
  if (raw.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
    *utf8 = raw.substr(3);
  } else if (raw.size() >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
    *utf8 = DecodeUtf16(raw, 2, false);
  } else if (raw.size() >= 2 && b(0) == 0xFE && b(1) == 0xFF) {
    *utf8 = DecodeUtf16(raw, 2, true);
  } else {
    std::string out;
    out.reserve(raw.size());
    // With no mark every byte is taken as a Latin-1 code point. UTF-8 text without a mark
    // therefore comes back with each of its bytes as its own character.
    for (char c : raw) AppendUtf8(out, static_cast<uint8_t>(c));
    *utf8 = std::move(out);
  }
  return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  std::string target = ResolvePath(path);
  // The temporary sits in the target's folder, on the same file system, so the rename can replace
  // the target in one step.
  std::string tmp = target + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));
  // Keep the mode of the file being replaced, so a save does not change who may read it.
  struct stat st;
  ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0600);
  size_t done = 0;
  // write may take fewer bytes than offered, so the loop continues from where it stopped.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(std::string("write failed: ") + std::strerror(e));
    }
    done += static_cast<size_t>(n);
  }
  // The data is made durable before the rename, so a crash never leaves the name pointing at a
  // partly written file.
  if (::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(std::string("flush failed: ") + std::strerror(e));
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(std::string("close failed: ") + std::strerror(e));
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(std::string("rename failed: ") + std::strerror(e));
  }
  // Make the rename itself durable.
  std::string dir = target.find('/') == std::string::npos
                        ? "."
                        : target.substr(0, std::max<size_t>(target.find_last_of('/'), 1));
  // The folder is the part before the last slash, or "/" for a file at the root. A failure here is
  // ignored and the write still reports success.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::string EncodeText(const std::string& utf8) {
  std::vector<uint32_t> cps;
  cps.reserve(utf8.size());
  bool wide = false;
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = NextCodePoint(utf8, &i);
    // One code point above 0xFF is enough to switch the whole file to UTF-16.
    wide = wide || cp > 0xFF;
    cps.push_back(cp);
  }
  std::string out;
  if (!wide) {
    out.reserve(cps.size());
    // Every code point here is at most 0xFF, so each fits in one Latin-1 byte.
    for (uint32_t cp : cps) out += static_cast<char>(cp);
    return out;
  }
  // Each unit is written low byte first, after the FF FE mark.
  out = "\xFF\xFE";
  auto unit = [&](uint32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (uint32_t cp : cps) {
    // Example: 0x1F600 less 0x10000 is 0xF600, giving units D800 + 0x3D = D83D and DC00 + 0x200 =
    // DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

bool WriteTextAtomic(const std::string& path, const std::string& utf8, std::string* error) {
  return WriteFileAtomic(path, EncodeText(utf8), error);
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list.
  DIR* d = ::opendir(ResolvePath(path).c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  // Names are sorted by byte value, so upper-case names come before lower-case ones.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ProgramDir() {
  char buf[4096];
  // readlink does not add a terminating NUL, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
  // A full buffer may be a cut path: better no answer than a wrong folder.
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return {};
  std::string exe(buf, static_cast<size_t>(n));
  size_t slash = exe.find_last_of('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

}  // namespace plat
