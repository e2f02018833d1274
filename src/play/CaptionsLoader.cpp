#include "play/CaptionsLoader.h"

TCaptionsLoader::TCaptionsLoader() { Init(-2, "CaptionsLoader", 1); }
