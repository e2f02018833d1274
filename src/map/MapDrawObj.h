#pragma once
// The visual parts of a map object: a picture, a fire point, a fountain, a rocking ship or
// the sorcerer's whirlwind. Each part fades between transparent and opaque on its own
// (Alpha toward dAlpha); the object they belong to watches the fade end.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "data/Dim.h"
#include "data/Timers.h"
#include "platform/Graphics.h"

class TMap;
class TMapObject;
class TParticle;
class TParticlePackage;

// Opacity change per frame at 60 frames per second while a part fades in or out.
inline constexpr float kMapFadeStep = 0.0025f;

class TMapDrawObj {
 public:
  TMapDrawObj();
  virtual ~TMapDrawObj();
  TMapDrawObj(const TMapDrawObj&) = delete;
  TMapDrawObj& operator=(const TMapDrawObj&) = delete;

  TMapObject* MyObject = nullptr;  // its owner
  std::string url;                 // picture file under "gfx/Map/"
  plat::ImageRef obj;              // its picture; none for kinds without one
  int x = 0, y = 0;                // panorama position (the map's Mx is added when drawn)
  float Alpha = 0;                 // opacity now
  float dAlpha = 0;                // opacity it heads for, 0 or 1

  // Whether the mouse is over the part (on the map drawn at map.Mx).
  virtual int isOver(const TMap& map) const;
  virtual int isHiding() const;  // dAlpha is 0
  // Update, OnUpdate, OnDraw: one frame of the part.
  virtual int Draw(TMap& map);
  virtual int OnDraw(TMap& map);
  virtual int OnUpdate();
  // The kind's own effect while it is shown (sparkles, flames, drops).
  virtual int UpdateEffect(TMap& map);
  // The fade (kMapFadeStep x Delta toward dAlpha), then UpdateEffect.
  virtual int Update(TMap& map);
  // Reads "Dim" (x, y) and "Url", then OnLoad.
  virtual int Load(const TBlockFileRef& block);
  virtual int OnLoad(const TBlockFileRef& block);
  virtual std::string GetType() const;

  virtual int ResetShow();          // Alpha = dAlpha = 0
  virtual int ResetShowReversed();  // Alpha = 1; dAlpha = 0 unless a battle object's
  virtual int Show();               // dAlpha = 1
  virtual int ShowReversed();       // dAlpha = 0 unless a battle object's
  virtual int ShowNow();            // Alpha = dAlpha = 1
  virtual int Hide();               // dAlpha = 0
  virtual int HideNow();            // Alpha = dAlpha = 0
  virtual int isBattleObject() const;
  virtual int FinishHide();  // Alpha = dAlpha = 0
  // Panorama x of the part's middle (its point for kinds without a picture).
  virtual float GetCenterX() const;
};

// "IMAGE": a picture that sparkles while it appears or vanishes.
class TMapDrawImage : public TMapDrawObj {
 public:
  int nodraw = 0;    // 1: never drawn (a part that only marks a place)
  int partTime = 0;  // game-clock ms of the next sparkle

  plat::ImageRef GetImage() const { return obj; }
  int isOver(const TMap& map) const override;
  int OnDraw(TMap& map) override;
  int UpdateEffect(TMap& map) override;
  int OnLoad(const TBlockFileRef& block) override;
  std::string GetType() const override;
  float GetCenterX() const override;

 protected:
  // The picture drawn at (px, py) with the part's alpha, and once more lit while fading.
  void DrawFading(float px, float py) const;
};

// "FIREPOINT": flames rising from a point, in its own particle pool.
class TMapFire : public TMapDrawObj {
 public:
  TMapFire();
  ~TMapFire() override;
  std::unique_ptr<TParticlePackage> Package;  // 200 particles a blend
  int PartTime = 0;                           // game-clock ms of the next flames
  TParticle* Part = nullptr;                  // unused: the flame presets return none
  int FireType = 0;                           // 1 wide, 2 slanted, 3 a point; else none

  int isOver(const TMap& map) const override;
  int OnDraw(TMap& map) override;
  int UpdateEffect(TMap& map) override;
  int OnLoad(const TBlockFileRef& block) override;
  std::string GetType() const override;
};

// "FOUNTAIN": water drops thrown up from a point, in its own particle pool.
class TMapFountain : public TMapDrawObj {
 public:
  TMapFountain();
  ~TMapFountain() override;
  std::unique_ptr<TParticlePackage> Package;  // 100 particles a blend
  int PartTime = 0;                           // game-clock ms of the next drops
  TParticle* Part = nullptr;                  // unused: the drop presets return none
  int FireType = 0;                           // read with the fire point's key; unused

  int isOver(const TMap& map) const override;
  int OnDraw(TMap& map) override;
  int UpdateEffect(TMap& map) override;
  std::string GetType() const override;
};

// "SHIP": a picture rocking on the water, sideways and up and down at two speeds.
class TMapShip : public TMapDrawImage {
 public:
  TMapShip();
  TPulsar Per;  // up and down
  TPulsar Hor;  // sideways

  int OnDraw(TMap& map) override;
  int OnUpdate() override;
  std::string GetType() const override;
};

// "TWIRL": the sorcerer's whirlwind, turning, wandering about its place and flashing.
class TMapTwirl : public TMapDrawImage {
 public:
  TMapTwirl();
  int Frame = 0;                  // animation frame, 0..24
  int NextFrame = 0;              // game-clock ms of the next frame
  float MoveX = 0, MoveY = 0;     // wander offset now
  float smx = 0, smy = 0;         // wander offset at the start of this leg
  float dmx = 0, dmy = 0;         // wander offset at the end of this leg
  float mPer = 0;                 // progress along the leg, 0..1
  float mSpeed = 0.0025f;         // leg progress per frame
  int NextFlash = 0;              // game-clock ms of the next flash
  std::array<float, 2> FlashA{};  // the two flashes' brightness, falling to 0

  // The class-wide pictures: the whirl (25 frames), its light, two flashes, its shadow.
  static int Setup();
  static plat::ImageRef TwirlImg, LightImg, ShadowImg;
  static std::array<plat::ImageRef, 2> FlashImg;

  int UpdateMove();
  int OnDraw(TMap& map) override;
  int OnUpdate() override;
  int OnLoad(const TBlockFileRef& block) override;
  std::string GetType() const override;
  float GetCenterX() const override;
};

// The numbers of an entry of the map's data files, written either as values (Dim = 10, 20)
// or as one text (Dim = "10,20"); empty when the entry is missing.
std::vector<float> MapEntryNumbers(const TBlockFileRef& block, const std::string& key);
// Value i of such a list, 0 past its end.
float MapNumber(const std::vector<float>& numbers, size_t i);
// A rectangle entry (x, y, w, h); missing values are 0.
TDim MapEntryArea(const TBlockFileRef& block, const std::string& key);
// The pictures an ambience file lists in its "Images" block (entries "url", relative to
// dir), centred; missing ones are left out.
std::vector<plat::ImageRef> LoadAmbienceImages(const TBlockFileRef& root, const std::string& dir);

// A new part of that kind ("IMAGE", "FIREPOINT", "SHIP", "FOUNTAIN", "TWIRL", any case),
// or null for another.
std::unique_ptr<TMapDrawObj> CreateMapDrawObj(const std::string& kind);
