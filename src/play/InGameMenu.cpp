#include "play/InGameMenu.h"

TInGameMenu::TInGameMenu() { Init(111, "InGameMenu", 1); }
