#pragma once
// An animated background: a folder holding a description file ("Background.txt") and
// its pictures. The file's "Objects" block lists the objects in drawing order, one
// sub-block each, named by its kind: pictures still, scrolling or pulsing, rocking
// boats, flocks of birds, travellers on a track, drifting clouds, and emitters of water
// sparkles, drops, flames, glints and stars.
//
// Life cycle: CreateBackground reads the description; Load loads the pictures and makes
// the particle pools; Draw steps and draws every object, every frame; Free (or the
// destructor) lets it all go when the background is replaced.

#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "effects/BackgroundObject.h"

// An object block of a description file, with the line it opens on (0 when not known).
struct TBackgroundBlock {
  std::string kind;  // the block's name, upper case
  int line = 0;
  TBlockFileRef block;
};

class TBackground {
 public:
  TBackground();
  virtual ~TBackground();
  TBackground(const TBackground&) = delete;
  TBackground& operator=(const TBackground&) = delete;

  int index = 0;     // which of the level backgrounds it is (set by its owner)
  std::string Path;  // the folder, as given to CreateBackground
  std::vector<std::unique_ptr<TBackgroundObject>> Objects;  // in drawing order
  int isLoaded = 0;
  int isFound = 0;  // the description file was there when LoadData ran

  virtual int Free();
  virtual int Load();
  // One object per known kind, in order; a block of another kind is skipped with a
  // message naming the file and line.
  virtual int _Load_Objects(const std::vector<TBackgroundBlock>& blocks);
  // Reads the description; a missing one gives a message naming it and no objects.
  virtual int LoadData();
  virtual int Reload();
  // The drawing alpha in effect becomes BackgroundAlpha; then each object in order
  // updates and draws. Leaves the drawing state plain, at that alpha.
  virtual int Draw();

  std::string FilePath() const { return Path + "/Background.txt"; }
};

// A new background of that folder with its description read (pictures not yet loaded).
std::unique_ptr<TBackground> CreateBackground(const std::string& path);
// A new object of that kind ("IMAGE", "BOAT" ... any case), or null for a kind the game
// does not know.
std::unique_ptr<TBackgroundObject> CreateBackgroundObject(const std::string& kind);
// The object blocks of a parsed description (root) and its text, in file order.
std::vector<TBackgroundBlock> BackgroundBlocks(const TBlockFileRef& root, const std::string& text);
