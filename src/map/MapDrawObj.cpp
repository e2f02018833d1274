/*
 * Implements the map's drawable parts and the helpers that read their data files. CreateMapDrawObj
 * turns a kind name into a part. Load reads its position and Url, then the kind's OnLoad. Each
 * frame, Draw runs Update (the fade of Alpha toward dAlpha plus the kind's effect), then OnUpdate,
 * then OnDraw. Fire and fountain parts emit into their own particle packages and images into the
 * map's effect layer, while the whirlwind's pictures are class-wide and loaded by Setup.
 */
#include "map/MapDrawObj.h"

#include <algorithm>

#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/Dim.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "data/TextUtil.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "map/LoadedImage.h"
#include "map/Map.h"
#include "map/MapObject.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"

namespace {

// Every random choice in this file goes through the platform's Looks source.
plat::Random& Looks() { return plat::Looks(); }

// The whirlwind's layout around its drawing point: its frames (105 x 105) stand at
// (+56, +109); the shadow lies under the foot of the whirl; the two flashes flicker at
// its left and right edge near the top.
constexpr int kTwirlFrames = 25;
constexpr int kTwirlSize = 105;
constexpr float kTwirlLeft = 56, kTwirlTop = 109;
// The shadow point lies 56 + 52.5 = 108.5 across and 109 + 105 − 6 = 208 down from the drawing
// point.
constexpr float kTwirlShadowX = kTwirlLeft + kTwirlSize / 2.0f;
constexpr float kTwirlShadowY = kTwirlTop + kTwirlSize - 6;
// The flashes sit at 64 and 147 across, both 115 down.
constexpr float kTwirlFlashX[2] = {kTwirlLeft + 8, kTwirlLeft + 91};
constexpr float kTwirlFlashY = kTwirlTop + 6;
constexpr float kTwirlWander = 25;  // wander reach, pixels each way

// Flames of a fire point: how often, how many, how long they live and how big.
constexpr int kFireEvery = 150;
constexpr int kFireLife = 2000;
constexpr float kFireSize = 0.3f;
// Drops of a fountain.
constexpr int kFountainEvery = 50;
constexpr float kFountainHeight = 22, kFountainReach = 10;
constexpr int kFountainLife = 900;
// Sparkles of a picture appearing or vanishing.
constexpr int kSparkleEvery = 50;

// Blend, white tint and alpha are set together so that no earlier colour carries into the next
// picture.
void PlainState(plat::Graphics& g, plat::Blend blend, float alpha) {
  g.SetBlend(blend);
  g.SetColor(255, 255, 255);
  g.SetAlpha(alpha);
}

}  // namespace

std::vector<float> MapEntryNumbers(const TBlockFileRef& block, const std::string& key) {
  std::vector<float> out;
  TBlockFileRef e = block ? block->isBlock(key) : nullptr;
  if (!e) return out;
  // A single value containing a comma is split and converted piece by piece, so "10,20" gives {10,
  // 20}. Otherwise each value is read as a number.
  if (e->GetSize() == 1 && e->GetString(0).find(',') != std::string::npos) {
    for (const std::string& piece : SplitValueText(e->GetString(0))) {
      out.push_back(TextToFloat(piece));
    }
    return out;
  }
  for (int i = 0; i < e->GetSize(); ++i) out.push_back(e->GetFloat(i));
  return out;
}

std::unique_ptr<TMapDrawObj> CreateMapDrawObj(const std::string& kind) {
  // Names are trimmed and upper-cased first, so " ship " makes a TMapShip; unknown kinds give
  // null.
  const std::string k = UpperCase(Trim(kind));
  if (k == "IMAGE") return std::make_unique<TMapDrawImage>();
  if (k == "FIREPOINT") return std::make_unique<TMapFire>();
  if (k == "SHIP") return std::make_unique<TMapShip>();
  if (k == "FOUNTAIN") return std::make_unique<TMapFountain>();
  if (k == "TWIRL") return std::make_unique<TMapTwirl>();
  return nullptr;
}

// ------------------------------------------------------------------------ TMapDrawObj

TMapDrawObj::TMapDrawObj() = default;
TMapDrawObj::~TMapDrawObj() = default;

