/*
 * Holds the text helpers every data reader and writer uses: a swappable message sink, trimming and
 * splitting, case mapping, number parsing and printing, and UTF-8 decoding, encoding and file
 * encoding. Messages go through one global sink and user pointer; TDataMessageCapture saves the
 * pair in force, installs its own collector and puts the pair back when destroyed, so nested
 * captures restore correctly only when they end in reverse order. Case mapping, length counting,
 * cutting and file encoding all walk the text with DecodeUtf8, so a malformed byte counts
 * everywhere as one Latin-1 character.
 */
#include "data/TextUtil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

void StdoutSink(const std::string& line, void*) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// The active sink and its user pointer; SetDataMessageSink keeps them paired, falling back to
// StdoutSink with a null user.
TDataMessageSink gSink = StdoutSink;
void* gSinkUser = nullptr;

// user is the TDataMessageCapture that installed this sink in its constructor.
void CaptureSink(const std::string& line, void* user) {
  static_cast<TDataMessageCapture*>(user)->lines.push_back(line);
}

// The small letter of one character, over fewer runs than UpperCaseChar: a +0x20 offset for ASCII,
// the Latin-1 capitals except the multiplication sign, Greek and the main Cyrillic capitals, and
// +0x50 for the first sixteen Cyrillic codes. In the Latin Extended-A runs where the capital is
// even, setting the low bit gives the small letter (0x100 -> 0x101); in the runs where the capital
// is odd, an odd code steps up by one.
uint32_t LowerChar(uint32_t c) {
  if (c < 128) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1u;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1u) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// ASCII bytes are mapped in place; any other character is decoded, and when Map leaves it
// unchanged its original bytes are copied rather than re-encoded. A malformed byte decodes as its
// Latin-1 value, so it survives lower-casing as the same byte but can change under upper-casing: a
// lone byte 0xE9 becomes the two UTF-8 bytes of U+00C9.
template <uint32_t (*Map)(uint32_t)>
std::string MapCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 128) {
      out.push_back(static_cast<char>(Map(c)));
      ++i;
    } else {
      size_t start = i;
      uint32_t cp = DecodeUtf8(s, i);
      uint32_t m = Map(cp);
      if (m == cp)
        out.append(s.substr(start, i - start));
      else
        AppendUtf8(out, m);
    }
  }
  return out;
}

}  // namespace

// Branches by block and returns early. In the runs of alternating pairs the capital is the even
// code (c & ~1); in the runs where the capital is odd, an even code steps down by one. Irregular
// letters are listed one by one.
uint32_t UpperCaseChar(uint32_t c) {
  if (c < 128) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  // Pairs where the lower-case letter follows its capital (even capital, odd small), and
  // the runs where it is the other way round.
  auto evenPair = [&](uint32_t from, uint32_t to) { return c >= from && c <= to; };
  if (c < 0x100) {
    if (c == 0xB5) return 0x39C;  // micro sign: Greek mu
    if (c == 0xFF) return 0x178;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c;
  }
  if (c < 0x180) {
    if (c == 0x131) return 'I';  // dotless i
    if (c == 0x17F) return 'S';  // long s
    if (evenPair(0x100, 0x12F) || evenPair(0x132, 0x137) || evenPair(0x14A, 0x177)) return c & ~1u;
    if (evenPair(0x139, 0x148) || evenPair(0x179, 0x17E)) return (c & 1u) ? c : c - 1;
    return c;
  }
  if (c < 0x250) {
    // Latin Extended-B: only the runs of plain pairs (Romanian comma letters among them).
    if (evenPair(0x200, 0x21F) || evenPair(0x222, 0x233)) return c & ~1u;
    return c;
  }
  // The irregular Greek letters are handled first as single cases; the ranges after the switch
  // cover the regular runs, such as 0x3B1 -> 0x391.
  if (c >= 0x370 && c < 0x400) {
    switch (c) {
      case 0x371:
      case 0x373:
      case 0x377:
        return c - 1;
      case 0x37B:
      case 0x37C:
      case 0x37D:
        return c + 0x82;
      case 0x3AC:
        return 0x386;
      case 0x3C2:
        return 0x3A3;  // final sigma
      case 0x3CC:
        return 0x38C;
      case 0x3CD:
      case 0x3CE:
        return c - 0x3F;
      case 0x3D0:
        return 0x392;
      case 0x3D1:
        return 0x398;
      case 0x3D5:
        return 0x3A6;
      case 0x3D6:
        return 0x3A0;
      case 0x3D7:
        return 0x3CF;
      case 0x3F0:
        return 0x39A;
      case 0x3F1:
        return 0x3A1;
      case 0x3F2:
        return 0x3F9;
      case 0x3F3:
        return 0x37F;
      case 0x3F5:
        return 0x395;
      case 0x3F8:
      case 0x3FB:
        return c - 1;
      default:
        break;
    }
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (evenPair(0x3D8, 0x3EF)) return c & ~1u;
    return c;
  }
  if (c >= 0x400 && c < 0x530) {
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c == 0x4CF) return 0x4C0;
    if (evenPair(0x460, 0x481) || evenPair(0x48A, 0x4BF) || evenPair(0x4D0, 0x52F)) return c & ~1u;
    if (evenPair(0x4C1, 0x4CE)) return (c & 1u) ? c : c - 1;
    return c;
  }
  return c;
}

