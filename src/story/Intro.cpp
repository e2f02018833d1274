#include "story/Intro.h"

TIntro::TIntro() { Init(3, "Intro", 1); }
