#pragma once
// UTF-8 decoding for text measuring, drawing and the text writer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// Reads the next code point of UTF-8 text at *i and moves past it. Broken sequences
// give U+FFFD and move one byte, so damaged text still draws.
uint32_t NextCodePoint(const std::string& s, size_t* i);

}  // namespace plat
