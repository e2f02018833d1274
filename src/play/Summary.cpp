#include "play/Summary.h"

TSummary::TSummary() { Init(106, "LevelSummary", 1); }
