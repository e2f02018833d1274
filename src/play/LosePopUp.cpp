#include "play/LosePopUp.h"

TLosePopUp::TLosePopUp() { Init(109, "Lose", 1); }
