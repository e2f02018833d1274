#include "story/WarStory.h"

TWarStory::TWarStory() { Init(112, "WarStory", 1); }
