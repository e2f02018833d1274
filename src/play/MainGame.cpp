#include "play/MainGame.h"

TMainGame::TMainGame() { Init(1, "MainGame", 1); }
