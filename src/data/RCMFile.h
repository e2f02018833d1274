#pragma once
// The key-path data file of the board definitions and the level files: groups in
// braces holding "key = values" lines, addressed by paths such as "level::data::size".

#include <memory>
#include <string>
#include <vector>

class TRCMEntry {
 public:
  std::string _id;                  // the key, trimmed
  std::vector<std::string> _value;  // raw number pieces, or unquoted strings
  int _type = 0;                    // 0 string values, 1 number values

  // The entry's line in the written layout (without indent or line feed).
  std::string toTxt() const;
  void setValue(const std::string& value, int index);
  static std::vector<std::string> createArray(int size);
};

class TRCMGroup {
 public:
  TRCMGroup() = default;
  ~TRCMGroup();
  TRCMGroup(const TRCMGroup&) = delete;
  TRCMGroup& operator=(const TRCMGroup&) = delete;

  std::string _id;
  int _pos = 0;  // after reading: just past this group's closing brace
  std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
  std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;

  std::string save(const std::string& indent) const;
  void showGroup(const std::string& indent) const;
  TRCMGroup* getGroup(const std::string& name) const;
  TRCMEntry* getEntry(const std::string& key) const;
  void setStringEntry(const std::string& key, const std::string& value, int index);
  void setFloatEntry(const std::string& key, float value, int index);
  TRCMEntry* _addEntry(const std::string& key, const std::string& value, int index);
};

class TRCMFile {
 public:
  TRCMFile();

  std::unique_ptr<TRCMGroup> _grupa;
  std::string _path;
  std::string _realPath;
  std::string _txt;

  // Writes the groups under the root (not the root's own entries) to path, atomically.
  // False with *error set when the file could not be written; the old file is kept.
  // asBytes is kept for the callers' sake: both forms now write the same bytes.
  bool save(const std::string& path, bool asBytes = false, std::string* error = nullptr);
  int Load(const std::string& path);
  // Parses text already in memory as a whole file (the loaders and the fuzzers).
  int LoadFromText(const std::string& text);
  bool checkGroups() const;
  // Adds the line feed a final "}" needs, then checks the braces.
  bool checkTxt();
  static std::unique_ptr<TRCMGroup> readAll(const std::string& text, const std::string& name);
  static std::string myTrim(const std::string& text);
  static std::unique_ptr<TRCMEntry> readEntry(const std::string& line);
  TRCMGroup* getGroupSet(const std::vector<std::string>& parts);
  void setString(const std::string& path, const std::string& value, int index);
  void setFloat(const std::string& path, float value, int index);
  std::string getString(const std::string& path, int index) const;
  float getFloat(const std::string& path, int index, bool debugPrint = false) const;
  TRCMGroup* getGroup(const std::vector<std::string>& parts) const;
  void printAll() const;
  static void errorMsg(const std::string& message);

  // The parts of a key path ("a::b::key" -> a, b, key).
  static std::vector<std::string> SplitPath(const std::string& path);
  // The entry a path names, or null.
  TRCMEntry* FindEntry(const std::string& path) const;
};

// A loaded file; an empty root group when the file is missing, empty or damaged.
std::unique_ptr<TRCMFile> OpenRCMFile(const std::string& path);