int TMapDrawObj::isOver(const TMap&) const { return 0; }
// Hiding is judged from the target alone, so a part still fading out already counts as hiding.
int TMapDrawObj::isHiding() const { return dAlpha == 0 ? 1 : 0; }

int TMapDrawObj::Draw(TMap& map) {
  // The fade and effect come before OnUpdate and OnDraw, so each frame is drawn with that frame's
  // Alpha.
  Update(map);
  OnUpdate();
  OnDraw(map);
  return 0;
}

int TMapDrawObj::OnDraw(TMap&) { return 0; }
int TMapDrawObj::OnUpdate() { return 0; }
int TMapDrawObj::UpdateEffect(TMap&) { return 0; }

int TMapDrawObj::Update(TMap& map) {
  // StepToward, not ApproachValue: the owner waits for the exact arrival at 0 or 1.
  Alpha = StepToward(Alpha, dAlpha, kMapFadeStep * Delta);
  UpdateEffect(map);
  return 0;
}

int TMapDrawObj::Load(const TBlockFileRef& block) {
  const std::vector<float> dim = MapEntryNumbers(block, "Dim");
  // Dim's first two numbers are truncated to whole pixels; missing ones give 0.
  x = dim.size() > 0 ? TruncToInt(dim[0]) : 0;
  y = dim.size() > 1 ? TruncToInt(dim[1]) : 0;
  url = BlockString(block, "Url");
  // OnLoad runs after url is set, so image kinds can load their picture from it.
  OnLoad(block);
  return 0;
}

int TMapDrawObj::OnLoad(const TBlockFileRef&) { return 0; }
std::string TMapDrawObj::GetType() const { return "MapDrawObj"; }

int TMapDrawObj::ResetShow() {
  Alpha = dAlpha = 0;
  return 0;
}

int TMapDrawObj::ResetShowReversed() {
  Alpha = 1;
  // Battle objects keep their target here; other parts start opaque and head for transparent.
  if (!isBattleObject()) dAlpha = 0;
  return 0;
}

int TMapDrawObj::Show() {
  dAlpha = 1;
  return 0;
}

int TMapDrawObj::ShowReversed() {
  if (!isBattleObject()) dAlpha = 0;
  return 0;
}

int TMapDrawObj::ShowNow() {
  Alpha = dAlpha = 1;
  return 0;
}

int TMapDrawObj::Hide() {
  dAlpha = 0;
  return 0;
}

int TMapDrawObj::HideNow() {
  Alpha = dAlpha = 0;
  return 0;
}

// A part without an owner is never a battle object.
int TMapDrawObj::isBattleObject() const { return MyObject && MyObject->isBattleObject() ? 1 : 0; }

int TMapDrawObj::FinishHide() {
  Alpha = dAlpha = 0;
  return 0;
}

float TMapDrawObj::GetCenterX() const { return static_cast<float>(x); }

// ------------------------------------------------------------------------ IMAGE

int TMapDrawImage::isOver(const TMap& map) const {
  if (!obj) return 0;
  // The hit box is the picture's rectangle, placed by its handle and shifted by the map offset Mx.
  return Mouse.inRect(map.Mx + static_cast<float>(x) - obj->handleX,
                      static_cast<float>(y) - obj->handleY, static_cast<float>(obj->width),
                      static_cast<float>(obj->height));
}

void TMapDrawImage::DrawFading(float px, float py) const {
  if (nodraw == 1 || !obj) return;
  plat::Graphics& g = plat::Gfx();
  PlainState(g, plat::Blend::Alpha, Alpha);
  g.DrawImage(*obj, px, py);
  // The lit copy is drawn only during a fade; at rest Alpha equals dAlpha.
  if (Alpha != dAlpha) {
    // The lit copy flashes over the first half of the fade and is gone by its middle; the
    // second half of the wave would be a negative alpha, which darkens instead.
    const float lit = SinD(360.0f * Alpha);
    // For example, Alpha 0.25 gives sin 90° = 1, the brightest flash, while Alpha 0.75 gives −1
    // and is skipped.
    if (lit > 0) {
      PlainState(g, plat::Blend::Light, lit);
      g.DrawImage(*obj, px, py);
    }
  }
}

