#include "profile/Options.h"

#include "app/Settings.h"

TOptions::TOptions() { Init(101, "Options", 1); }

void TOptions::Save() { Settings::Save(); }
