#pragma once
// Marker files beside the program that switch features off (or the developer keys on).
// Each flag is whether an entry of that name exists in the working folder.

extern int MarkerNoDialogs;  // "NoDialogs.txt": scripted dialogs never start
extern int MarkerCheats;     // "Cheats.txt": developer keys are active
extern int MarkerNoSound;    // "NoSound.txt": no sounds list is read
extern int MarkerNoStory;    // "Nostory.txt": story cutscenes skip their scenes

int ProbeMarker(const char* fileName);

// A developer key: its hits count only when the cheats marker exists.
int CheatKeyHit(int key);
