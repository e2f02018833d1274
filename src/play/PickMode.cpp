#include "play/PickMode.h"

TPickMode::TPickMode() { Init(107, "PickMode", 1); }
