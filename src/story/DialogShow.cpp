#include "story/DialogShow.h"

TDialogShow::TDialogShow() { Init(113, "DialogShow", 1); }
