/*
 * Keeps one city map: which shared catalogue objects stand on it, how that list is saved and read
 * back, and how the panorama is drawn each frame. Draw makes this map CurrentMap and updates the
 * scroll (a centring glide, then the auto-pan). It then paints sky, land and wall glow, water
 * sparkles and back covers, the objects sorted by Layer, the front layer and cover, the
 * waterfalls, peak clouds, sparks, birds, clouds and dark layer, resetting the draw state between
 * them. Pictures, particle layers and ambience are static and shared by every map; Setup and
 * SetupAmbience fill them, and the draws skip whatever is missing.
 */
#include "map/Map.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "data/TextUtil.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "map/MapHooks.h"
#include "map/MapObject.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/UIImage.h"

namespace {

// The sea that sparkles, in panorama coordinates, with the sparkles each gets every
// kWaterEvery ms. The first three lie behind the objects; the last, the harbour in the
// foreground, sparkles in front of them.
struct TSeaArea {
  // Top-left corner and size in panorama pixels; sparkles is how many each emission adds there.
  float x, y, w, h;
  int sparkles;
};
// 3 + 2 + 2 + 2 = 9 sparkles every kWaterEvery ms, about 360 a second in all.
constexpr std::array<TSeaArea, 4> kSeaAreas = {{
    {0, 226, 560, 34, 3},
    {877, 224, 560, 40, 2},
    {1452, 236, 596, 178, 2},
    {1566, 478, 482, 162, 2},
}};
constexpr int kWaterEvery = 25;
constexpr int kWaterLifeMin = 500, kWaterLifeMax = 1000;

// Where the covers lie over the water sparkles (the third in front of the objects).
constexpr std::array<TMapPoint, 3> kCoverAt = {{{230, 181}, {877, 218}, {1688, 427}}};

// The glow on the acropolis wall.
constexpr TMapPoint kWallLightAt = {813, 252};
// Alpha change per unit of Delta: with Delta 1 the glow takes 100 calls to rise from 0 to 1.
constexpr float kWallLightStep = 0.01f;
constexpr int kWallLightPauseMin = 4000, kWallLightPauseMax = 6000;
constexpr int kWallLightLongPause = 60000;

// The clouds round the mountain peak.
constexpr float kPeakX1 = 490, kPeakX2 = 680, kPeakY1 = 120, kPeakY2 = 176;
constexpr int kPeakCloudEvery = 1500;
// One cloud every 1.5 s living 8 to 11 s keeps about five to seven round the peak.
constexpr int kPeakCloudLifeMin = 8000, kPeakCloudLifeMax = 11000;

// The sparks on the roofs and the sea.
constexpr int kSparkEvery = 25;
constexpr int kSparksEach = 3;
constexpr int kSparkJitter = 5;
// 3 sparks every 25 ms living 600 ms keep about 72 alive, well inside kSparkLayerSize 256.
constexpr int kSparkLife = 600;
constexpr int kSparkPicture = 14;  // the twinkle of the particle pictures

constexpr float kSkyDrift = 0.1f;
constexpr float kCentringStep = 0.01f;
constexpr float kDarkStep = 0.0025f;
// ms the auto-pan rests at each end, and the delay a scroll on the map screen puts on it.
constexpr int kAutoRest = 3000;
// The highest Etap a stored map may hold; ReadStored clamps to 0..kLastEtap.
constexpr int kLastEtap = 7;

// The queue objects that stand at the start and count once they are gone.
constexpr std::array<int, 8> kReversedQueueIds = {1, 3, 5, 10, 13, 17, 18, 23};
// CountProgress counts only ids in this range and divides by kQueueLastId.
constexpr int kQueueFirstId = 1, kQueueLastId = 32;
// Each one present raises the dark layer's target by 0.15 (CountDarkMaskAlpha).
constexpr std::array<int, 4> kDarkCloudIds = {111, 112, 113, 114};

// Particle layer sizes (per blend).
constexpr int kWaterLayerSize = 512, kObjectLayerSize = 256, kEffectLayerSize = 1024,
              kSparkLayerSize = 256;

// kMapRightMx is the smaller bound and so comes first: std::clamp needs lo <= hi.
float ClampMx(float v) { return std::clamp(v, kMapRightMx, kMapLeftMx); }

bool Contains(const std::vector<TMapObject*>& list, const TMapObject* o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}

// Removes every occurrence of o, not only the first.
void Erase(std::vector<TMapObject*>& list, const TMapObject* o) {
  list.erase(std::remove(list.begin(), list.end(), o), list.end());
}

// White, opaque, unscaled, unturned, alpha blending: the state every layer starts from.
void ResetDrawState() {
  plat::Graphics& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetBlend(plat::Blend::Alpha);
}

// Offsets the layer by Mx so particles emitted in panorama coordinates scroll with it; a null
// layer draws nothing.
void DrawLayer(TParticlePackage* layer, float Mx) {
  if (!layer) return;
  layer->Ax = Mx;
  layer->Ay = 0;
  layer->PackageAlpha = 1;
  DrawParticlesAndReset(layer);
}

// centred moves the image's handle to its middle, so drawing at a point puts the picture's centre
// there (the dark layer and the peak clouds).
plat::ImageRef LoadMapPicture(const std::string& path, bool centred = false) {
  plat::ImageRef img = LoadWidgetImage(BaseDir + path, -1);
  if (img && centred) plat::Gfx().MidHandleImage(*img);
  return img;
}

}  // namespace

