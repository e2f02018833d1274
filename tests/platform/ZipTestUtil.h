#pragma once
// Writes a zip file from name/bytes pairs, for the tests of what reads them.

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

inline bool WriteZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) return false;
  for (const auto& [name, bytes] : entries) {
    // libzip reads the buffer when the archive is closed: keep it alive until then.
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) {
      if (src) zip_source_free(src);
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}
