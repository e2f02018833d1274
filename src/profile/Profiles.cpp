#include "profile/Profiles.h"

#include "profile/Profile.h"

TProfiles::TProfiles() { Init(102, "Profiles", 1); }
