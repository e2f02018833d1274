#pragma once
// The display and audio backends call this before they load a real driver into the
// process. A sanitized build then skips the leak check at exit for that process (see
// Platform.cpp); in other builds it does nothing.

namespace plat {

void MarkDriverLoaded();

}  // namespace plat
