/*
 * Splits a tutorial string into a keyword and the words after it, and answers lookups by position,
 * where a missing position gives 0 or "". CheckNumbers reports too few words first, then the first
 * needed word that is not a whole number.
 */
#include "tutorial/TipWords.h"

#include "data/TextUtil.h"

namespace {
bool IsWholeNumber(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  // A lone sign such as "-" or "+", and the empty string, are not whole numbers.
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}
}  // namespace

TTipWords ReadTipWords(const std::string& text) {
  TTipWords w;
  std::vector<std::string> all = SplitNonEmpty(UpperCase(text), ' ');
  if (all.empty()) return w;
  w.keyword = all[0];
  w.words.assign(all.begin() + 1, all.end());
  return w;
}

int TTipWords::Number(size_t i) const { return i < words.size() ? TextToInt(words[i]) : 0; }

std::string TTipWords::Word(size_t i) const { return i < words.size() ? words[i] : ""; }

std::string TTipWords::CheckNumbers(size_t count, const std::string& original) const {
  if (words.size() < count) {
    return "'" + Trim(original) + "' needs " + std::to_string(count) +
           (count == 1 ? " number" : " numbers") + " after " + keyword +
           " (a missing one reads as 0)";
  }
  for (size_t i = 0; i < count; ++i) {
    if (!IsWholeNumber(words[i]))
      return "'" + Trim(original) + "': '" + words[i] + "' is not a whole number";
  }
  return "";
}
