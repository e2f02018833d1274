#include "app/Markers.h"

#include "platform/Files.h"
#include "platform/Platform.h"

int MarkerNoDialogs = 0;
int MarkerCheats = 0;
int MarkerNoSound = 0;
int MarkerNoStory = 0;

int ProbeMarker(const char* fileName) { return plat::FileExists(fileName) ? 1 : 0; }

int CheatKeyHit(int key) {
  // The hit is taken either way, so that a key pressed without the marker never lingers.
  int hits = plat::In().KeyHit(key);
  return MarkerCheats ? hits : 0;
}