int TMapDrawImage::OnDraw(TMap& map) {
  DrawFading(map.Mx + static_cast<float>(x), static_cast<float>(y));
  return 0;
}

int TMapDrawImage::UpdateEffect(TMap&) {
  // No sparkles at rest, for undrawn or pictureless parts, or while the map has no effect layer.
  if (Alpha == dAlpha || nodraw == 1 || !obj || !TMap::EffectLayer) return 0;
  const int now = GameMilliSecs();
  if (now < partTime) return 0;
  // At most one sparkle per 50 ms of game time.
  partTime = now + kSparkleEvery;
  // A random point inside the picture's rectangle; the max with 1 keeps the range non-empty for a
  // zero size.
  const float px = static_cast<float>(x) - obj->handleX +
                   Looks().Float(0, static_cast<float>(std::max(obj->width, 1)));
  const float py = static_cast<float>(y) - obj->handleY +
                   Looks().Float(0, static_cast<float>(std::max(obj->height, 1)));
  // An Alpha below its target means the part is appearing; otherwise it is vanishing.
  if (Alpha < dAlpha) {
    EmitAppearSparkle(px, py, TMap::EffectLayer.get());
  } else {
    EmitVanishSparkle(px, py, TMap::EffectLayer.get());
  }
  return 0;
}

int TMapDrawImage::OnLoad(const TBlockFileRef& block) {
  // Without a Url no picture is loaded: obj stays null, nothing is drawn and the centre is just x.
  if (!url.empty()) obj = TLoadedImage::LoadSpecImage(BaseDir + "gfx/Map/" + url);
  nodraw = BlockInt(block, "No");
  return 0;
}

std::string TMapDrawImage::GetType() const { return "IMAGE"; }

float TMapDrawImage::GetCenterX() const {
  if (!obj) return static_cast<float>(x);
  // The picture's middle. For example, x 300, handle 20 and width 80 give 320.
  return static_cast<float>(x) - obj->handleX + static_cast<float>(obj->width) / 2;
}

// ------------------------------------------------------------------------ FIREPOINT

TMapFire::TMapFire() : Package(CreateParticlePackage(200)) {}
TMapFire::~TMapFire() = default;

int TMapFire::isOver(const TMap& map) const {
  // Fire has no picture, so a fixed 32×32 box centred on the point serves as its hit area.
  return Mouse.inRect(map.Mx + static_cast<float>(x) - 16, static_cast<float>(y) - 16, 32, 32);
}

int TMapFire::OnDraw(TMap& map) {
  // Particles are emitted at panorama coordinates, and the map offset goes in as the package
  // offset. The package alpha carries the part's fade.
  Package->PackageAlpha = Alpha;
  Package->Ax = map.Mx;
  Package->Ay = 0;
  DrawParticlesAndReset(Package.get());
  return 0;
}

int TMapFire::UpdateEffect(TMap&) {
  // A FireType outside 1 to 3 emits nothing.
  if (FireType < 1 || FireType > 3) return 0;
  const int now = GameMilliSecs();
  if (now < PartTime) return 0;
  // Two flames every 150 ms.
  PartTime = now + kFireEvery;
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
  for (int k = 0; k < 2; ++k) {
    float px = fx, py = fy;
    if (FireType == 1) {  // a wide fire
      px += static_cast<float>(Looks().Int(-32, 32));
      py += static_cast<float>(Looks().Int(-4, 8));
    } else if (FireType == 2) {  // along a slanted 32-pixel log
      // A flame at fraction r along a 32-pixel line at 140°. For example, r 0.5 gives about −12.3
      // across and 10 + 10.3 down.
      const float r = Looks().Float01();
      px += CosD(140) * r * 32;
      py += 10 + SinD(140) * r * 32;
    } else {  // a point
      px += static_cast<float>(Looks().Int(-1, 1));
      py += static_cast<float>(Looks().Int(-1, 1));
    }
    EmitFlame(px, py, kFireLife, kFireSize, Package.get());
  }
  return 0;
}

int TMapFire::OnLoad(const TBlockFileRef& block) {
  FireType = BlockInt(block, "FireType");
  return 0;
}

std::string TMapFire::GetType() const { return "FIREPOINT"; }

