#pragma once
// The catalogue of everything that can stand on the city map: buildings, ruins, enemy
// camps, dark clouds and the extras a building brings along. It is read once from
// "Data/MapScreen/MapObjects.txt" with its localised names; every map holds pointers
// into it. A normal object is absent until bought and then fades in; a reversed one
// (isExistReversed) stands from the start and fades out when bought.

#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "map/MapDrawObj.h"
#include "platform/Graphics.h"

class TMap;
class TTxtFile;

class TMapObject {
 public:
  TMapObject();
  virtual ~TMapObject();
  TMapObject(const TMapObject&) = delete;
  TMapObject& operator=(const TMapObject&) = delete;

  int id = 0;
  int Layer = 0;   // place in the catalogue file; drawn in ascending order
  int NameN = 0;   // line of the name in the localised text file
  int DescrN = 0;  // line of the description
  std::string name;
  std::string Descr;
  int Price = 0;
  std::string IconUrl;  // the icon's name; the picture is gfx/gui/MapScreen/icons/<name>.png
  plat::ImageRef Icon;  // the buy-slot picture; none without an icon
  std::vector<std::unique_ptr<TMapDrawObj>> DrawObjects;
  std::vector<TMapObject*> HideObjects;  // sent away when this one is bought
  std::vector<TMapObject*> ShowObjects;  // brought in when this one is bought
  int SpecialStep = 0;                   // "Step": kept, nothing depends on it
  int isExistReversed = 0;
  std::string ToHideString, ToShowString;  // the id lists as read
  float LastAlpha = 0;                     // the parts' alpha at the previous draw
  int WaitForShowTime = 0;                 // game-clock ms FinishShow runs at; 0 none

  virtual std::string GetType() const;  // "MapObject"
  // One frame on the map: the parts drawn, a finished fade noticed (FinishShow 2 s after
  // full alpha, FinishHide at 0).
  virtual int Draw(TMap& map);
  virtual int OnLoad(const TBlockFileRef& block);  // the subclass keys
  virtual int LoadObjects(const TBlockFileRef& block);
  // Resolve ToHideString / ToShowString against the catalogue: ids that are 0 or match
  // nothing are skipped.
  virtual int LoadHideObjects();
  virtual int LoadShowObjects();
  // Reads one "MapObject" block; texts give the name and description lines.
  virtual int Load(const TBlockFileRef& block, int layer, const TTxtFile* texts = nullptr);

  virtual int isHiding() const;  // any part heading for 0
  virtual int Show();
  virtual int ShowReversed();
  virtual int ShowNow();
  virtual int Hide();
  virtual int HideNow();
  virtual int ResetShow();  // transparent, or opaque for a reversed object
  // The fade out has ended: the parts cleared, the dialogs asked, the interface back,
  // and the object off the map drawn last (TMap::CurrentMap).
  virtual int FinishHide();
  // 2 s after the fade in: the background pop-up for a building with a background, else
  // the dialogs; then the interface back.
  virtual int FinishShow();
  virtual int HideMyHidingObjects();
  // The model's side of a purchase: the hide list sent away (a battle object's waits for
  // its war story) and entered in map.Leaving, the show list brought in, then OnBuy.
  virtual int Buy(TMap& map);
  virtual int OnBuy();
  // Glides map so that the first part is in the middle of the screen.
  virtual int CenterAtMe(TMap& map);
  virtual int isBuildNow() const;  // any part still fading
  // A war object with a war scene.
  virtual bool isBattleObject() const { return false; }
};

class TBuildObject : public TMapObject {
 public:
  int BackGroundIndex = -1;  // level background it brings; -1 none

  std::string GetType() const override;  // "BuildObject"
  int OnLoad(const TBlockFileRef& block) override;
  // A building with a background makes it the current profile's.
  int OnBuy() override;
};

class TWarObject : public TMapObject {
 public:
  int WarScene = 0;  // war story played when bought, 1..4; 0 none

  std::string GetType() const override;  // "WarObject"
  int OnLoad(const TBlockFileRef& block) override;
  // A battle object stays until its war story has been told.
  int Hide() override;
  // A battle object becomes CurrentWarObject and its war story is arranged.
  int OnBuy() override;
  // The war story has ended: the object fades out whatever it is, and its hide list
  // with it.
  virtual int HideAfterWarStory();
  bool isBattleObject() const override { return WarScene != 0; }
};

class TExtraObject : public TMapObject {
 public:
  std::string GetType() const override;  // "ExtObject"
};

// The catalogue, in file order. It owns the objects; maps point into it, so it is read
// once (a reload leaves every map made before it pointing at freed objects).
extern std::vector<std::unique_ptr<TMapObject>> MapObjects;
// The war object whose battle is about to be shown; none otherwise.
extern TWarObject* CurrentWarObject;

// Reads the catalogue from BaseDir + "Data/MapScreen/MapObjects.txt" and the names from
// BaseDir + "local/" + LangDir + "/txt/MapObjects.txt". A block of an unknown "Type" or
// an "Obj" of an unknown kind is skipped with a message; a missing or damaged file gives
// a message naming it (and the line) and an empty catalogue. Returns the object count.
int LoadMapObjects();
// Reads the catalogue from the given files (LoadMapObjects with its paths).
int LoadMapObjectsFrom(const std::string& objectsPath, const std::string& textsPath);
// The first catalogue object with that id, or null.
TMapObject* FindMapObject(int id);
// A new object of that "Type" ("MAPOBJECT", "BUILDOBJECT", "WAROBJECT", "EXTOBJECT",
// any case), or null for another.
std::unique_ptr<TMapObject> CreateMapObject(const std::string& type);