// ------------------------------------------------------------------------ class-wide

TMap* TMap::CurrentMap = nullptr;
// The order MakeMeStartMap adds them in; ids the catalogue lacks are skipped.
const std::array<int, 19> TMap::StartMapIds = {101, 102, 104, 106, 108, 109, 110, 18,  13, 23,
                                               3,   17,  10,  5,   1,   111, 112, 113, 114};
plat::ImageRef TMap::SkyImg, TMap::LandsImg, TMap::WallLightImg, TMap::DarkLayerImg;
std::array<plat::ImageRef, 3> TMap::CoverImg;
bool TMap::BackdropLoaded = false;
std::array<plat::ImageRef, 2> TMap::CloudImg;
float TMap::WallLightAlpha = 0, TMap::WallLightTarget = 0;
int TMap::WallLightTime = 0;
float TMap::DarkAlpha = 1, TMap::DarkTarget = 1;
int TMap::CloudTime = 0;
int TMap::SparkTime = 0;
std::unique_ptr<TParticlePackage> TMap::WaterLayer, TMap::ObjectLayer, TMap::EffectLayer,
    TMap::SparkLayer;
TMapCloud TMap::Clouds;
std::vector<TMapPoint> TMap::SparkPoints;
std::array<TMapWaterFall, 2> TMap::WaterFalls;
std::array<TMapBirdRoute, 2> TMap::BirdRoutes;

void TMap::LoadBackdrop() {
  // Once until freed: a missing picture is reported once, not at every frame.
  if (BackdropLoaded) return;
  BackdropLoaded = true;
  SkyImg = LoadMapPicture("gfx/map/sky.png");
  LandsImg = LoadMapPicture("gfx/Map/LANDS.png");
  CoverImg[0] = LoadMapPicture("gfx/map/Cover-1.png");
  CoverImg[1] = LoadMapPicture("gfx/map/Cover-2.png");
  CoverImg[2] = LoadMapPicture("gfx/map/Cover-3.png");
}

// Clearing the flag lets the next DrawBack read the pictures again.
void TMap::FreeBackdrop() {
  BackdropLoaded = false;
  SkyImg.reset();
  LandsImg.reset();
  for (auto& c : CoverImg) c.reset();
}

int TMap::Setup() {
  // The panorama waits for the map's first frame (DrawBack): the loading screen and the
  // opening story have no use for it.
  WallLightImg = LoadMapPicture("gfx/effects/WallLight.png");
  DarkLayerImg = LoadMapPicture("gfx/gui/mapscreen/MapDarkLayer.png", true);
  CloudImg[0] = LoadMapPicture("gfx/Effects/MapClouds/cloud-1.png", true);
  CloudImg[1] = LoadMapPicture("gfx/Effects/MapClouds/cloud-2.png", true);
  // The layers are made once and kept, so a second Setup leaves particles already emitted alone.
  if (!WaterLayer) {
    WaterLayer = CreateParticlePackage(kWaterLayerSize);
    ObjectLayer = CreateParticlePackage(kObjectLayerSize);
    EffectLayer = CreateParticlePackage(kEffectLayerSize);
    SparkLayer = CreateParticlePackage(kSparkLayerSize);
  }
  TMapTwirl::Setup();
  LoadMapObjects();
  return 0;
}

