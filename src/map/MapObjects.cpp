#include "map/MapObjects.h"

#include <string>

#include "data/TextUtil.h"

bool MapBlockHasObject(const TBlockFileRef& map, int id) {
  if (!map || id == 0) return false;
  // Looked up without making anything: the block is the player's and is written back as
  // it was read.
  TBlockFileRef objects = map->GetBlockNO_NEW("Objects");
  if (!objects || !objects->isIndex(0)) return false;
  for (const std::string& piece : SplitNonEmpty(objects->GetString(0), ' ')) {
    if (TextToInt(piece) == id) return true;
  }
  return false;
}