// A null sink restores standard output and also drops the user pointer, so StdoutSink never
// receives a leftover one.
void SetDataMessageSink(TDataMessageSink sink, void* user) {
  gSink = sink ? sink : StdoutSink;
  gSinkUser = sink ? user : nullptr;
}

void DataMessage(const std::string& line) { gSink(line, gSinkUser); }

// Saves the pair in force, then installs CaptureSink with itself as user, so every DataMessage
// until destruction lands in lines.
TDataMessageCapture::TDataMessageCapture() : oldSink_(gSink), oldUser_(gSinkUser) {
  SetDataMessageSink(CaptureSink, this);
}

TDataMessageCapture::~TDataMessageCapture() {
  gSink = oldSink_;
  gSinkUser = oldUser_;
}

// Blank means any byte up to 32, so control characters are trimmed too; an all-blank text gives an
// empty string.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// Each separator closes one field, and the final emplace adds the field after the last separator;
// that is why the result always has at least one field.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    if (at == std::string_view::npos) break;
    out.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  out.emplace_back(text.substr(from));
  return out;
}

std::vector<std::string> SplitTerminated(std::string_view text, char sep) {
  std::vector<std::string> out = Split(text, sep);
  // Split always returns at least one field, so back() is defined even for empty text.
  if (out.back().empty()) out.pop_back();
  return out;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char sep) {
  std::vector<std::string> out;
  for (std::string& field : Split(text, sep)) {
    if (!field.empty()) out.push_back(std::move(field));
  }
  return out;
}

std::string UpperCase(std::string_view s) { return MapCase<UpperCaseChar>(s); }
std::string LowerCase(std::string_view s) { return MapCase<LowerChar>(s); }

// Compares character by character through UpperCaseChar, with each side advancing by its own
// encoded length: a lone Latin-1 byte 0xC9 and the UTF-8 pair for U+00C9 compare equal. The texts
// match only when both run out together.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    auto ca = static_cast<unsigned char>(a[i]);
    auto cb = static_cast<unsigned char>(b[j]);
    if (ca < 128 && cb < 128) {
      if (UpperCaseChar(ca) != UpperCaseChar(cb)) return false;
      ++i;
      ++j;
    } else {
      if (UpperCaseChar(DecodeUtf8(a, i)) != UpperCaseChar(DecodeUtf8(b, j))) return false;
    }
  }
  return i == a.size() && j == b.size();
}

// A digit beyond the base ends the number: "%102" reads binary 10 and gives 2, and "-$1F" gives
// -31.
int TextToInt(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  uint32_t base = 10;
  if (i < s.size() && s[i] == '%') {
    base = 2;
    ++i;
  } else if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  uint32_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    uint32_t d;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = static_cast<uint32_t>(c - 'A' + 10);
    else
      break;
    if (d >= base) break;
    v = v * base + d;
  }
  // The negation is done in unsigned arithmetic so that it wraps instead of overflowing a signed
  // value.
  if (neg) v = 0u - v;
  return static_cast<int>(v);
}

