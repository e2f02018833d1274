#pragma once
// What the map model asks of the map screen and of the parts of the game above it (the
// dialogs, the background and war-story pop-ups). The map screen fills these in when it
// is set up; a hook left empty does nothing (and a question left empty answers no), so
// the model runs alone in tests and behind the main menu.

#include <functional>

class TMapObject;
class TWarObject;

struct TMapHooks {
  // A building with a background has finished appearing: the background pop-up shows it.
  std::function<void(TMapObject*)> ShowBackgroundPopUp;
  // An object has finished appearing or disappearing: the dialogs check their "BUILD"
  // dialogs for its id.
  std::function<void(int id)> CheckBuildDialogs;
  // A fade has ended: the map screen brings its interface back.
  std::function<void()> ShowUI;
  // Whether the map screen is the current screen (a scroll there holds the auto-pan off;
  // the auto-pan only runs behind other screens).
  std::function<bool()> isMapScreenCurrent;
  // A battle object was bought: the war story is arranged for it (the map screen shows
  // it once the buy window has faded out).
  std::function<void(TWarObject*)> ArrangeWarStory;
  // The war story pop-up: prepares the battle's war scene and shows it; when the story
  // ends it calls the object's HideAfterWarStory. Unset: the battle is cleared at once.
  std::function<void(TWarObject*)> ShowWarStory;
  // The dialogs check their "MAPENTER" dialogs (every frame on the map screen).
  std::function<void()> CheckMapEnterDialogs;
  // For the map screen: the dialogs check their "CHAPTERSTART" dialogs; whether a dialog
  // will follow the building of this id.
  std::function<void()> CheckChapterDialogs;
  std::function<bool(int id)> HasBuildDialog;
};
TMapHooks& MapHooks();
