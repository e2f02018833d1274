#include "profile/Credits.h"

TCredits::TCredits() { Init(6, "Credits", 1); }
