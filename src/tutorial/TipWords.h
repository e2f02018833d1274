#pragma once
// How the tutorial file's condition and action strings are read: upper-cased, split at
// blanks, the first word the keyword and the next words its numbers.

#include <string>
#include <vector>

struct TTipWords {
  std::string keyword;             // "" for an empty string
  std::vector<std::string> words;  // after the keyword

  // Number i after the keyword, by integer conversion; 0 when it is missing.
  int Number(size_t i) const;
  // The word after the keyword as it stands; "" when it is missing.
  std::string Word(size_t i) const;
  // "" when the string carries `count` whole numbers after its keyword; otherwise what
  // is wrong, naming the string `original`.
  std::string CheckNumbers(size_t count, const std::string& original) const;
};

TTipWords ReadTipWords(const std::string& text);
