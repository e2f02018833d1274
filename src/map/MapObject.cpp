/*
 * Builds the catalogue of map objects and runs their life on the map. LoadMapObjectsFrom reads
 * every "MapObject" block into MapObjects; each object's Load reads its keys and draw parts. A
 * second pass turns the hide and show id lists into pointers, once every object exists. During
 * play, Draw moves the parts' fades and notices when one ends, then calls FinishShow or
 * FinishHide, which reach the map screen through MapHooks. Buy carries out a purchase's side
 * effects and then the subclass's OnBuy; a war object with a war scene keeps itself and its hide
 * list until HideAfterWarStory.
 */
#include "map/MapObject.h"

#include <algorithm>

#include "app/Paths.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "data/TxtFile.h"
#include "map/Map.h"
#include "map/MapHooks.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"

// Owns every object; maps hold raw pointers into it, and FindMapObject searches it in order.
std::vector<std::unique_ptr<TMapObject>> MapObjects;
TWarObject* CurrentWarObject = nullptr;

// A function-local static: a single instance made on first use, so hooks can be filled in before
// or after the catalogue is read.
TMapHooks& MapHooks() {
  static TMapHooks hooks;
  return hooks;
}

namespace {

// The catalogue file being read, for the messages of the objects' own loading.
std::string loadingPath;

// The ids of a list entry, whether written as one text ("104 105") or as values.
std::string ListText(const TBlockFileRef& block, const std::string& key) {
  // A missing block or key gives an empty list; values "104" and "105" are joined as "104 105",
  // the form ResolveIds splits.
  TBlockFileRef e = block ? block->isBlock(key) : nullptr;
  if (!e) return "";
  std::string text;
  for (int i = 0; i < e->GetSize(); ++i) {
    if (i) text += ' ';
    text += e->GetString(i);
  }
  return text;
}

// Clears out first, so a second resolve replaces the list instead of appending to it. For "104 0
// 999", where 999 is not in the catalogue, out holds only object 104.
void ResolveIds(const std::string& text, std::vector<TMapObject*>& out) {
  out.clear();
  for (const std::string& piece : SplitNonEmpty(text, ' ')) {
    const int id = TextToInt(piece);
    if (id == 0) continue;
    if (TMapObject* o = FindMapObject(id)) out.push_back(o);
  }
}

}  // namespace

// ------------------------------------------------------------------------ TMapObject

TMapObject::TMapObject() = default;
TMapObject::~TMapObject() = default;

std::string TMapObject::GetType() const { return "MapObject"; }

int TMapObject::Draw(TMap& map) {
  const int now = GameMilliSecs();
  // A show finish scheduled on an earlier frame fires here, before the parts draw, and only once,
  // since the time is reset to 0.
  if (WaitForShowTime != 0 && now >= WaitForShowTime) {
    WaitForShowTime = 0;
    FinishShow();
  }
  const float previous = LastAlpha;
  for (auto& part : DrawObjects) {
    part->Draw(map);
    // LastAlpha ends as the alpha of the last part drawn, so that part decides when a fade counts
    // as ended.
    LastAlpha = part->Alpha;
  }
  // Only the crossing to full alpha schedules the finish: reaching 1 at game time 50000 makes
  // FinishShow run on the first draw at or after 52000.
  if (previous < 1 && LastAlpha == 1) WaitForShowTime = now + 2000;
  // Fires on the frame alpha first reaches 0; later frames at 0 have previous equal to 0 and do
  // not fire again.
  if (previous > 0 && LastAlpha == 0) FinishHide();
  return 0;
}

int TMapObject::OnLoad(const TBlockFileRef&) { return 0; }

int TMapObject::LoadObjects(const TBlockFileRef& block) {
  // Cleared so loading a block again replaces the parts instead of adding to them.
  DrawObjects.clear();
  for (const TBlockFileRef& b : BlockChildren(block, "Obj")) {
    const std::string kind = BlockString(b, "Type");
    std::unique_ptr<TMapDrawObj> part = CreateMapDrawObj(kind);
    if (!part) {
      DataMessage("Map objects: '" + loadingPath + "' object " + std::to_string(id) +
                  ": part of unknown kind '" + kind + "' skipped");
      continue;
    }
    // The owner is set before the part's Load, so the part can refer to its object while loading.
    part->MyObject = this;
    part->Load(b);
    DrawObjects.push_back(std::move(part));
  }
  return 0;
}

int TMapObject::LoadHideObjects() {
  ResolveIds(ToHideString, HideObjects);
  return 0;
}

int TMapObject::LoadShowObjects() {
  ResolveIds(ToShowString, ShowObjects);
  return 0;
}