// ------------------------------------------------------------------------ FOUNTAIN

TMapFountain::TMapFountain() : Package(CreateParticlePackage(100)) {}
TMapFountain::~TMapFountain() = default;

int TMapFountain::isOver(const TMap& map) const {
  return Mouse.inRect(map.Mx + static_cast<float>(x) - 16, static_cast<float>(y) - 16, 32, 32);
}

int TMapFountain::OnDraw(TMap& map) {
  Package->PackageAlpha = Alpha;
  Package->Ax = map.Mx;
  Package->Ay = 0;
  DrawParticlesAndReset(Package.get());
  return 0;
}

int TMapFountain::UpdateEffect(TMap&) {
  const int now = GameMilliSecs();
  if (now < PartTime) return 0;
  PartTime = now + kFountainEvery;
  for (int k = 0; k < 2; ++k) {
    // Two drops every 50 ms, each with height 22, reach 10 and a life of 900 ms.
    EmitFountainDrop(static_cast<float>(x), static_cast<float>(y), kFountainHeight, kFountainReach,
                     Looks().Int(0, kFountainEvery - 1), kFountainLife, Package.get());
  }
  return 0;
}

std::string TMapFountain::GetType() const { return "FOUNTAIN"; }

// ------------------------------------------------------------------------ SHIP

TMapShip::TMapShip()
    : Per(CreatePulsar(Looks().Float(0.003f, 0.0075f), -1)),
      Hor(CreatePulsar(Looks().Float(0.003f, 0.0075f), -1)) {}

int TMapShip::OnDraw(TMap& map) {
  // Each offset is the sine of the pulsar's phase times 180°, so it never exceeds one pixel either
  // way.
  DrawFading(map.Mx + static_cast<float>(x) + SinD(180.0f * Hor.p),
             static_cast<float>(y) + SinD(180.0f * Per.p));
  return 0;
}

int TMapShip::OnUpdate() {
  Per.Update();
  Hor.Update();
  return 0;
}

std::string TMapShip::GetType() const { return "SHIP"; }

// ------------------------------------------------------------------------ TWIRL

plat::ImageRef TMapTwirl::TwirlImg, TMapTwirl::LightImg, TMapTwirl::ShadowImg;
std::array<plat::ImageRef, 2> TMapTwirl::FlashImg;

TMapTwirl::TMapTwirl() = default;

// Loads the class-wide pictures. Any that fail stay null, and OnDraw skips a null picture.
int TMapTwirl::Setup() {
  const std::string dir = BaseDir + "gfx/effects/";
  plat::Graphics& g = plat::Gfx();
  TwirlImg = nullptr;
  if (plat::FileExists(dir + "twirl.png")) {
    TwirlImg = g.LoadAnimImage(plat::ResolvePath(dir + "twirl.png"), kTwirlSize, kTwirlSize, 0,
                               kTwirlFrames, -1);
    // A placeholder picture is treated as missing.
    if (TwirlImg && TwirlImg->placeholder) TwirlImg = nullptr;
  } else {
    DataMessage("Missing picture: " + dir + "twirl.png");
  }
  LightImg = LoadPicture(dir + "TwirlLight.png", false);
  FlashImg[0] = LoadPicture(dir + "Twirl-1.png", false);
  FlashImg[1] = LoadPicture(dir + "Twirl-2.png", false);
  ShadowImg = LoadPicture(dir + "TwirlShadow.png", true);
  // The whirl and its light share the frame's place.
  if (TwirlImg) g.SetImageHandle(*TwirlImg, -kTwirlLeft, -kTwirlTop);
  if (LightImg) g.SetImageHandle(*LightImg, -kTwirlLeft, -kTwirlTop);
  return 0;
}

int TMapTwirl::UpdateMove() {
  mPer = StepToward(mPer, 1, mSpeed * Delta);
  // A quarter-sine ease, so the whirl slows as it nears the end of each leg.
  const float e = SinD(90.0f * mPer);
  MoveX = smx + e * (dmx - smx);
  MoveY = smy + e * (dmy - smy);
  // At a leg's end the current offset becomes the new start, and a new random target within ±25
  // pixels is picked.
  if (mPer >= 1) {
    smx = MoveX, smy = MoveY;
    dmx = Looks().Float(-kTwirlWander, kTwirlWander);
    dmy = Looks().Float(-kTwirlWander, kTwirlWander);
    mPer = 0;
  }
  return 0;
}

