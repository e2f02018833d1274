/*
 * Registers a loader whose setup step loads the caption pictures.
 */
#include "play/CaptionsLoader.h"

#include "play/Caption.h"

TCaptionsLoader::TCaptionsLoader() { Init(-2, "CaptionsLoader", 1); }

void TCaptionsLoader::OnSetup() { LoadCaptionImages(); }
