#include "profile/Profiles.h"

TProfiles::TProfiles() { Init(102, "Profiles", 1); }
