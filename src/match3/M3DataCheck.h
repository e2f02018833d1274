#pragma once
// Shared by the definition and level readers: opening a key-path file so that a
// missing, empty or damaged file is an error naming it, and reading numbers so that
// a wild value can never overflow a conversion.

#include <cmath>
#include <memory>
#include <string>

#include "data/RCMFile.h"

std::unique_ptr<TRCMFile> OpenM3File(const std::string& path, std::string* error);

// The value truncated toward zero, held inside +-1e9 (NaN reads as 0).
inline int M3Int(float v) {
  if (std::isnan(v)) return 0;
  if (v > 1e9f) return 1000000000;
  if (v < -1e9f) return -1000000000;
  return static_cast<int>(v);
}

inline int M3GetInt(const TRCMFile& f, const std::string& key, int index = 0) {
  return M3Int(f.getFloat(key, index));
}

// How many values an entry holds (0 when it is missing).
int M3ValueCount(const TRCMFile& f, const std::string& key);
bool M3HasKey(const TRCMFile& f, const std::string& key);
