/*
 * Wraps a libzip handle opened read-only. Open resolves the path and keeps it for messages. List
 * and Find walk the entries by index. Read finds an entry with Find and checks its declared size
 * against a limit. It then streams the entry through a 64 KiB buffer while holding the running
 * total to the same limit. Close discards the handle without writing anything back, and Open calls
 * it first so a reopened object drops the previous archive.
 */
#include "platform/ZipArchive.h"

#include <zip.h>

#include <cstdint>

#include "platform/Files.h"

namespace plat {

namespace {

// Only 'A' to 'Z' are folded; any other byte, including each byte of a UTF-8 letter, must match
// exactly.
bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

ZipArchive::~ZipArchive() { Close(); }

bool ZipArchive::Open(const std::string& path, std::string* error) {
  Close();
  path_ = ResolvePath(path);
  int code = 0;
  zip_ = zip_open(path_.c_str(), ZIP_RDONLY, &code);
  if (!zip_) {
    if (error) {
      zip_error_t err;
      // libzip turns the numeric open code into text through a zip_error_t, which needs the init
      // and fini calls around it.
      zip_error_init_with_code(&err, code);
      *error = path + ": " + zip_error_strerror(&err);
      zip_error_fini(&err);
    }
    return false;
  }
  return true;
}

void ZipArchive::Close() {
  if (zip_) zip_discard(zip_);
  zip_ = nullptr;
}

std::vector<std::string> ZipArchive::List() const {
  std::vector<std::string> out;
  if (!zip_) return out;
  const zip_int64_t n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
    if (name) out.emplace_back(name);
  }
  return out;
}

std::string ZipArchive::Find(const std::string& name) const {
  if (!zip_) return {};
  const zip_int64_t n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* entry = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0);
    // When two entries differ only in case, the first in archive order wins.
    if (entry && SameNoCase(entry, name)) return entry;
  }
  return {};
}

bool ZipArchive::Read(const std::string& name, std::string* bytes, std::string* error,
                      size_t limit) const {
  auto fail = [&](const std::string& why) {
    // Messages read as "<resolved archive path>//<name as asked>: <reason>".
    if (error) *error = path_ + "//" + name + ": " + why;
    return false;
  };
  if (!zip_) return fail("the archive is not open");
  const std::string entry = Find(name);
  if (entry.empty()) return fail("no such entry");
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(zip_, entry.c_str(), 0, &st) != 0) return fail(zip_strerror(zip_));
  // When the header gives no size this check is skipped and only the read loop enforces the limit.
  if ((st.valid & ZIP_STAT_SIZE) && st.size > limit) return fail("too large");
  zip_file_t* f = zip_fopen(zip_, entry.c_str(), 0);
  if (!f) return fail(zip_strerror(zip_));
  std::string out;
  // Reserving the declared size is done only after it passed the limit check.
  if (st.valid & ZIP_STAT_SIZE) out.reserve(static_cast<size_t>(st.size));
  char buf[65536];
  bool ok = true;
  std::string why;
  for (;;) {
    const zip_int64_t got = zip_fread(f, buf, sizeof buf);
    if (got < 0) {
      ok = false;
      why = zip_file_strerror(f);
      break;
    }
    if (got == 0) break;
    // The size in the header may lie; what is read is held to the limit too.
    if (out.size() + static_cast<size_t>(got) > limit) {
      ok = false;
      why = "too large";
      break;
    }
    out.append(buf, static_cast<size_t>(got));
  }
  zip_fclose(f);
  if (!ok) return fail(why);
  *bytes = std::move(out);
  return true;
}

}  // namespace plat