int TMapTwirl::OnUpdate() {
  const int now = GameMilliSecs();
  if (now >= NextFrame) {
    // The frame advances every 50 ms over 25 frames, so one full turn takes 1.25 s.
    NextFrame = now + 50;
    Frame = (Frame + 1) % kTwirlFrames;
  }
  UpdateMove();
  if (now >= NextFlash) {
    // The next flash comes 1250 to 1750 ms later, on one of the two sides at random.
    NextFlash = now + 750 + 100 * Looks().Int(5, 10);
    FlashA[static_cast<size_t>(Looks().Int(0, 1))] = 1;
  }
  // Each flash dims by 0.05 per frame scaled by Delta and reaches 0 after about 20 frames at Delta
  // 1.
  for (float& f : FlashA) f = std::max(0.0f, f - 0.05f * Delta);
  return 0;
}

int TMapTwirl::OnDraw(TMap& map) {
  if (nodraw == 1) return 0;
  plat::Graphics& g = plat::Gfx();
  const float px = map.Mx + static_cast<float>(x) + MoveX;
  const float py = static_cast<float>(y) + MoveY;
  PlainState(g, plat::Blend::Alpha, Alpha);
  if (ShadowImg) g.DrawImage(*ShadowImg, px + kTwirlShadowX, py + kTwirlShadowY);
  // The frame wraps to the loaded frame count, so a picture with fewer frames still draws.
  if (TwirlImg) g.DrawImage(*TwirlImg, px, py, Frame % std::max(TwirlImg->frames, 1));
  if (LightImg) g.DrawImage(*LightImg, px, py);
  // Both flashes together brighten the light copy. For example, both at 1 with Alpha 1 give alpha
  // 0.5.
  const float flash = FlashA[0] + FlashA[1];
  if (flash > 0) {
    PlainState(g, plat::Blend::Light, flash * 0.25f * Alpha);
    if (LightImg) g.DrawImage(*LightImg, px, py);
    for (size_t i = 0; i < 2; ++i) {
      if (!FlashImg[i]) continue;
      g.SetAlpha(FlashA[i] * 0.3f * Alpha);
      g.DrawImage(*FlashImg[i], px + kTwirlFlashX[i], py + kTwirlFlashY);
    }
  }
  return 0;
}

int TMapTwirl::OnLoad(const TBlockFileRef& block) {
  // The pictures are class-wide; the part's own "Url" is not read.
  nodraw = BlockInt(block, "No");
  return 0;
}

std::string TMapTwirl::GetType() const { return "TWIRL"; }

float TMapTwirl::GetCenterX() const { return static_cast<float>(x) + kTwirlShadowX; }

std::vector<plat::ImageRef> LoadAmbienceImages(const TBlockFileRef& root, const std::string& dir) {
  std::vector<plat::ImageRef> images;
  // Each "url" entry's first value is taken relative to dir; pictures that fail to load are
  // skipped.
  for (const TBlockFileRef& e : BlockEntries(root->isBlock("Images"), "url")) {
    plat::ImageRef img = LoadWidgetImage(dir + e->GetString(0),
                                         plat::ImgMipmapped | plat::ImgMasked | plat::ImgFiltered);
    if (!img) continue;
    // Centred handles place each picture's middle at the drawn position.
    plat::Gfx().MidHandleImage(*img);
    images.push_back(img);
  }
  return images;
}

float MapNumber(const std::vector<float>& numbers, size_t i) {
  // An index past the end reads as 0, so short entries are filled with zeros.
  return i < numbers.size() ? numbers[i] : 0;
}

TDim MapEntryArea(const TBlockFileRef& block, const std::string& key) {
  const std::vector<float> v = MapEntryNumbers(block, key);
  TDim d;
  // For example, "Dim = 10,20" gives a rectangle at (10, 20) with width and height 0.
  d.SetData(MapNumber(v, 0), MapNumber(v, 1), MapNumber(v, 2), MapNumber(v, 3));
  return d;
}
