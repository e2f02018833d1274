#pragma once
// The city map behind the main menu: the current profile's, or, while there is no
// profile, a start map of the menu's own (MenuMap). Both pan by themselves, as the map
// does behind every screen but its own.

#include <memory>

#include "map/Map.h"

// The menu's own start map, made anew each time the menu is prepared; null before.
extern std::unique_ptr<TMap> MenuMap;
// The current profile's map as the menu shows it, read from the profile's "Map" block;
// null without a profile.
extern std::unique_ptr<TMap> MenuProfileMap;

// Gives the main menu its map (TMenuMapLinks): run at start-up.
void LinkMenuToMap();
