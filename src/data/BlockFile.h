#pragma once
// The block data file, the game's general-purpose text format: a tree of named blocks
// in braces holding "name = value, value" entries. Screens, sounds, settings, profiles,
// map objects, dialogs and most other content are stored this way.

#include <memory>
#include <string>
#include <vector>

class TBlockFile;
using TBlockFileRef = std::shared_ptr<TBlockFile>;

// Value types of an entry.
enum { BLOCK_STRING = 0, BLOCK_INT = 1, BLOCK_FLOAT = 2, BLOCK_BOOL = 3 };

// One node of the tree: a block (MyType 0) with children, or an entry (MyType 1) with
// values.
class TBlockFile {
 public:
  TBlockFile() = default;
  ~TBlockFile();
  TBlockFile(const TBlockFile&) = delete;
  TBlockFile& operator=(const TBlockFile&) = delete;

  std::vector<TBlockFileRef> SubFiles;
  int MyType = 0;
  std::string name;
  std::vector<std::string> Value;
  std::vector<int> typ;
  // The path as given to ReadBlockFile; `name` holds it upper-cased, which on a
  // case-sensitive file system is not where the file is.
  std::string sourcePath;

  bool isIndex(int i) const;
  // The first child (block or entry) of that name, ignoring case; null when none.
  TBlockFileRef isBlock(const std::string& childName) const;
  TBlockFileRef GetBlockNO_NEW(const std::string& childName) const;
  // As isBlock, but a missing child gives a new empty block outside the tree.
  TBlockFileRef GetBlock(const std::string& childName) const;
  std::string GetString(int i) const;
  float GetFloat(int i) const;
  int GetInt(int i) const;
  int GetBool(int i) const;
  void AddBlock(const TBlockFileRef& child);
  void AddEntry(const std::string& text, int i, int type);
  void Resize(int n);
  int GetSize() const;
  // The written form of this node and everything under it.
  std::string ToString2(const std::string& indent) const;
};

// Reads and parses a whole file. The root block is named after the path, upper-cased.
// A missing file gives an empty root and a message.
TBlockFileRef ReadBlockFile(const std::string& path);
// Parses text in memory as if it were the file `name`.
TBlockFileRef ParseBlockText(const std::string& text, const std::string& name);
// Writes root's children to the file root names, atomically. False with *error set
// when it could not be written; the old file is then kept.
bool WriteBlockFile(const TBlockFileRef& root, std::string* error = nullptr);

TBlockFileRef NewBlock(const std::string& name, const TBlockFileRef& parent);
TBlockFileRef NewEntry(const TBlockFileRef& parent, const std::string& name);

// Setters: the first child named key becomes an entry and gets value i; with forceNew a
// further child of that name is appended (repeated entries). A string cannot carry a
// double quote or a line break in this format, nor be only blanks: such characters are
// left out, so that what is written reads back the same.
void SetBlockString(const TBlockFileRef& block, const std::string& key, const std::string& text,
                    int i = 0, bool forceNew = false);
void SetBlockFloat(const TBlockFileRef& block, const std::string& key, float value, int i = 0,
                   bool forceNew = false);
void SetBlockInt(const TBlockFileRef& block, const std::string& key, int value, int i = 0,
                 bool forceNew = false);
void SetBlockBool(const TBlockFileRef& block, const std::string& key, bool flag, int i = 0,
                  bool forceNew = false);
// What SetBlockString stores for text.
std::string StorableBlockString(const std::string& text);

// Key paths "A::B::C" through nested blocks.
TBlockFileRef BlockPath(const TBlockFileRef& block, const std::string& path);  // never null
TBlockFileRef BlockPathNoNew(const TBlockFileRef& block, const std::string& path);
std::string BlockString(const TBlockFileRef& block, const std::string& key, int i = 0);
float BlockFloat(const TBlockFileRef& block, const std::string& key, int i = 0);
int BlockInt(const TBlockFileRef& block, const std::string& key, int i = 0);
int BlockBool(const TBlockFileRef& block, const std::string& key, int i = 0);
bool BlockExists(const TBlockFileRef& block, const std::string& key);
std::vector<TBlockFileRef> BlockChildren(const TBlockFileRef& block, const std::string& name);
std::vector<TBlockFileRef> AllBlocks(const TBlockFileRef& block);
// Entries of that name, or every entry when name is "".
std::vector<TBlockFileRef> BlockEntries(const TBlockFileRef& block, const std::string& name);

// The tree as the program sees it, one node a line, for tools and tests: blocks as
// NAME { ... }, entries as name = type "value", ... with control characters escaped.
std::string DumpBlockTree(const TBlockFileRef& node, int depth = 0);
