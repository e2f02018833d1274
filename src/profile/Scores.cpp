#include "profile/Scores.h"

TScores::TScores() { Init(105, "Scores", 1); }
