#pragma once
// What the profile asks of a player's city map before the map itself is built: the map
// is the profile's stored "Map" block, whose "Objects" entry lists the ids of the
// buildings standing on it, separated by spaces.

#include "data/BlockFile.h"

// Whether the building with this id stands on the map. A missing block, a missing or
// empty "Objects" entry and an id of 0 give false; the block is only read.
bool MapBlockHasObject(const TBlockFileRef& map, int id);
