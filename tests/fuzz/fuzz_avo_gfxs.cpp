// The vector animation object loader, fed a fuzzed "gfxs.avo" beside two valid ones.

#include "FuzzAvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzAvoFile("gfxs.avo", data, size);
}
