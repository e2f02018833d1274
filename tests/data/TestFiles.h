/*
 * TempDir makes a unique folder under the system temp directory and removes it with all its
 * contents when destroyed. WriteBytes and ReadAllBytes copy whole files in binary mode, so
 * encodings and line endings reach the tests unchanged.
 */
#pragma once
// A scratch folder per test, removed afterwards, and small file helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "avalorn-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

inline std::string ReadAllBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  // A file that can't be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(f), {});
}
