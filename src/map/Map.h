#pragma once
// One player's city map: which catalogue objects stand on it, how far the building
// queue has come, and where the panorama is scrolled. The panorama (2048 x 768) is drawn
// at Mx, which runs from -171 (left end in view) to -853 (right end in view). The map
// also draws the panorama's layers and its ambience, which are class-wide: only one map
// is drawn at a time (the player's, or the main menu's before there is a player).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "map/MapBirdRoute.h"
#include "map/MapCloud.h"
#include "map/MapWaterFall.h"
#include "platform/Graphics.h"

class TMapObject;
class TParticlePackage;

inline constexpr float kMapLeftMx = -171;      // Mx with the panorama's left end in view
inline constexpr float kMapRightMx = -853;     // Mx with its right end in view
inline constexpr float kMapNoCentring = 8000;  // dmX while no centring move runs

struct TMapPoint {
  float x = 0, y = 0;
};

class TMap {
 public:
  // The start map (MakeMeStartMap).
  TMap();
  // A map read from a profile's stored block only to be asked about (power-ups,
  // progress): reading it leaves the fades of the shared catalogue objects alone.
  explicit TMap(const TBlockFileRef& stored);
  virtual ~TMap();
  TMap(const TMap&) = delete;
  TMap& operator=(const TMap&) = delete;

  float Mx = kMapLeftMx;             // panorama offset, kMapRightMx..kMapLeftMx
  float dmX = kMapLeftMx;            // where a centring move ends; kMapNoCentring none
  float per = 1;                     // progress of the centring move; 1 idle
  float StartMX = kMapLeftMx;        // Mx when the centring move began
  float SkyX = 0;                    // drift of the sky layer
  std::vector<TMapObject*> Objects;  // present, into the catalogue
  // Objects of this map that were bought or sent away and are still fading out (or, for
  // a battle object, waiting for its war story). They are paid for: Save leaves them
  // out and Prepare takes them off at once.
  std::vector<TMapObject*> Leaving;
  int Etap = 0;         // row of the building queue reached, 0..7
  int isMovingNow = 0;  // 1 after a scroll or a centring step; the auto-pan waits on it
  int waterTimex = 0;   // game-clock ms of the next water sparkles
  int AutoState = 0;    // auto-pan: 0 going right, 1 resting there, 2 going left, 3 resting
  int AutoTime = 0;     // game-clock ms before which the auto-pan waits
  // The stored "Objects" list of a map loaded while there was no catalogue to read it
  // with; written back unchanged so that the player's town is not lost.
  std::string UnreadObjects;

  // Class-wide: the catalogue (LoadMapObjects), the small pictures, the particle layers,
  // and the twirl's pictures. Once, when the map screen is set up.
  static int Setup();
  // The sky, the land and the covers, the largest pictures of the map (about 9 MB): read
  // at the map's first frame, given back when the map screen is left, read again at the
  // next frame of the map.
  static void LoadBackdrop();
  static void FreeBackdrop();
  // Class-wide: the ambience (clouds, sparks list, waterfalls, birds) from its files.
  static int SetupAmbience();
  // Ascending Layer.
  static bool SortFunc(const TMapObject* a, const TMapObject* b);

  virtual int SortObjects();
  // Objects = the start ids present in the catalogue, fully shown; Etap 0; Reset.
  virtual int MakeMeStartMap();
  virtual int DrawWallLight();
  virtual int DrawBack();
  virtual int DrawObjects();
  virtual int DrawWater();
  virtual int DrawDarkLayer();
  // The whole panorama, one frame (this map becomes CurrentMap).
  virtual int Draw();
  virtual int UpdateAutoMove();
  virtual int UpdateSparks();
  virtual int UpdateCentering();
  virtual int UpdateAvalornClouds();
  virtual int Update();  // UpdateCentering, then UpdateAutoMove
  // Starts a glide that puts panorama x in the middle of the frame (within the ends).
  virtual int CenterAt(float x);
  virtual int Reset();  // at the left end, no centring move
  // Entering the map screen: the leaving objects taken off, the effects cleared, every
  // present object fully shown.
  virtual int Prepare();
  // In Objects and not reversed.
  virtual int isObject(const TMapObject* object) const;
  // Bought: a normal object in Objects, a reversed one not in it.
  virtual int isObject_ForPowerUp(int id) const;
  virtual int isObjectById(int id) const;
  virtual int ClearAllEffects();  // clouds, waterfalls, birds
  // The dark layer's target: 0.4 + 0.15 for every dark cloud (111..114) present.
  virtual int CountDarkMaskAlpha();
  // 0..1: queue objects 1..32 bought (a reversed one once it is gone) over 32.
  virtual float CountProgress() const;
  // The ids of Objects, leaving ones left out, with single spaces.
  virtual std::string GetObjectsString() const;
  virtual int Scroll(float dx);
  // "Etap" and "Objects" into block.
  virtual int Save(const TBlockFileRef& block) const;
  // From a profile's "Map" block; null gives an empty map at Etap 0.
  virtual int Load(const TBlockFileRef& block);
  // Load without showing the objects read (they may be fading on the map on screen).
  int ReadStored(const TBlockFileRef& block);

  // A bought object that will fade out (a reversed one; a battle object brings its hide
  // list along). Once only; not for objects off this map.
  int MarkLeaving(TMapObject* object);
  bool isLeaving(const TMapObject* object) const;
  // Off Objects and Leaving (a finished fade).
  int RemoveObject(TMapObject* object);

  // Class-wide state.
  static TMap* CurrentMap;  // the map drawn last
  static const std::array<int, 19> StartMapIds;
  static constexpr float AutoSpeed = 0.35f;  // auto-pan pixels a frame
  static plat::ImageRef SkyImg, LandsImg, WallLightImg, DarkLayerImg;
  static std::array<plat::ImageRef, 3> CoverImg;
  static bool BackdropLoaded;  // LoadBackdrop ran since the last FreeBackdrop
  static std::array<plat::ImageRef, 2> CloudImg;  // the clouds round the peak
  static float WallLightAlpha, WallLightTarget;
  static int WallLightTime;  // game-clock ms of the next glow; 0 plans it
  static float DarkAlpha, DarkTarget;
  static int CloudTime;  // game-clock ms of the next cloud round the peak
  static int SparkTime;  // game-clock ms of the next sparks
  // Particle layers: sparkles on the water under the objects, in front of them, the
  // appearing and vanishing sparkles with the peak clouds, and the sparks.
  static std::unique_ptr<TParticlePackage> WaterLayer, ObjectLayer, EffectLayer, SparkLayer;
  // Ambience.
  static TMapCloud Clouds;
  static std::vector<TMapPoint> SparkPoints;
  static std::array<TMapWaterFall, 2> WaterFalls;
  static std::array<TMapBirdRoute, 2> BirdRoutes;
};

// A new start map.
std::unique_ptr<TMap> CreateStartMap();
