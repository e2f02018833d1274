#pragma once
// A localised plain-text file read as lines addressed by number, from 1.

#include <memory>
#include <string>
#include <vector>

class TTxtFile {
 public:
  std::vector<std::string> txt;  // without their line feeds

  int Lines() const { return static_cast<int>(txt.size()); }
  // Line n counted from 1; "" for 0, a negative number or one past the end.
  std::string GetLine(int n) const;
  // Cuts text at every line feed; a carriage return stays in its line; text after the
  // last line feed is a line only when it is not empty.
  void SetText(const std::string& text);
  // Every line followed by one line feed.
  std::string GetText() const;
};

// Reads a text file (placeholders expanded, any case of the path). A missing file gives
// an empty one and a message naming it.
std::shared_ptr<TTxtFile> LoadTxtFile(const std::string& path);
// Writes it atomically; false with *error set on failure, the old file then kept.
bool SaveTxtFile(const TTxtFile& file, const std::string& path, std::string* error = nullptr);