// Every call reloads clouds, waterfalls and birds and rebuilds the spark list from scratch.
int TMap::SetupAmbience() {
  Clouds.Load(BaseDir + "Gfx/Map/Clouds.txt", BaseDir + "Gfx/Effects/MapClouds/");
  SparkPoints.clear();
  TBlockFileRef sparks = ReadBlockFile(BaseDir + "gfx/Map/Sparks.txt");
  for (const TBlockFileRef& e : BlockEntries(sparks, "Point")) {
    TMapPoint p;
    // A point is either one text value split into x and y, or two numeric values; a missing part
    // gives 0.
    if (e->GetSize() == 1) {
      const std::vector<std::string> xy = SplitValueText(e->GetString(0));
      p.x = xy.size() > 0 ? TextToFloat(xy[0]) : 0;
      p.y = xy.size() > 1 ? TextToFloat(xy[1]) : 0;
    } else {
      p.x = e->GetFloat(0);
      p.y = e->GetFloat(1);
    }
    SparkPoints.push_back(p);
  }
  WaterFalls[0].Load(BaseDir + "gfx/Map/WaterFall-1.txt");
  WaterFalls[1].Load(BaseDir + "gfx/Map/WaterFall-2.txt");
  BirdRoutes[0].Load(BaseDir + "gfx/Map/Birds-1.txt", BaseDir + "gfx/backgrounds/background-1/");
  BirdRoutes[1].Load(BaseDir + "gfx/Map/Birds-2.txt", BaseDir + "gfx/backgrounds/background-3/");
  return 0;
}

// Strict less-than, as std::sort requires; objects on the same Layer may end in any order.
bool TMap::SortFunc(const TMapObject* a, const TMapObject* b) { return a->Layer < b->Layer; }

// ------------------------------------------------------------------------ the map

TMap::TMap() { MakeMeStartMap(); }
// Reads without ShowNow, unlike Load, so the shared objects' fades are untouched.
TMap::TMap(const TBlockFileRef& stored) { ReadStored(stored); }
TMap::~TMap() {
  // Cleared only when it points here, so a destroyed map is never left as the map drawn last.
  if (CurrentMap == this) CurrentMap = nullptr;
}

std::unique_ptr<TMap> CreateStartMap() { return std::make_unique<TMap>(); }

int TMap::SortObjects() {
  // In place and without a buffer: this runs every frame.
  std::sort(Objects.begin(), Objects.end(), SortFunc);
  return 0;
}

int TMap::MakeMeStartMap() {
  // Leaving and UnreadObjects are emptied too, so nothing of an earlier town survives.
  Objects.clear();
  Leaving.clear();
  UnreadObjects.clear();
  for (int id : StartMapIds) {
    TMapObject* o = FindMapObject(id);
    if (!o) continue;
    Objects.push_back(o);
    o->ShowNow();
  }
  Reset();
  Etap = 0;
  return 0;
}

int TMap::DrawWallLight() {
  const int now = GameMilliSecs();
  plat::Random& rnd = plat::Looks();
  // WallLightTime 0 means no glow is planned yet, so the first call plans one 4 to 6 s away.
  if (WallLightTime == 0) WallLightTime = now + rnd.Int(kWallLightPauseMin, kWallLightPauseMax);
  // At the top the target turns to 0: the glow rises fully, then fades back.
  if (WallLightTarget == 1 && WallLightAlpha == 1) WallLightTarget = 0;
  const float before = WallLightAlpha;
  WallLightAlpha = StepToward(WallLightAlpha, WallLightTarget, kWallLightStep * Delta);
  // Only the step that reaches 0 plans the next glow 4 to 6 s ahead.
  if (before > 0 && WallLightAlpha == 0) {
    WallLightTime = now + rnd.Int(kWallLightPauseMin, kWallLightPauseMax);
  }
  if (WallLightTarget == 0 && now >= WallLightTime) {
    WallLightTarget = 1;
    // The long pause keeps the trigger above from firing again while the glow rises and falls; the
    // return to 0 replaces it with a short pause.
    WallLightTime = now + kWallLightLongPause;
  }
  if (WallLightAlpha != 0 && WallLightImg) {
    plat::Graphics& g = plat::Gfx();
    g.SetBlend(plat::Blend::Light);
    g.SetColor(255, 150, 0);
    // An eased curve at half strength: alpha 0.5 draws at about 0.35, alpha 1 at 0.5.
    g.SetAlpha(SinD(90.0f * WallLightAlpha) * 0.5f);
    g.DrawImage(*WallLightImg, Mx + kWallLightAt.x, kWallLightAt.y);
  }
  return 0;
}

