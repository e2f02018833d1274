#include "tutorial/TutorialPopUp.h"

TTutorialPopUp::TTutorialPopUp() { Init(110, "Tutorial", 1); }