// Order: common keys, names, draw parts, then OnLoad for the subclass's own keys. Without a text
// file, the name and description stay empty.
int TMapObject::Load(const TBlockFileRef& block, int layer, const TTxtFile* texts) {
  Layer = layer;
  id = BlockInt(block, "Id");
  IconUrl = BlockString(block, "Icon");
  // The icon image is loaded only when the block names one; otherwise Icon stays empty.
  if (!IconUrl.empty()) {
    Icon = LoadWidgetImage(BaseDir + "gfx/gui/MapScreen/icons/" + IconUrl + ".png", -1);
  }
  isExistReversed = BlockInt(block, "IsExistReversed");
  NameN = BlockInt(block, "Name");
  DescrN = BlockInt(block, "Descr");
  Price = BlockInt(block, "Price");
  SpecialStep = BlockInt(block, "Step");
  ToHideString = ListText(block, "HideObjects");
  ToShowString = ListText(block, "ShowObjects");
  name = texts ? texts->GetLine(NameN) : "";
  Descr = texts ? texts->GetLine(DescrN) : "";
  LoadObjects(block);
  OnLoad(block);
  return 0;
}

int TMapObject::isHiding() const {
  for (const auto& part : DrawObjects) {
    if (part->isHiding()) return 1;
  }
  return 0;
}

int TMapObject::Show() {
  for (auto& part : DrawObjects) part->Show();
  return 0;
}

int TMapObject::ShowReversed() {
  for (auto& part : DrawObjects) part->ShowReversed();
  return 0;
}

// Setting LastAlpha here means the next Draw sees no change in alpha, so an instant show schedules
// no FinishShow.
int TMapObject::ShowNow() {
  for (auto& part : DrawObjects) {
    part->ShowNow();
    LastAlpha = part->Alpha;
  }
  return 0;
}

int TMapObject::Hide() {
  for (auto& part : DrawObjects) part->Hide();
  return 0;
}

int TMapObject::HideNow() {
  for (auto& part : DrawObjects) part->HideNow();
  return 0;
}

// A reversed object is reset to opaque, because buying it fades it out rather than in.
int TMapObject::ResetShow() {
  for (auto& part : DrawObjects) {
    if (isExistReversed) {
      part->ResetShowReversed();
    } else {
      part->ResetShow();
    }
  }
  return 0;
}

// The parts are finished and the hooks are called first; removal from the map drawn last comes
// after them.
int TMapObject::FinishHide() {
  for (auto& part : DrawObjects) part->FinishHide();
  TMapHooks& hooks = MapHooks();
  if (hooks.CheckBuildDialogs) hooks.CheckBuildDialogs(id);
  if (hooks.ShowUI) hooks.ShowUI();
  if (TMap::CurrentMap) TMap::CurrentMap->RemoveObject(this);
  return 0;
}

int TMapObject::FinishShow() {
  TMapHooks& hooks = MapHooks();
  // Only a TBuildObject with a background index of 0 or more gets the pop-up; every other object
  // goes to the build dialogs check instead.
  const auto* building = dynamic_cast<const TBuildObject*>(this);
  if (building && building->BackGroundIndex >= 0) {
    if (hooks.ShowBackgroundPopUp) hooks.ShowBackgroundPopUp(this);
  } else if (hooks.CheckBuildDialogs) {
    hooks.CheckBuildDialogs(id);
  }
  if (hooks.ShowUI) hooks.ShowUI();
  return 0;
}

int TMapObject::HideMyHidingObjects() {
  for (TMapObject* o : HideObjects) o->Hide();
  return 0;
}

int TMapObject::Buy(TMap& map) {
  // A battle object's hide list goes with it, after its war story.
  if (!isBattleObject()) {
    HideMyHidingObjects();
    // The hidden objects are also recorded in the map's leaving set, which the map screen checks
    // before it offers them again.
    for (TMapObject* o : HideObjects) map.MarkLeaving(o);
  }
  for (TMapObject* o : ShowObjects) {
    // An object already on the map is skipped, so the list never holds duplicates and a standing
    // object is not faded in again.
    if (std::find(map.Objects.begin(), map.Objects.end(), o) != map.Objects.end()) continue;
    map.Objects.push_back(o);
    o->ResetShow();
    o->Show();
  }
  OnBuy();
  return 0;
}

int TMapObject::OnBuy() { return 0; }

int TMapObject::CenterAtMe(TMap& map) {
  if (!DrawObjects.empty()) map.CenterAt(DrawObjects.front()->GetCenterX());
  return 0;
}

// A part counts as still fading while its current alpha differs from its target alpha.
int TMapObject::isBuildNow() const {
  for (const auto& part : DrawObjects) {
    if (part->Alpha != part->dAlpha) return 1;
  }
  return 0;
}

// ------------------------------------------------------------------------ subclasses

std::string TBuildObject::GetType() const { return "BuildObject"; }

int TBuildObject::OnLoad(const TBlockFileRef& block) {
  // An absent key gives -1, so a background index of 0 remains a valid value.
  BackGroundIndex = BlockExists(block, "BackgroundIndex") ? BlockInt(block, "BackgroundIndex") : -1;
  return 0;
}