int TMap::DrawBack() {
  LoadBackdrop();
  plat::Graphics& g = plat::Gfx();
  // A sky of zero width is skipped, since the wrap loop below could not bring SkyX under it.
  if (SkyImg && SkyImg->width > 0) {
    const auto w = static_cast<float>(SkyImg->width);
    // SkyX grows with Delta and wraps into 0..w so it stays small.
    SkyX += kSkyDrift * Delta;
    while (SkyX >= w) SkyX -= w;
    // As many copies as it takes to cover the canvas, whatever the sky's width.
    const float right = static_cast<float>(plat::kCanvasW) - plat::kWideFrameX;
    // Starts one sky width left of the drift so the left edge is always covered, and skips copies
    // wholly left of -kWideFrameX: w 1000, Mx -171 and SkyX 50 put the first copy at -1121.
    for (float sx = Mx + SkyX - w; sx < right; sx += w) {
      if (sx + w > -plat::kWideFrameX) g.DrawImage(*SkyImg, sx, 0);
    }
  }
  if (LandsImg) g.DrawImage(*LandsImg, Mx, 0);
  ResetDrawState();
  DrawWallLight();
  return 0;
}

int TMap::DrawWater() {
  const int now = GameMilliSecs();
  // At most one emission per kWaterEvery ms; each sparkle gets a random delay within that period
  // so they do not appear together.
  if (now >= waterTimex && WaterLayer) {
    waterTimex = now + kWaterEvery;
    plat::Random& rnd = plat::Looks();
    for (size_t a = 0; a < kSeaAreas.size(); ++a) {
      const TSeaArea& s = kSeaAreas[a];
      // Only the last area, the harbour, goes to ObjectLayer, which Draw paints after the objects.
      TParticlePackage* layer = a + 1 < kSeaAreas.size() ? WaterLayer.get() : ObjectLayer.get();
      for (int k = 0; k < s.sparkles; ++k) {
        EmitWaterSparkle(s.x + rnd.Float(0, s.w), s.y + rnd.Float(0, s.h),
                         rnd.Int(0, kWaterEvery - 1), rnd.Int(kWaterLifeMin, kWaterLifeMax), layer);
      }
    }
  }
  DrawLayer(WaterLayer.get(), Mx);
  ResetDrawState();
  plat::Graphics& g = plat::Gfx();
  // Only the first two covers lie behind the objects; Draw puts the third after ObjectLayer.
  for (size_t i = 0; i < 2; ++i) {
    if (CoverImg[i]) g.DrawImage(*CoverImg[i], Mx + kCoverAt[i].x, kCoverAt[i].y);
  }
  return 0;
}

int TMap::DrawObjects() {
  SortObjects();
  // An object that finishes fading out leaves Objects while it is drawn.
  for (size_t i = 0; i < Objects.size();) {
    TMapObject* o = Objects[i];
    ResetDrawState();
    o->Draw(*this);
    // Advances only if the object is still at i; if it removed itself, the next object has moved
    // into slot i and is drawn next.
    if (i < Objects.size() && Objects[i] == o) ++i;
  }
  return 0;
}

int TMap::DrawDarkLayer() {
  // The target is recounted every frame and alpha follows at kDarkStep per Delta unit: 0.4 to 1.0
  // takes 240 steps with Delta 1.
  CountDarkMaskAlpha();
  DarkAlpha = StepToward(DarkAlpha, DarkTarget, kDarkStep * Delta);
  if (!DarkLayerImg || DarkAlpha <= 0) return 0;
  plat::Graphics& g = plat::Gfx();
  // Twice its size, centred on the frame through the middle handle set when it was loaded.
  g.SetScale(2, 2);
  g.SetAlpha(DarkAlpha);
  g.DrawImage(*DarkLayerImg, plat::kFrameW / 2.0f, plat::kFrameH / 2.0f);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  return 0;
}

