#pragma once
// The content linter: checks a game data folder the way the game will read it, and
// names the file and line of every problem it finds.

#include <string>
#include <vector>

struct TLintProblem {
  std::string file;  // relative to the root
  int line = 0;      // 0 when the problem has no line
  std::string message;
  std::string ToString() const;
};

class TContentLinter {
 public:
  // root holds the data folder "Game/".
  explicit TContentLinter(std::string root);

  // Runs every check; the problems in file order.
  std::vector<TLintProblem> Run();
  int FilesChecked() const { return filesChecked_; }

 private:
  enum class Kind { Plain, Block, KeyPath, Tunables, Atlas };

  Kind Classify(const std::string& rel) const;
  void CheckTextForm(const std::string& rel, const std::string& bytes);
  void CheckBlockFile(const std::string& rel, const std::string& text);
  void CheckKeyPathFile(const std::string& rel, const std::string& text);
  void CheckTunables(const std::string& rel, const std::string& text);
  void CheckAtlas(const std::string& rel, const std::string& text);
  void CheckFixedPaths();
  // The campaign's level files, with the engine's own loader and move test; only where
  // the data folder holds levels.
  void CheckLevels();
  // The dialog source: every speaker has a character, every dialog's moment can come
  // (its level exists, its map object is bought or cleared, its queue row is reached),
  // and every speech has its voice.
  void CheckDialogs();
  // The story cutscenes and the war stories: every scene has a time after which it ends
  // and a line of narration, and every war story line is a line of its text file.
  void CheckStories();
  // A reference found in a data file: a path relative to the root after the
  // placeholders are expanded, optionally "atlas|entry".
  void CheckReference(const std::string& rel, int line, const std::string& value);
  bool ExistsNoCase(const std::string& rel) const;
  void Add(const std::string& file, int line, const std::string& message);

  std::string root_;
  std::vector<TLintProblem> problems_;
  int filesChecked_ = 0;
};

// Width and height of a PNG or JPEG file; false when it is neither or damaged.
bool ReadImageSize(const std::string& path, int* w, int* h);
