#include "profile/YesOrNo.h"

TYesOrNo::TYesOrNo() { Init(104, "YesOrNo", 1); }