int TMap::Draw() {
  // Set before anything else of the frame runs.
  CurrentMap = this;
  Update();
  ResetDrawState();
  DrawBack();
  ResetDrawState();
  DrawWater();
  ResetDrawState();
  DrawObjects();
  ResetDrawState();
  DrawLayer(ObjectLayer.get(), Mx);
  ResetDrawState();
  if (CoverImg[2]) plat::Gfx().DrawImage(*CoverImg[2], Mx + kCoverAt[2].x, kCoverAt[2].y);
  // The waterfalls update and draw only while object 30 stands on this map.
  if (isObjectById(30)) {
    for (TMapWaterFall& w : WaterFalls) {
      w.Update();
      w.Draw(Mx);
    }
  }
  ResetDrawState();
  UpdateAvalornClouds();
  DrawLayer(EffectLayer.get(), Mx);
  DrawLayer(SparkLayer.get(), Mx);
  UpdateSparks();
  ResetDrawState();
  for (TMapBirdRoute& b : BirdRoutes) {
    b.Update();
    b.Draw(Mx);
  }
  Clouds.Update();
  Clouds.Draw2(Mx);
  ResetDrawState();
  DrawDarkLayer();
  ResetDrawState();
  return 0;
}

int TMap::UpdateAvalornClouds() {
  const int now = GameMilliSecs();
  // Without EffectLayer the call returns before CloudTime moves on.
  if (now < CloudTime || !EffectLayer) return 0;
  CloudTime = now + kPeakCloudEvery;
  plat::Random& rnd = plat::Looks();
  const plat::ImageRef& img = CloudImg[static_cast<size_t>(rnd.Int(0, 1))];
  // A picture that failed to load still uses up this slot: CloudTime has already moved on.
  if (!img) return 0;
  // Start and end are each random inside the peak box; the middle point passed is their midpoint.
  const int x1 = rnd.Int(static_cast<int>(kPeakX1), static_cast<int>(kPeakX2));
  const int y1 = rnd.Int(static_cast<int>(kPeakY1), static_cast<int>(kPeakY2));
  const int x2 = rnd.Int(static_cast<int>(kPeakX1), static_cast<int>(kPeakX2));
  const int y2 = rnd.Int(static_cast<int>(kPeakY1), static_cast<int>(kPeakY2));
  // Fades in, drifts, fades out: alpha 0 -> 0.7 and back.
  TParticle* p = EmitFadingCurveParticle(
      0, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, 255, 255, 255, 0, 0.7f, 0.5f, 0.6f,
      kBlendAlpha, 0, rnd.Int(kPeakCloudLifeMin, kPeakCloudLifeMax), EffectLayer.get());
  if (p) p->image = img;
  return 0;
}

int TMap::UpdateSparks() {
  const int now = GameMilliSecs();
  if (now < SparkTime || SparkPoints.empty() || !SparkLayer) return 0;
  SparkTime = now + kSparkEvery;
  plat::Random& rnd = plat::Looks();
  for (int k = 0; k < kSparksEach; ++k) {
    // Three random points a burst, each moved up to 5 pixels either way; the same point may be
    // picked twice, and the empty list was ruled out above.
    const TMapPoint& at =
        SparkPoints[static_cast<size_t>(rnd.Int(0, static_cast<int>(SparkPoints.size()) - 1))];
    const int x = static_cast<int>(at.x) + rnd.Int(-kSparkJitter, kSparkJitter);
    const int y = static_cast<int>(at.y) + rnd.Int(-kSparkJitter, kSparkJitter);
    EmitFadingCurveParticle(kSparkPicture, x, y, x, y, x, y, 255, 230, 160, 0, 0.8f, 0.15f, 0.3f,
                            kBlendLight, 0, kSparkLife, SparkLayer.get());
  }
  return 0;
}

