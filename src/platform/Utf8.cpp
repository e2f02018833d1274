/*
 * Decodes one UTF-8 sequence at *i and advances *i past it. A bad lead or continuation byte gives
 * U+FFFD and advances one byte, so decoding resumes at the next byte.
 */
#include "platform/Utf8.h"

namespace plat {

uint32_t NextCodePoint(const std::string& s, size_t* i) {
  const auto c = static_cast<uint8_t>(s[*i]);
  int extra;
  uint32_t cp;
  if (c < 0x80) {
    ++*i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, cp = c & 0x07;
  } else {
    ++*i;
    return 0xFFFD;
  }
  if (*i + extra >= s.size()) {
    ++*i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto cc = static_cast<uint8_t>(s[*i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++*i;
      return 0xFFFD;
    }
    // E.g. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (cc & 0x3F);
  }
  *i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace plat
