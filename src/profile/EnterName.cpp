#include "profile/EnterName.h"

TEnterName::TEnterName() { Init(103, "EnterName", 1); }