int TMap::UpdateCentering() {
  // No work when no glide is set or it has already finished.
  if (dmX == kMapNoCentring || per == 1) return 0;
  isMovingNow = 1;
  per = StepToward(per, 1, kCentringStep * Delta);
  // per rises 0 to 1 at 0.01 per Delta unit and Mx eases along sin(90 per): per 0.5 puts Mx about
  // 71% of the way from StartMX to dmX.
  Mx = StartMX + SinD(90.0f * per) * (dmX - StartMX);
  // On arrival dmX returns to kMapNoCentring, so later calls return at once.
  if (per == 1) dmX = kMapNoCentring;
  return 0;
}

int TMap::UpdateAutoMove() {
  const TMapHooks& hooks = MapHooks();
  // No auto-pan while the map screen is current; a missing hook counts as not current.
  if (hooks.isMapScreenCurrent && hooks.isMapScreenCurrent()) return 0;
  const int now = GameMilliSecs();
  if (now < AutoTime) return 0;
  // A frame after a scroll or glide step skips panning once and clears the flag; a glide sets it
  // again at every step, so the pan waits until the glide ends.
  if (isMovingNow) {
    isMovingNow = 0;
    return 0;
  }
  // States 1 and 3 are entered together with a kAutoRest wait; each lasts one call and then turns
  // to moving the other way.
  switch (AutoState) {
    case 0:
      Mx -= AutoSpeed * Delta;
      if (Mx <= kMapRightMx) {
        Mx = kMapRightMx;
        AutoTime = now + kAutoRest;
        AutoState = 1;
      }
      break;
    case 1:
      AutoState = 2;
      break;
    case 2:
      Mx += AutoSpeed * Delta;
      if (Mx >= kMapLeftMx) {
        Mx = kMapLeftMx;
        AutoTime = now + kAutoRest;
        AutoState = 3;
      }
      break;
    default:
      AutoState = 0;
      break;
  }
  return 0;
}

int TMap::Update() {
  UpdateCentering();
  UpdateAutoMove();
  return 0;
}

int TMap::CenterAt(float x) {
  StartMX = Mx;
  // 512 serves as the frame's middle: x 800 gives dmX -288, while x 100 gives 412, clamped to
  // -171.
  dmX = ClampMx(512 - x);
  // per 0 restarts the glide from the current Mx.
  per = 0;
  return 0;
}

int TMap::Reset() {
  Mx = kMapLeftMx;
  dmX = kMapLeftMx;
  StartMX = kMapLeftMx;
  per = 1;
  return 0;
}

int TMap::Prepare() {
  // Whatever was bought or sent away has finished going: the player paid for it and the
  // fade only plays while they watch. The objects are the catalogue's, shared with other
  // maps, so they are left fully shown for those.
  for (TMapObject* o : Leaving) {
    Erase(Objects, o);
    o->WaitForShowTime = 0;
    o->ShowNow();
  }
  Leaving.clear();
  for (auto* layer : {WaterLayer.get(), ObjectLayer.get(), EffectLayer.get(), SparkLayer.get()}) {
    if (layer) layer->Clear();
  }
  ClearAllEffects();
  for (TMapObject* o : Objects) o->ShowNow();
  return 0;
}

int TMap::isObject(const TMapObject* object) const {
  // A reversed object counts as absent here even while it is in Objects.
  return object && !object->isExistReversed && Contains(Objects, object) ? 1 : 0;
}

int TMap::isObject_ForPowerUp(int id) const {
  const TMapObject* o = FindMapObject(id);
  if (!o) return 0;
  const bool present = Contains(Objects, o);
  // A reversed object counts as bought once it is gone from Objects.
  return (o->isExistReversed ? !present : present) ? 1 : 0;
}

int TMap::isObjectById(int id) const {
  for (const TMapObject* o : Objects) {
    if (o->id == id) return 1;
  }
  return 0;
}

int TMap::ClearAllEffects() {
  Clouds.Clear();
  for (TMapWaterFall& w : WaterFalls) w.Clear();
  for (TMapBirdRoute& b : BirdRoutes) b.Clear();
  return 0;
}

int TMap::CountDarkMaskAlpha() {
  int clouds = 0;
  for (int id : kDarkCloudIds) clouds += isObjectById(id);
  // 0.4 with none of them present, 1.0 with all four.
  DarkTarget = 0.4f + 0.15f * static_cast<float>(clouds);
  return 0;
}

