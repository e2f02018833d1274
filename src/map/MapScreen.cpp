#include "map/MapScreen.h"

TMapScreen::TMapScreen() { Init(4, "MapScreen", 1); }
