#include "story/DialogsPopUp.h"

TDialogsPopUp::TDialogsPopUp() { Init(108, "Dialogs", 1); }