float TMap::CountProgress() const {
  int r = 0, n = 0;
  for (const TMapObject* o : Objects) {
    if (o->id < kQueueFirstId || o->id > kQueueLastId) continue;
    // Each reversed id starts counted as done and is taken back while it still stands: 10 normal
    // queue objects present and 2 of the 8 reversed ones standing give (10 + 8 - 2) / 32 = 0.5.
    if (std::find(kReversedQueueIds.begin(), kReversedQueueIds.end(), o->id) !=
        kReversedQueueIds.end()) {
      ++r;
    } else {
      ++n;
    }
  }
  const auto reversed = static_cast<int>(kReversedQueueIds.size());
  return static_cast<float>(n + reversed - r) / static_cast<float>(kQueueLastId);
}

std::string TMap::GetObjectsString() const {
  std::string text;
  for (const TMapObject* o : Objects) {
    if (isLeaving(o)) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(o->id);
  }
  return text;
}

int TMap::Scroll(float dx) {
  isMovingNow = 1;
  const TMapHooks& hooks = MapHooks();
  // A scroll on the map screen also puts the auto-pan off by kAutoRest.
  if (hooks.isMapScreenCurrent && hooks.isMapScreenCurrent())
    AutoTime = GameMilliSecs() + kAutoRest;
  Mx = ClampMx(Mx + dx * Delta);
  // A centring move under way ends here, where the scroll left the map.
  dmX = Mx;
  StartMX = Mx;
  return 0;
}

int TMap::Save(const TBlockFileRef& block) const {
  if (!block) return 0;
  SetBlockInt(block, "Etap", Etap);
  // The unread text is written back unchanged only when no catalogue was there to read it and the
  // map holds no objects.
  const bool unread = Objects.empty() && MapObjects.empty() && !UnreadObjects.empty();
  SetBlockString(block, "Objects", unread ? UnreadObjects : GetObjectsString());
  // A block read back from a file holds its keys in lower case; they are written as the
  // game names them.
  for (const char* key : {"Etap", "Objects"}) {
    if (TBlockFileRef e = block->GetBlockNO_NEW(key)) e->name = key;
  }
  return 0;
}

int TMap::Load(const TBlockFileRef& block) {
  ReadStored(block);
  // Present, whatever another map's fade left on the shared objects.
  for (TMapObject* o : Objects) o->ShowNow();
  return 0;
}

int TMap::ReadStored(const TBlockFileRef& block) {
  Objects.clear();
  Leaving.clear();
  UnreadObjects.clear();
  Etap = 0;
  if (!block) return 0;
  // An out-of-range Etap is clamped to 0..7.
  Etap = std::clamp(BlockInt(block, "Etap"), 0, kLastEtap);
  const std::string stored = BlockString(block, "Objects");
  // Without a catalogue the ids cannot be resolved, so the text is kept for Save.
  if (MapObjects.empty()) {
    UnreadObjects = Trim(stored);
    return 0;
  }
  for (const std::string& piece : SplitNonEmpty(stored, ' ')) {
    TMapObject* o = FindMapObject(TextToInt(piece));
    // Unknown ids and repeats are dropped.
    if (!o || Contains(Objects, o)) continue;
    Objects.push_back(o);
  }
  return 0;
}

int TMap::MarkLeaving(TMapObject* object) {
  // Refuses null, objects not on this map and ones already leaving; the last also ends recursion
  // through hide lists that name each other.
  if (!object || !Contains(Objects, object) || isLeaving(object)) return 0;
  Leaving.push_back(object);
  // The war story will send the battle's hide list away with it.
  if (object->isBattleObject()) {
    // Hide-list objects not on this map are turned away by the check above.
    for (TMapObject* o : object->HideObjects) MarkLeaving(o);
  }
  return 1;
}

bool TMap::isLeaving(const TMapObject* object) const { return Contains(Leaving, object); }

int TMap::RemoveObject(TMapObject* object) {
  // Taken off both lists so that a finished fade does not stay in Leaving.
  Erase(Objects, object);
  Erase(Leaving, object);
  return 0;
}
