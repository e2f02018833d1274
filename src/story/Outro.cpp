#include "story/Outro.h"

TOutro::TOutro() { Init(3, "Outro", 1); }
