#pragma once
// Text helpers shared by every data-file reader and writer. Strings in memory are UTF-8;
// files on disk are Latin-1 unless they need more, then UTF-8 with a byte-order mark.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where parsers and loaders send their messages. Standard output by default; tests and
// tools swap in their own sink to look at them.
using TDataMessageSink = void (*)(const std::string& line, void* user);
void SetDataMessageSink(TDataMessageSink sink, void* user);
void DataMessage(const std::string& line);

// Captures data messages for the lifetime of the object (tests, the fuzzers, tools).
class TDataMessageCapture {
 public:
  TDataMessageCapture();
  ~TDataMessageCapture();
  TDataMessageCapture(const TDataMessageCapture&) = delete;
  TDataMessageCapture& operator=(const TDataMessageCapture&) = delete;
  std::vector<std::string> lines;

 private:
  TDataMessageSink oldSink_;
  void* oldUser_;
};

// Characters with codes up to 32 are white space everywhere in the data formats.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
std::string Trim(std::string_view s);

// Splitting at one separator character.
// Split keeps every field: n separators give n + 1 fields, so "a||b" gives
// {"a", "", "b"}, a separator at either end gives an empty first or last field, and ""
// gives {""}.
std::vector<std::string> Split(std::string_view text, char sep);
// As Split, but a separator at the very end closes the last field instead of opening an
// empty one, as a line feed ends a file's last line: "a\nb\n" at '\n' gives {"a", "b"},
// "a\n\n" gives {"a", ""}, and "" gives {}.
std::vector<std::string> SplitTerminated(std::string_view text, char sep);
// Only the fields that are not empty: " a  b " at ' ' gives {"a", "b"}; "" gives {}.
std::vector<std::string> SplitNonEmpty(std::string_view text, char sep);

// The capital of one character, one character for one (the simple case mapping of the
// Unicode tables), for ASCII, Latin-1, Latin Extended-A, the plain pairs of Latin
// Extended-B (Romanian comma letters among them), Greek and Coptic, Cyrillic and its
// supplement. Edge cases:
// - letters whose capital is more than one character keep their form: ß (U+00DF),
//   ŉ (U+0149), ΐ (U+0390), ΰ (U+03B0); so a text never changes its length in characters;
// - some capitals leave the block of their small letter: ÿ -> Ÿ (U+0178), µ (micro sign)
//   -> Greek Μ (U+039C), dotless ı -> I and long ſ -> S (both plain ASCII);
// - final ς -> Σ, and the accented Greek vowels keep their accent (ά -> Ά, ϊ -> Ϊ);
// - no language rules: i -> I always (never the Turkish İ), İ (U+0130) stays as it is;
// - capitals, other scripts (polytonic Greek, Armenian, ...) and every code that is
//   not a letter come back unchanged.
uint32_t UpperCaseChar(uint32_t cp);

// Upper- and lower-casing of UTF-8 text, ASCII fast. UpperCase maps each character by
// UpperCaseChar; LowerCase knows the common Latin, Greek and Cyrillic letters.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Integer conversion of text: leading blanks, an optional sign, then "%" and binary
// digits, "$" and hexadecimal digits, or decimal digits; stops at the first character
// that does not fit; no digits gives 0. Overflow wraps instead of trapping.
int TextToInt(std::string_view s);
// Decimal floating-point conversion with the C library's rules (leading number,
// anything else 0).
float TextToFloat(const std::string& s);
double TextToDouble(const std::string& s);
// Nine significant digits with the decimal point always present: 0.7 -> 0.699999988.
std::string FloatToText(float f);
std::string IntToText(int i);
// Float to int by truncation toward zero, saturating, NaN as 0 (a plain cast of an
// out-of-range float is undefined).
int TruncToInt(float f);

// UTF-8 helpers. Invalid bytes decode as the Latin-1 character of the same value.
uint32_t DecodeUtf8(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, uint32_t cp);
size_t Utf8Length(std::string_view s);  // in characters
// Drops `first` characters from the front and `last` from the back; "" when the text
// is shorter than that.
std::string CutChars(std::string_view s, size_t first, size_t last);
// The bytes a text file is written as: one byte per character when every character
// fits in Latin-1, otherwise UTF-8 with a byte-order mark (which every reader accepts).
std::string EncodeForFile(std::string_view utf8);
