#pragma once
// Read-only access to a zip file: the entries' names and an entry's bytes. Vector
// animation objects may come packed this way.

#include <cstddef>
#include <string>
#include <vector>

struct zip;

namespace plat {

class ZipArchive {
 public:
  // Entries larger than this are refused unless a read asks for more: a damaged or
  // hostile archive must not make us allocate what its header claims.
  static constexpr size_t kDefaultReadLimit = 64u << 20;

  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Opens path (resolved ignoring case) for reading; false with a reason.
  bool Open(const std::string& path, std::string* error);
  void Close();
  bool IsOpen() const { return zip_ != nullptr; }

  // The names of every entry, in the archive's order (folders end in "/").
  std::vector<std::string> List() const;
  // The name of the entry called name ignoring ASCII case, or "" when none.
  std::string Find(const std::string& name) const;
  // The bytes of entry name (matched as Find does); false with a reason when it is
  // missing, damaged or larger than limit.
  bool Read(const std::string& name, std::string* bytes, std::string* error,
            size_t limit = kDefaultReadLimit) const;

 private:
  zip* zip_ = nullptr;
  std::string path_;
};

}  // namespace plat