// strtof and strtod with no end pointer: text without a leading number gives 0.
float TextToFloat(const std::string& s) { return std::strtof(s.c_str(), nullptr); }
double TextToDouble(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string FloatToText(float f) {
  char buf[64];
  // The '#' flag keeps the decimal point and the trailing zeros, and nine significant digits are
  // enough to read the same float back: 1.0f -> "1.00000000". A failed snprintf (negative n) gives
  // an empty string.
  int n = std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(f));
  return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string IntToText(int i) { return std::to_string(i); }

// 2147483648 is 2^31, the first float above INT_MAX. On the negative side the bound is the next
// float below -2^31 (floats there lie 256 apart), so -2^31 itself still casts exactly.
int TruncToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483904.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

// The lead byte gives the count of continuation bytes: 0xC2-0xDF one, 0xE0-0xEF two, 0xF0-0xF4
// three. Any failure (a bad lead, too few bytes, a byte that is not a continuation, an overlong
// form, a surrogate or a code above 0x10FFFF) consumes only the lead byte and returns it as its
// Latin-1 value. Requires i < s.size().
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n = (c >= 0xC2 && c < 0xE0)   ? 1
          : (c >= 0xE0 && c < 0xF0) ? 2
          : (c >= 0xF0 && c < 0xF5) ? 3
                                    : 0;
  // The last continuation byte sits at i + n, which must still lie inside s.
  if (n == 0 || i + static_cast<size_t>(n) >= s.size()) {
    ++i;
    return c;
  }
  // 0x3F >> n keeps the lead's payload bits: 5 for two-byte forms, 4 for three, 3 for four.
  uint32_t cp = c & (0x3Fu >> n);
  for (int k = 1; k <= n; ++k) {
    auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (cc & 0x3Fu);
  }
  // kMin[n] is the smallest code that needs n continuation bytes; anything below it is an overlong
  // form.
  static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return c;
  }
  i += static_cast<size_t>(n) + 1;
  return cp;
}

// Writes the shortest form for cp, one to four bytes by the thresholds 0x80, 0x800 and 0x10000.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  // Counts decode steps, so each malformed byte counts as one character.
  for (size_t i = 0; i < s.size(); ++n) DecodeUtf8(s, i);
  return n;
}

// Records the byte offset where each character starts, then cuts between starts[first] and
// starts[n - last]. When last is 0, n - last is past the table and the end falls on s.size().
// Example: "héllo" (5 characters) with first 1 and last 2 gives "él".
std::string CutChars(std::string_view s, size_t first, size_t last) {
  std::vector<size_t> starts;
  starts.reserve(s.size() + 1);
  for (size_t i = 0; i < s.size();) {
    starts.push_back(i);
    DecodeUtf8(s, i);
  }
  size_t n = starts.size();
  if (n < first + last) return "";
  size_t b = first < n ? starts[first] : s.size();
  size_t e = (n - last) < n ? starts[n - last] : s.size();
  if (e < b) return "";
  return std::string(s.substr(b, e - b));
}

// First tries one byte per character, stopping at the first code above 255; if that fails, or the
// result would start like a mark, the whole input is re-encoded as UTF-8 after a mark. "café" goes
// out as 4 bytes; "Ω" goes out as the 3-byte mark plus its 2 bytes.
std::string EncodeForFile(std::string_view utf8) {
  std::string latin;
  latin.reserve(utf8.size());
  bool fits = true;
  for (size_t i = 0; i < utf8.size() && fits;) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      latin.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    uint32_t cp = DecodeUtf8(utf8, i);
    if (cp > 255) fits = false;
    latin.push_back(static_cast<char>(cp));
  }
  // Latin-1 text that happens to begin like a byte-order mark would be read back as
  // another encoding; it goes out as UTF-8 with a mark instead.
  auto starts = [&](const char* mark, size_t n) { return latin.compare(0, n, mark, n) == 0; };
  if (fits && !starts("\xEF\xBB\xBF", 3) && !starts("\xFF\xFE", 2) && !starts("\xFE\xFF", 2))
    return latin;
  std::string out = "\xEF\xBB\xBF";
  out.reserve(utf8.size() + 8);
  // Stray bytes become the characters they were read as.
  for (size_t j = 0; j < utf8.size();) AppendUtf8(out, DecodeUtf8(utf8, j));
  return out;
}
