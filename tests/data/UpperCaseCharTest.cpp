// The capital of a character, as names are upper-cased: one character for one, across
// the Latin, Greek and Cyrillic blocks, with the letters that have no single capital.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/TextUtil.h"

namespace {

// One row of the table: a character, the capital it must map to, and a label printed when the row
// fails.
struct CaseCase {
  uint32_t small, capital;
  const char* what;
};

// Rows whose two codes are equal cover characters left as they are: non-letters, capitals, letters
// with no single capital, and code points in scripts or ranges with no case.
TEST(UpperCaseChar, MapsEachScriptToItsCapital) {
  const CaseCase cases[] = {
      {'a', 'A', "ASCII"},
      {'z', 'Z', "ASCII end"},
      {'_', '_', "not a letter"},
      {0xE9, 0xC9, "e acute"},
      {0xF7, 0xF7, "division sign between the small letters"},
      {0xFE, 0xDE, "thorn"},
      {0xDF, 0xDF, "sharp s has no single capital"},
      {0xFF, 0x178, "y diaeresis leaves Latin-1"},
      {0xB5, 0x39C, "micro sign becomes Greek mu"},
      {0x101, 0x100, "a macron: capital first"},
      {0x131, 'I', "dotless i"},
      {0x130, 0x130, "dotted capital I stays"},
      {0x133, 0x132, "ij ligature"},
      {0x138, 0x138, "kra has no capital"},
      {0x13A, 0x139, "l acute: small letter after its capital at an even code"},
      {0x142, 0x141, "l stroke"},
      {0x149, 0x149, "n apostrophe has no single capital"},
      {0x15B, 0x15A, "s acute"},
      {0x17E, 0x17D, "z caron"},
      {0x17F, 'S', "long s"},
      {0x219, 0x218, "s comma below"},
      {0x21B, 0x21A, "t comma below"},
      {0x3B1, 0x391, "alpha"},
      {0x3C9, 0x3A9, "omega"},
      {0x3C2, 0x3A3, "final sigma"},
      {0x3AC, 0x386, "alpha tonos"},
      {0x3AD, 0x388, "epsilon tonos"},
      {0x3AF, 0x38A, "iota tonos"},
      {0x3CC, 0x38C, "omicron tonos"},
      {0x3CE, 0x38F, "omega tonos"},
      {0x3CA, 0x3AA, "iota dialytika"},
      {0x390, 0x390, "iota dialytika tonos has no single capital"},
      {0x3B0, 0x3B0, "upsilon dialytika tonos has no single capital"},
      {0x3DB, 0x3DA, "stigma"},
      {0x430, 0x410, "Cyrillic a"},
      {0x44F, 0x42F, "ya"},
      {0x451, 0x401, "yo"},
      {0x45F, 0x40F, "dzhe"},
      {0x491, 0x490, "ghe with upturn"},
      {0x4CF, 0x4C0, "palochka"},
      {0x4C2, 0x4C1, "zhe breve: small letter at an even code"},
      {0x4D9, 0x4D8, "schwa"},
      {0x52F, 0x52E, "last pair of the supplement"},
      {0x410, 0x410, "a capital stays"},
      {0x5D0, 0x5D0, "a script without case"},
      {0x1F600, 0x1F600, "beyond the planes it knows"},
  };
  for (const auto& c : cases) {
    // The second check also runs on rows where both codes are equal, so for those rows it only
    // repeats the first check.
    EXPECT_EQ(UpperCaseChar(c.small), c.capital) << c.what;
    // A capital is its own capital: upper-casing twice changes nothing more.
    EXPECT_EQ(UpperCaseChar(c.capital), c.capital) << c.what;
  }
}

// Each string is checked three ways: UpperCase gives the expected text, the length in characters
// stays the same, and EqualsNoCase treats the input and the expected text as equal.
TEST(UpperCaseChar, TextKeepsItsLengthInCharacters) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"ελένη", "ΕΛΈΝΗ"},
      {"οδυσσέας", "ΟΔΥΣΣΈΑΣ"},
      {"ґанна", "ҐАННА"},
      {"straße", "STRAßE"},
      {"ştefan şi ţara", "ŞTEFAN ŞI ŢARA"},
      {"łódź", "ŁÓDŹ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UpperCase(c.in), c.out) << c.in;
    EXPECT_EQ(Utf8Length(UpperCase(c.in)), Utf8Length(c.in)) << c.in;
    EXPECT_TRUE(EqualsNoCase(c.in, c.out)) << c.in;
  }
}

}  // namespace
