#pragma once
// Shared by the fuzz targets: messages of the readers go nowhere.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/TextUtil.h"

inline void Quiet() {
  static bool done = false;
  if (!done) {
    SetDataMessageSink([](const std::string&, void*) {}, nullptr);
    done = true;
  }
}

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writers indent by depth, so their output grows with the square of the nesting: they
// are exercised on inputs of modest size only.
constexpr size_t kWriteLimit = 8192;
