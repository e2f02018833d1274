#include "map/MapWaterFall.h"

#include <algorithm>

#include "data/BlockFile.h"
#include "data/GameClock.h"
#include "data/MathUtil.h"
#include "effects/ParticlePresets.h"
#include "effects/Particles.h"
#include "map/MapDrawObj.h"
#include "platform/Random.h"

namespace {

// Pool size when the file gives none.
constexpr int kDefaultDrops = 300;
// Control points of a fall that bends: offsets from the drop's start, each moved by up to
// kBendJitter at random; mirrored for a fall bending left.
constexpr float kBend1X = 13, kBend1Y = 10, kBend2X = 16, kBend2Y = 18, kBendJitter = 3;

}  // namespace

TMapWaterFall::TMapWaterFall() = default;
TMapWaterFall::~TMapWaterFall() = default;
TMapWaterFall::TMapWaterFall(TMapWaterFall&&) noexcept = default;
TMapWaterFall& TMapWaterFall::operator=(TMapWaterFall&&) noexcept = default;

int TMapWaterFall::Load(const std::string& path) {
  TBlockFileRef root = ReadBlockFile(path);
  Dim = MapEntryArea(root, "Dim");
  Particles = static_cast<int>(MapNumber(MapEntryNumbers(root, "Particles"), 0));
  const std::vector<float> distance = MapEntryNumbers(root, "Distance");
  DistanceMin = MapNumber(distance, 0), DistanceMax = MapNumber(distance, 1);
  Spread = MapNumber(MapEntryNumbers(root, "Spread"), 0);
  const std::vector<float> life = MapEntryNumbers(root, "LifeTime");
  LifeMin = static_cast<int>(MapNumber(life, 0)), LifeMax = static_cast<int>(MapNumber(life, 1));
  const std::vector<float> emission = MapEntryNumbers(root, "Emission");
  EmissionTime = static_cast<int>(MapNumber(emission, 0));
  EmissionCount = static_cast<int>(MapNumber(emission, 1));
  Size = static_cast<int>(MapNumber(MapEntryNumbers(root, "Size"), 0));
  Turn = static_cast<int>(MapNumber(MapEntryNumbers(root, "Turn"), 0));
  Side = static_cast<int>(MapNumber(MapEntryNumbers(root, "Side"), 0));
  Package = CreateParticlePackage(Particles > 0 ? Particles : kDefaultDrops);
  NextEmission = 0;
  return 0;
}

int TMapWaterFall::Update() {
  if (!Package || EmissionTime <= 0) return 0;
  const int now = GameMilliSecs();
  if (now < NextEmission) return 0;
  NextEmission = now + EmissionTime;
  plat::Random& rnd = plat::Looks();
  for (int k = 0; k < EmissionCount; ++k) {
    const float angle = rnd.Float(0, 360);
    const float f = rnd.Float01();
    const float sx = Dim.x + CosD(angle) * Dim.w * f;
    const float sy = Dim.y + SinD(angle) * Dim.h * f;
    const float fall = rnd.Float(DistanceMin, DistanceMax);
    const float ex = sx + rnd.Float(-Spread, Spread) + static_cast<float>(Turn);
    const int delay = rnd.Int(0, EmissionTime - 1);
    const int life = std::max(1, rnd.Int(LifeMin, LifeMax));
    if (Side == 1 || Side == 2) {
      const float s = Side == 1 ? 1.0f : -1.0f;
      const float mx1 = sx + s * kBend1X + rnd.Float(-kBendJitter, kBendJitter);
      const float my1 = sy + kBend1Y + rnd.Float(-kBendJitter, kBendJitter);
      const float mx2 = sx + s * kBend2X + rnd.Float(-kBendJitter, kBendJitter);
      const float my2 = sy + kBend2Y + rnd.Float(-kBendJitter, kBendJitter);
      if (Size == 0) {
        EmitCurvedDropLarge(sx, sy, ex, sy + fall, mx1, my1, mx2, my2, delay, life, Package.get());
      } else {
        EmitCurvedDropSmall(sx, sy, ex, sy + fall, mx1, my1, mx2, my2, delay, life, Package.get());
      }
    } else if (Size == 0) {
      EmitFallingDropLarge(sx, sy, ex, fall, delay, life, Package.get());
    } else {
      EmitFallingDropSmall(sx, sy, ex, fall, delay, life, Package.get());
    }
  }
  return 0;
}

int TMapWaterFall::Draw(float Mx) {
  if (!Package) return 0;
  Package->Ax = Mx;
  Package->Ay = 0;
  Package->PackageAlpha = 1;
  DrawParticlesAndReset(Package.get());
  return 0;
}

int TMapWaterFall::Clear() {
  if (Package) Package->Clear();
  NextEmission = 0;
  return 0;
}