int TBuildObject::OnBuy() {
  if (BackGroundIndex >= 0 && CurrProfile) CurrProfile->CurrBG = BackGroundIndex;
  return 0;
}

std::string TWarObject::GetType() const { return "WarObject"; }

int TWarObject::OnLoad(const TBlockFileRef& block) {
  WarScene = BlockInt(block, "WarScene");
  return 0;
}

// A battle object ignores ordinary Hide calls; HideAfterWarStory calls the base Hide directly to
// get past this.
int TWarObject::Hide() {
  if (isBattleObject()) return 0;
  return TMapObject::Hide();
}

int TWarObject::OnBuy() {
  if (!isBattleObject()) return 0;
  // TWarObject::OnBuy records the object for StartWarStoryCallback, which picks it up after the
  // buy window closes.
  CurrentWarObject = this;
  if (MapHooks().ArrangeWarStory) MapHooks().ArrangeWarStory(this);
  return 0;
}

int TWarObject::HideAfterWarStory() {
  TMapObject::Hide();
  // The battle is won: what it kept on the map (its storm cloud) goes with it.
  HideMyHidingObjects();
  // Paid for when it was bought; from now on it is fading out of the map it stands on.
  if (TMap::CurrentMap) TMap::CurrentMap->MarkLeaving(this);
  return 0;
}

std::string TExtraObject::GetType() const { return "ExtObject"; }

// ------------------------------------------------------------------------ catalogue

std::unique_ptr<TMapObject> CreateMapObject(const std::string& type) {
  // Trimmed and upper-cased, so " warObject " matches "WAROBJECT".
  const std::string t = UpperCase(Trim(type));
  if (t == "MAPOBJECT") return std::make_unique<TMapObject>();
  if (t == "BUILDOBJECT") return std::make_unique<TBuildObject>();
  if (t == "WAROBJECT") return std::make_unique<TWarObject>();
  if (t == "EXTOBJECT") return std::make_unique<TExtraObject>();
  return nullptr;
}

// Linear search; with duplicate ids, the first one in file order wins.
TMapObject* FindMapObject(int id) {
  for (const auto& o : MapObjects) {
    if (o->id == id) return o.get();
  }
  return nullptr;
}

int LoadMapObjectsFrom(const std::string& objectsPath, const std::string& textsPath) {
  // CurrentWarObject is reset together with the catalogue, because it points into the objects that
  // are being freed.
  MapObjects.clear();
  CurrentWarObject = nullptr;
  std::shared_ptr<TTxtFile> texts = LoadTxtFile(textsPath);

  // The parser's messages do not name the file: they are caught and passed on with it.
  TBlockFileRef root;
  std::vector<std::string> messages;
  {
    // The capture object is scoped so it collects only the parser's lines and stops before they
    // are passed on.
    TDataMessageCapture capture;
    root = ReadBlockFile(objectsPath);
    messages = std::move(capture.lines);
  }
  bool damaged = false;
  for (const std::string& line : messages) {
    // rfind with position 0 tests whether the line starts with the text.
    if (line.rfind("ERROR (Line", 0) == 0) {
      damaged = true;
      DataMessage("Map objects: '" + objectsPath + "' is damaged: " + line);
    } else {
      DataMessage(line);
    }
  }
  // A damaged file leaves the catalogue empty and returns 0, the same count as an empty file.
  if (damaged) {
    DataMessage("Map objects: '" + objectsPath + "' not used; the map has no objects");
    return 0;
  }

  // Remembered for LoadObjects, whose messages name the file.
  loadingPath = objectsPath;
  // counter counts only the objects kept, so Layer values have no gaps; blockNo counts every
  // block, so a message can point to the skipped one.
  int counter = 0;
  int blockNo = 0;
  for (const TBlockFileRef& block : BlockChildren(root, "MapObject")) {
    ++blockNo;
    const std::string type = BlockString(block, "Type");
    std::unique_ptr<TMapObject> o = CreateMapObject(type);
    if (!o) {
      DataMessage("Map objects: '" + objectsPath + "' block " + std::to_string(blockNo) + " (Id " +
                  std::to_string(BlockInt(block, "Id")) + ") of unknown type '" + type +
                  "' skipped");
      continue;
    }
    o->Load(block, counter, texts.get());
    MapObjects.push_back(std::move(o));
    ++counter;
  }
  // Ids can refer to objects later in the file, so lists are resolved only after every object has
  // loaded.
  for (auto& o : MapObjects) {
    o->LoadHideObjects();
    o->LoadShowObjects();
  }
  return static_cast<int>(MapObjects.size());
}

int LoadMapObjects() {
  return LoadMapObjectsFrom(BaseDir + "Data/MapScreen/MapObjects.txt",
                            BaseDir + "local/" + LangDir + "/txt/MapObjects.txt");
}
