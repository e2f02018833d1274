#include "app/Markers.h"

#include "platform/Files.h"
#include "platform/Platform.h"

int MarkerNoDialogs = 0;
int MarkerCheats = 0;
int MarkerNoSound = 0;
int MarkerNoStory = 0;

int ProbeMarker(const char* fileName) { return plat::FileExists(fileName) ? 1 : 0; }

int CheatKeyHit(int key) {
  if (!MarkerCheats) return 0;
  return plat::In().KeyHit(key);
}
