#pragma once
// One object of an animated background: a still or moving picture, or an emitter of
// particles, placed in the game frame. Every object reads the common keys of its block
// ("Url", "BLEND", "Dim", "TFR", "RGB") and then its own, loads its pictures when the
// background is loaded and steps and draws itself every frame.

#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "data/Dim.h"
#include "data/RGB.h"
#include "data/TFR.h"
#include "platform/Graphics.h"

// The drawing alpha in effect when the background being drawn started: objects multiply
// their own alpha by it, so that a whole background can be faded.
extern float BackgroundAlpha;

class TBackgroundObject {
 public:
  TBackgroundObject();
  virtual ~TBackgroundObject();
  TBackgroundObject(const TBackgroundObject&) = delete;
  TBackgroundObject& operator=(const TBackgroundObject&) = delete;

  std::string Url;     // the background folder + "/" + the "Url" key
  TDim Dim;            // its place in the game frame (x read minus 171)
  TTFR TFR;            // scale and rotation
  TRGB RGB;            // colour and alpha
  int Blend = 3;       // 4 additive light ("LIGHTBLEND"), otherwise 3 alpha blending
  std::string Source;  // "file:line" of its block, for messages

  virtual int Free();
  virtual int Load();
  // The common keys; path is the background folder.
  virtual int LoadStandard(const std::string& path, const TBlockFileRef& block);
  // The kind's own keys.
  virtual int LoadData(const TBlockFileRef& block, const std::string& path);
  virtual int Draw();
  virtual int Update();
  virtual int OnFree();
  virtual int OnLoad();
  virtual int OnDraw();
  virtual int OnUpdate();
  // The picture files the object names, folder included (the linter checks that they
  // exist).
  virtual std::vector<std::string> ImageFiles() const;

 protected:
  // Blend, colour from RGB, scale and rotation from TFR, and alpha.
  void SetDrawState(float alpha) const;
  // A picture of the background folder, or null with a message naming it when it is
  // missing or damaged.
  plat::ImageRef LoadPicture(const std::string& file, int flags) const;
  std::string Folder;  // the background folder
};

// The values of an entry joined by commas.
std::string BackgroundValueText(const TBlockFileRef& entry);
// The text of an entry whether it is written as one text ("1,2,3") or as values (1, 2, 3);
// "" when the entry is missing.
std::string BackgroundEntryText(const TBlockFileRef& block, const std::string& key);
// A place entry (a TDim text) moved from the 1366-wide canvas into the game frame: x, and
// the control points of a curved track key, less 171.
TDim BackgroundPlace(const TBlockFileRef& block, const std::string& key);
void ShiftIntoFrame(TDim& d);
// Every "Point" entry of the block as a place moved into the game frame.
std::vector<TDim> BackgroundPoints(const TBlockFileRef& block);
// The "url" entries of the block's "Images" block, in order.
std::vector<TBlockFileRef> BackgroundImageEntries(const TBlockFileRef& block);
// When an emitter emits: at its first update, then every lo..hi ms (the wait drawn anew
// each time; lo = hi for a steady beat). Without a positive wait it never emits.
class TEmissionTimer {
 public:
  int Next = -1;  // game-clock ms of the next emission; -1 at the next update
  bool Due(int now, int lo, int hi);
};

// Bird, route and cloud pictures: mipmapped and masked (and filtered).
inline constexpr int kBackgroundSpriteFlags =
    plat::ImgMipmapped | plat::ImgMasked | plat::ImgFiltered;
