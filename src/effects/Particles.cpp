/*
 * Animates and pools particles. Each TParticle turns per, its progress through lifeTime on the
 * game clock, into alpha, scale, rotation, colour and a position on a route or orbit.
 * TParticlePackage holds two fixed arrays of particles, one per blend, and walks them once per
 * draw or Update. Emitters take a free slot, or with sub = 1 a heap particle parked in
 * pendingSubParts, then Clear it, fill every channel and Reset it, which marks the slot taken.
 * When a life ends, _destroy frees the slot and hands it to the subPart, whose delay becomes a
 * clock time at that moment.
 */
#include "effects/Particles.h"

#include <algorithm>
#include <cmath>

#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/Log.h"
#include "data/MathUtil.h"
#include "data/TextUtil.h"
#include "platform/Files.h"
#include "platform/Platform.h"

// Indexed by TParticle::n; _drawTo checks the bounds and skips null entries, so a stale or
// negative index draws nothing.
std::vector<TImgRef> ParticleImages;

namespace {

inline float Lerp(float a, float b, float q) { return a + (b - a) * q; }

// Colours are rounded, not truncated, so that a channel reaches its end value.
inline int RoundToInt(float v) {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return v >= 0 ? static_cast<int>(v + 0.5f) : -static_cast<int>(-v + 0.5f);
}

// Maps a blend value to the index of live_, top_ and lowFree_: 0 for alpha, and 1 for anything
// else, including light.
inline int ArrayIndex(int blend) { return blend == kBlendAlpha ? 0 : 1; }

// Keeps lifeTime at least 1, because _updatePer divides by it; a life of 0 or -5 becomes 1 ms.
int LifeOrOne(int life) { return life > 0 ? life : 1; }

// Progress as a channel reads it: plain, or eased with sin(90 deg x p).
inline float Ease(int flag, float p) { return flag ? SinD(90.0f * p) : p; }

}  // namespace

// ---------------------------------------------------------------------------- TParticle

TParticle::TParticle() = default;
TParticle::~TParticle() = default;
TParticle::TParticle(TParticle&&) noexcept = default;
TParticle& TParticle::operator=(TParticle&&) noexcept = default;

// Releases the sub-particle and both pictures; the timing and channel values stay as they were.
int TParticle::Free() {
  subPart.reset();
  image.reset();
  img.reset();
  return 0;
}

int TParticle::MoveInTime(float f) {
  // Rounded to whole milliseconds: with lifeTime 400, f = 0.5 shifts both times by 200 and f = -1
  // by -400.
  const int shift = static_cast<int>(std::lround(f * static_cast<float>(lifeTime)));
  startTime += shift;
  endTime += shift;
  return 0;
}

// With isAlphaBack, q runs up to a2 over the first quarter, holds, then mirrors back to a1: q =
// 0.1 and q = 0.9 both give Lerp(a1, a2, 0.4).
float TParticle::_alphaAt(float q) const {
  if (!isAlphaBack) return Lerp(a1, a2, q);
  if (q < 0.25f) return Lerp(a1, a2, q / 0.25f);
  if (q < 0.75f) return a2;
  return Lerp(a1, a2, 1.0f - (q - 0.75f) / 0.25f);
}

// Writes x and y from progress q; mx2 and my2 are read only in the cubic case.
void TParticle::_routeAt(float q) {
  const float u = 1.0f - q;
  if (isUsingBothPoints == 1) {
    // Cubic Bernstein weights; the four sum to 1, so q = 0 lands on (x1, y1) and q = 1 on (x2,
    // y2).
    const float c0 = u * u * u, c1 = 3 * u * u * q, c2 = 3 * u * q * q, c3 = q * q * q;
    x = c0 * x1 + c1 * mx1 + c2 * mx2 + c3 * x2;
    y = c0 * y1 + c1 * my1 + c2 * my2 + c3 * y2;
  } else if (isUsingBothPoints == -1) {
    x = Lerp(x1, x2, q);
    y = Lerp(y1, y2, q);
  } else {
    // Quadratic weights: at q = 0.5 they are 0.25, 0.5 and 0.25, so the midpoint is pulled halfway
    // toward (mx1, my1).
    const float c0 = u * u, c1 = 2 * u * q, c2 = q * q;
    x = c0 * x1 + c1 * mx1 + c2 * x2;
    y = c0 * y1 + c1 * my1 + c2 * y2;
  }
}

// Each of the four values eases independently. x follows posRotX and y follows posRotY, so equal
// angles trace an ellipse of radii width and height around (ox, oy), while different angles give
// other curves.
void TParticle::_orbitAt(float qw, float qh, float qx, float qy) {
  width = Lerp(w1, w2, qw);
  height = Lerp(h1, h2, qh);
  posRotX = Lerp(posRotX1, posRotX2, qx);
  posRotY = Lerp(posRotY1, posRotY2, qy);
  x = ox + CosD(posRotX) * width;
  y = oy + SinD(posRotY) * height;
}

bool TParticle::Step(int now) {
  // Before its start a particle stays hidden and per keeps its old value.
  if (now < startTime) {
    visible = 0;
    return false;
  }
  visible = 1;
  _updatePer(now);
  // One sine serves every eased channel: they all ease the same progress.
  const float p = per;
  // The flags are ORed so that SinD is called only once, and only when some channel eases; p = 0.5
  // eases to sin 45 deg, about 0.707.
  const bool anySin =
      (isAlphaSin | isScaleXSin | isScaleYSin | isRotationSin | isRouteSin | isColorSin |
       isDistWidthSin | isDistHeightSin | isRouteRotRotationXSin | isRouteRotRotationYSin) != 0;
  const float s = anySin ? SinD(90.0f * p) : p;

  alpha = _alphaAt(isAlphaSin ? s : p);
  sx = Lerp(sx1, sx2, isScaleXSin ? s : p);
  sy = Lerp(sy1, sy2, isScaleYSin ? s : p);
  rotation = Lerp(rot1, rot2, isRotationSin ? s : p);
  const float qc = isColorSin ? s : p;
  r = RoundToInt(Lerp(r1, r2, qc));
  g = RoundToInt(Lerp(g1, g2, qc));
  b = RoundToInt(Lerp(b1, b2, qc));

  // Any non-zero PositioningType takes the orbit path, matching _updatePosition.
  if (PositioningType == 0) {
    _routeAt(isRouteSin ? s : p);
  } else {
    _orbitAt(isDistWidthSin ? s : p, isDistHeightSin ? s : p, isRouteRotRotationXSin ? s : p,
             isRouteRotRotationYSin ? s : p);
  }
  // Only reported here; freeing the slot is left to the caller (update, draw, _pass).
  return per >= 1.0f;
}

int TParticle::_updatePer(int now) {
  // Past the end, per is clamped at 1. Between start and end it is (now - startTime) / lifeTime,
  // e.g. 250 ms into a 1000 ms life gives 0.25. Before the start, per is left unchanged.
  if (now > endTime) {
    per = 1.0f;
  } else if (now >= startTime) {
    per = static_cast<float>(now - startTime) / static_cast<float>(lifeTime);
  }
  return 0;
}

// The _update* methods recompute one channel each from the current per, with the same formulas
// Step uses.
int TParticle::_updateAlpha() {
  alpha = _alphaAt(Ease(isAlphaSin, per));
  return 0;
}

int TParticle::_updateScale() {
  sx = Lerp(sx1, sx2, Ease(isScaleXSin, per));
  sy = Lerp(sy1, sy2, Ease(isScaleYSin, per));
  return 0;
}

int TParticle::_updateRotation() {
  rotation = Lerp(rot1, rot2, Ease(isRotationSin, per));
  return 0;
}

int TParticle::_updateColor() {
  const float q = Ease(isColorSin, per);
  r = RoundToInt(Lerp(r1, r2, q));
  g = RoundToInt(Lerp(g1, g2, q));
  b = RoundToInt(Lerp(b1, b2, q));
  return 0;
}

int TParticle::_updatePosition() {
  if (PositioningType != 0) return _updateRotationPosition();
  _routeAt(Ease(isRouteSin, per));
  return 0;
}

int TParticle::_updateDistance() {
  width = Lerp(w1, w2, Ease(isDistWidthSin, per));
  height = Lerp(h1, h2, Ease(isDistHeightSin, per));
  return 0;
}

int TParticle::_updateRotPosRotation() {
  posRotX = Lerp(posRotX1, posRotX2, Ease(isRouteRotRotationXSin, per));
  posRotY = Lerp(posRotY1, posRotY2, Ease(isRouteRotRotationYSin, per));
  return 0;
}

// Radii and angles must be updated before x and y are computed from them.
int TParticle::_updateRotationPosition() {
  _updateDistance();
  _updateRotPosRotation();
  x = ox + CosD(posRotX) * width;
  y = oy + SinD(posRotY) * height;
  return 0;
}

int TParticle::update() {
  // Destroys only when Step reports the life is over, so the sub-particle handover happens on the
  // frame that reaches per = 1.
  if (Step(GameMilliSecs())) destroy();
  return 0;
}

int TParticle::draw(float alphaFactor, float offsetX, float offsetY) {
  if (!isOnUse) return 0;
  const int now = GameMilliSecs();
  // Step runs even for a particle still waiting to start, so visible is fresh before the check
  // below.
  const bool dying = Step(now);
  if (!visible) return 0;
  _drawTo(plat::Gfx(), alphaFactor, offsetX, offsetY);
  // Drawn at its end values first: the slot may go to a sub-particle.
  if (dying) _destroy(now);
  return 1;
}

void TParticle::_drawTo(plat::Graphics& gfx, float alphaFactor, float offsetX,
                        float offsetY) const {
  gfx.SetScale(sx, sy);
  gfx.SetAlpha(alpha * alphaFactor);
  gfx.SetRotation(rotation);
  gfx.SetBlend(blend == kBlendAlpha ? plat::Blend::Alpha : plat::Blend::Light);
  gfx.SetColor(r, g, b);
  const float px = offsetX + x, py = offsetY + y;
  // The picture is chosen in priority order: image, then img, then ParticleImages[n].
  if (image) {
    gfx.DrawImage(*image, px, py);
  } else if (img) {
    img->draw(px, py);
  } else if (n >= 0 && n < static_cast<int>(ParticleImages.size()) && ParticleImages[n]) {
    ParticleImages[n]->draw(px, py);
  }
  // An index with no picture draws nothing; the particle still lives out its time.
}

int TParticle::destroy() {
  _destroy(GameMilliSecs());
  return 0;
}

// Frees the slot first, so the pool's counters drop before a sub-particle may take the same slot
// again.
void TParticle::_destroy(int now) {
  _setOnUse(0);
  if (!subPart) return;
  std::unique_ptr<TParticle> next = std::move(subPart);
  // The sub-particle's startTime held its delay; here it becomes a clock time, e.g. a death at
  // 5000 with delay 200 starts it at 5200.
  next->startTime = now + next->startTime;
  next->endTime = next->startTime + next->lifeTime;
  // next lives outside every array (myPackageIndex -1), so _inSlot is false and Reset only sets
  // isOnUse and per without touching counters.
  next->Reset();
  TParticlePackage* pool = package;
  if (!pool) return;  // a particle outside every pool has no slot to hand on
  next->package = pool;
  // Same blend: the moved particle lands in the parent's own slot, which _destroy has just freed.
  // PutSubParticle sees the slot go from free to taken and calls _taken.
  if (next->blend == blend) {
    pool->PutSubParticle(next.get(), myPackageIndex);
    return;
  }
  // Of another blend, it takes a free slot of its own array rather than a live one.
  if (TParticle* slot = pool->GetMyFreeParticle(next->blend)) {
    // A full array leaves slot null; next is then destroyed when this function returns, and the
    // sub-particle never shows.
    pool->PutSubParticle(next.get(), slot->myPackageIndex);
  }
}

bool TParticle::_inSlot() const {
  if (!package) return false;
  const std::vector<TParticle>& arr =
      blend == kBlendAlpha ? package->alphaBlend_particles : package->lightBlend_particles;
  // Comparing addresses tells a particle in an array from a heap particle in pendingSubParts that
  // merely points at the pool.
  return myPackageIndex >= 0 && myPackageIndex < static_cast<int>(arr.size()) &&
         &arr[static_cast<size_t>(myPackageIndex)] == this;
}

void TParticle::_setOnUse(int v) {
  // Skipping repeated values keeps live_ from being counted twice for one slot.
  if (isOnUse == v) return;
  isOnUse = v;
  // Heap particles change the flag only; pool counters track array slots alone.
  if (!_inSlot()) return;
  if (v) {
    package->_taken(ArrayIndex(blend), myPackageIndex);
  } else {
    package->_freed(ArrayIndex(blend), myPackageIndex);
  }
}

int TParticle::Clear() {
  _setOnUse(0);
  // lifeTime and endTime become 1 rather than 0, so a cleared particle never divides by zero in
  // _updatePer.
  startTime = 0, lifeTime = 1, endTime = 1;
  a1 = a2 = 0;
  sx1 = sx2 = sy1 = sy2 = 0;
  x1 = y1 = x2 = y2 = 0;
  mx1 = my1 = mx2 = my2 = 0;
  rot1 = rot2 = 0;
  r1 = g1 = b1 = r2 = g2 = b2 = 0;
  w1 = w2 = h1 = h2 = 0;
  posRotX1 = posRotX2 = posRotY1 = posRotY2 = 0;
  posRotX = posRotY = width = height = 0;
  ox = oy = 0;
  alpha = rotation = 0;
  r = g = b = 0;
  sx = sy = 0;
  image.reset();
  img.reset();
  n = 0;
  x = y = 0;
  visible = 0;
  per = 0;
  isUsingBothPoints = 0;
  isAlphaSin = isScaleXSin = isScaleYSin = isRotationSin = isRouteSin = isColorSin = 0;
  isDistWidthSin = isDistHeightSin = isRouteRotRotationXSin = isRouteRotRotationYSin = 0;
  isAlphaBack = 0;
  return 0;
}

int TParticle::Reset() {
  // Takes the slot through _setOnUse, so the emitters call this last, after every field is set.
  _setOnUse(1);
  per = 0;
  return 0;
}

// The composite setters turn easing on only; no setter in this file clears a flag again, apart
// from Clear.
int TParticle::SetAlphaAndScaleSin() {
  SetAlphaSin();
  return SetScaleSin();
}
int TParticle::SetAlphaScaleAndRotationSin() {
  SetAlphaAndScaleSin();
  return SetRotationSin();
}
int TParticle::SetAlphaSin() {
  isAlphaSin = 1;
  return 0;
}
int TParticle::SetScaleXSin() {
  isScaleXSin = 1;
  return 0;
}
int TParticle::SetScaleYSin() {
  isScaleYSin = 1;
  return 0;
}
int TParticle::SetScaleSin() {
  isScaleXSin = isScaleYSin = 1;
  return 0;
}
int TParticle::SetRotationSin() {
  isRotationSin = 1;
  return 0;
}
int TParticle::SetRouteSin() {
  isRouteSin = 1;
  return 0;
}
int TParticle::SetColorSin() {
  isColorSin = 1;
  return 0;
}
int TParticle::SetDistWidthSin() {
  isDistWidthSin = 1;
  return 0;
}
int TParticle::SetDistHeightSin() {
  isDistHeightSin = 1;
  return 0;
}
int TParticle::SetRouteRotRotationXSin() {
  isRouteRotRotationXSin = 1;
  return 0;
}
int TParticle::SetRouteRotRotationYSin() {
  isRouteRotRotationYSin = 1;
  return 0;
}

// --------------------------------------------------------------------- TParticlePackage

TParticlePackage::TParticlePackage(int size)
    : lightBlend_particles(static_cast<size_t>(std::max(size, 0))),
      alphaBlend_particles(static_cast<size_t>(std::max(size, 0))),
      Max_Particles(std::max(size, 0)) {
  // Every slot is told its blend, index and pool once, which _inSlot and the handover in _destroy
  // rely on.
  for (int k = 0; k < Max_Particles; ++k) {
    TParticle& l = lightBlend_particles[static_cast<size_t>(k)];
    l.blend = kBlendLight;
    l.myPackageIndex = k;
    l.package = this;
    TParticle& a = alphaBlend_particles[static_cast<size_t>(k)];
    a.blend = kBlendAlpha;
    a.myPackageIndex = k;
    a.package = this;
  }
}

TParticlePackage::~TParticlePackage() = default;

std::vector<TParticle>& TParticlePackage::ArrayOf(int blend) {
  return blend == kBlendAlpha ? alphaBlend_particles : lightBlend_particles;
}

// After this, arr.size() is 0, so GetMyFreeParticle returns null and every emission fails.
int TParticlePackage::Free() {
  lightBlend_particles.clear();
  lightBlend_particles.shrink_to_fit();
  alphaBlend_particles.clear();
  alphaBlend_particles.shrink_to_fit();
  pendingSubParts.clear();
  for (int a = 0; a < 2; ++a) live_[a] = top_[a] = lowFree_[a] = 0;
  return 0;
}

TParticle* TParticlePackage::GetMyFreeParticle(int blend) {
  // Any other blend value is refused, because ArrayIndex would fold it into the light counters.
  if (blend != kBlendAlpha && blend != kBlendLight) return nullptr;
  const int a = ArrayIndex(blend);
  std::vector<TParticle>& arr = ArrayOf(blend);
  const int size = static_cast<int>(arr.size());
  // Every slot below lowFree_ is taken, so the first fit starts there.
  for (i = lowFree_[a]; i < size; ++i) {
    TParticle& p = arr[static_cast<size_t>(i)];
    if (p.isOnUse) continue;
    // The slot is not yet marked taken; its Reset calls _taken, which then moves lowFree_ past it.
    lowFree_[a] = i;
    p.myPackageIndex = i;
    p.blend = blend;
    p.package = this;
    return &p;
  }
  // A full scan records that no slot from lowFree_ up is free, so later calls fail at once until
  // _freed lowers the mark.
  lowFree_[a] = size;
  return nullptr;
}

TParticle* TParticlePackage::PutSubParticle(TParticle* p, int index) {
  if (!p || (p->blend != kBlendAlpha && p->blend != kBlendLight)) return nullptr;
  const int a = ArrayIndex(p->blend);
  std::vector<TParticle>& arr = ArrayOf(p->blend);
  if (index < 0 || index >= static_cast<int>(arr.size())) return nullptr;
  TParticle& slot = arr[static_cast<size_t>(index)];
  // Moving a particle onto itself would empty it, so it is returned unchanged.
  if (&slot == p) return p;
  // The slot's old and new isOnUse are compared so the counters change only when the taken state
  // actually changes.
  const int wasTaken = slot.isOnUse;
  slot = std::move(*p);
  slot.myPackageIndex = index;
  slot.package = this;
  if (wasTaken && !slot.isOnUse) _freed(a, index);
  if (!wasTaken && slot.isOnUse) _taken(a, index);
  return &slot;
}

int TParticlePackage::Clear() {
  // Writes isOnUse directly and zeroes the counters in one step, instead of calling _freed once
  // per slot.
  for (TParticle& p : lightBlend_particles) p.isOnUse = 0;
  for (TParticle& p : alphaBlend_particles) p.isOnUse = 0;
  for (int a = 0; a < 2; ++a) live_[a] = top_[a] = lowFree_[a] = 0;
  return 0;
}

int TParticlePackage::MoveInTime(float f) {
  for (int a = 0; a < 2; ++a) {
    std::vector<TParticle>& arr = a == 0 ? alphaBlend_particles : lightBlend_particles;
    // Only slots below top_ can be taken, so the slots above it are skipped.
    for (int k = 0; k < top_[a]; ++k) {
      TParticle& p = arr[static_cast<size_t>(k)];
      if (p.isOnUse) p.MoveInTime(f);
    }
  }
  return 0;
}

void TParticlePackage::_taken(int arr, int slot) {
  ++live_[arr];
  top_[arr] = std::max(top_[arr], slot + 1);
  // lowFree_ moves up only when its own slot is taken, e.g. slots 0 to 2 taken and slot 3 taken
  // next give 4. A slot taken higher leaves it, as a free slot may still lie below.
  if (lowFree_[arr] == slot) lowFree_[arr] = slot + 1;
}

void TParticlePackage::_freed(int arr, int slot) {
  --live_[arr];
  // Lowered to the freed slot so the next first-fit search finds it.
  lowFree_[arr] = std::min(lowFree_[arr], slot);
}

// The shared walk behind draw and Update; gfx null means step and free without drawing.
int TParticlePackage::_pass(int now, plat::Graphics* gfx) {
  int shown = 0;
  // Alpha-blended first, so that the additive glows lie over them.
  for (int a = 0; a < 2; ++a) {
    std::vector<TParticle>& arr = a == 0 ? alphaBlend_particles : lightBlend_particles;
    const int top = top_[a];
    // newTop ends one past the last slot still taken after the walk.
    int newTop = 0;
    // A local cursor: a dying particle's sub-particle may look for a slot meanwhile.
    for (int k = 0; k < top; ++k) {
      TParticle& p = arr[static_cast<size_t>(k)];
      if (!p.isOnUse) continue;
      const bool dying = p.Step(now);
      if (p.visible) {
        if (gfx) p._drawTo(*gfx, PackageAlpha, Ax, Ay);
        // Counts visible particles whether or not they are drawn, so Update returns the same count
        // draw stores in Counter.
        ++shown;
      }
      if (dying) p._destroy(now);
      // Slots freed at the top shrink the walk: with top 8 and live slots 2 and 7, when 7 dies
      // with no sub-particle, the mark drops to 3.
      if (p.isOnUse) newTop = k + 1;  // a sub-particle may have taken the slot
    }
    // A sub-particle of the other blend may have raised the mark during the walk.
    top_[a] = top_[a] > top ? top_[a] : newTop;
  }
  return shown;
}

// Returns the visible count; Counter is set only by draw.
int TParticlePackage::Update(int now) { return _pass(now, nullptr); }

int TParticlePackage::draw() {
  Counter = _pass(GameMilliSecs(), &plat::Gfx());
  return 0;
}

// ----------------------------------------------------------------------- global functions

std::unique_ptr<TParticlePackage> CreateParticlePackage(int size) {
  return std::make_unique<TParticlePackage>(size);
}

TParticlePackage& DefaultParticlePackage() {
  // A function-local static: built once, on first call, with 1500 slots per blend.
  static std::unique_ptr<TParticlePackage> pool = CreateParticlePackage(1500);
  return *pool;
}

int DrawParticles(TParticlePackage* pool) {
  return (pool ? *pool : DefaultParticlePackage()).draw();
}

int DrawParticlesAndReset(TParticlePackage* pool) {
  // draw returns 0, so this is 0 as well; the drawn count is in the pool's Counter.
  const int drawn = DrawParticles(pool);
  auto& g = plat::Gfx();
  // Puts back the state that _drawTo left set by the last particle drawn.
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
  g.SetScale(1, 1);
  g.SetRotation(0);
  return drawn;
}

int ClearParticles(TParticlePackage* pool) {
  return (pool ? *pool : DefaultParticlePackage()).Clear();
}

int LoadParticleImages(const std::string& path) {
  std::vector<TImgRef> images;
  std::string text;
  const std::string listPath = BaseDir + path;
  // On a read failure the old pictures are replaced by an empty list, so every n draws nothing.
  if (!plat::ReadText(listPath, &text)) {
    LogLine("Particles: cannot read %s", listPath.c_str());
    ParticleImages = std::move(images);
    return 0;
  }
  // A last line without its line feed counts like the others; an empty one does not.
  for (const std::string& line : SplitTerminated(text, '\n')) {
    const std::string name = Trim(line);
    if (name.empty()) continue;
    const std::string file = BaseDir + name;
    TImgRef img = CreateImg(file, -1, 0, 0);
    // A reference counts as loaded only if it holds a texture or an image.
    if (!img || (!img->tex && !img->image)) {
      LogLine("Particles: %s skipped, the pictures after it move down one place", file.c_str());
      continue;
    }
    // Centres the handle so a particle is drawn around (x, y), and its rotation and scale work
    // about its middle.
    MidHandleImg(img.get());
    images.push_back(std::move(img));
  }
  ParticleImages = std::move(images);
  return static_cast<int>(ParticleImages.size());
}

// ------------------------------------------------------------------------------ emitters

namespace {

TParticlePackage& PoolOr(TParticlePackage* pool) { return pool ? *pool : DefaultParticlePackage(); }

// A free slot of the blend's array, or, for sub = 1, a particle kept aside by the pool.
TParticle* TakeParticle(int sub, int blend, TParticlePackage& pool) {
  // Refused before anything is made, so a bad blend never leaves a heap particle parked in the
  // pool.
  if (blend != kBlendAlpha && blend != kBlendLight) return nullptr;
  if (!sub) return pool.GetMyFreeParticle(blend);
  auto made = std::make_unique<TParticle>();
  made->blend = blend;
  made->package = &pool;
  // Index -1 is never a slot, so _inSlot stays false for this particle until PutSubParticle moves
  // it into an array.
  made->myPackageIndex = -1;
  TParticle* p = made.get();
  // The pool owns it until AdoptSubPart hands it to a parent.
  pool.pendingSubParts.push_back(std::move(made));
  return p;
}

// Ownership of a sub-particle passes from the pool that keeps it to its parent.
std::unique_ptr<TParticle> AdoptSubPart(TParticle* sp) {
  if (!sp || !sp->package) return nullptr;
  auto& kept = sp->package->pendingSubParts;
  // Linear search; each pending particle can be adopted only once, as it is erased when found.
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->get() != sp) continue;
    std::unique_ptr<TParticle> owned = std::move(*it);
    kept.erase(it);
    return owned;
  }
  LogLine("Particles: a sub-particle was given twice or came from no emission; ignored");
  return nullptr;
}

void SetTimes(TParticle& p, int sub, int delay, int life) {
  // Example: life 0 and delay 100 at clock time 5000 give start 5100, lifeTime 1 and end 5101.
  p.lifeTime = LifeOrOne(life);
  // A sub-particle's start is counted from its parent's death.
  p.startTime = sub ? delay : GameMilliSecs() + delay;
  p.endTime = p.startTime + p.lifeTime;
}

}  // namespace

TParticle* EmitRouteParticle(int sub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                             int mx2, int my2, int r1, int g1, int b1, int r2, int g2, int b2,
                             float a1, float a2, float sx1, float sx2, float sy1, float sy2,
                             float rot1, float rot2, int blend, int delay, int life,
                             TParticlePackage* pool, int bothPoints, TParticle* subPart,
                             int alphaSin, int scaleXSin, int scaleYSin, int rotationSin,
                             int routeSin, int colorSin) {
  TParticlePackage& pk = PoolOr(pool);
  TParticle* p = TakeParticle(sub, blend, pk);
  // Null when the blend is refused or its array is full.
  if (!p) return nullptr;
  // Clear frees a reused slot and keeps the pool counters right; for a fresh free slot it only
  // wipes the fields.
  p->Clear();
  p->n = n;
  p->x1 = static_cast<float>(x1), p->y1 = static_cast<float>(y1);
  p->x2 = static_cast<float>(x2), p->y2 = static_cast<float>(y2);
  p->mx1 = static_cast<float>(mx1), p->my1 = static_cast<float>(my1);
  p->mx2 = static_cast<float>(mx2), p->my2 = static_cast<float>(my2);
  p->r1 = static_cast<float>(r1), p->g1 = static_cast<float>(g1), p->b1 = static_cast<float>(b1);
  p->r2 = static_cast<float>(r2), p->g2 = static_cast<float>(g2), p->b2 = static_cast<float>(b2);
  p->a1 = a1, p->a2 = a2;
  p->sx1 = sx1, p->sx2 = sx2, p->sy1 = sy1, p->sy2 = sy2;
  p->rot1 = rot1, p->rot2 = rot2;
  p->isUsingBothPoints = bothPoints;
  p->isAlphaSin = alphaSin, p->isScaleXSin = scaleXSin, p->isScaleYSin = scaleYSin;
  p->isRotationSin = rotationSin, p->isRouteSin = routeSin, p->isColorSin = colorSin;
  // Sets the current scale to the start values before the first Step computes them.
  p->sx = sx1, p->sy = sy1;
  SetTimes(*p, sub, delay, life);
  p->package = &pk;
  // Replaces any subPart left in the reused slot, since Clear keeps it; with no subPart given this
  // stores null.
  p->subPart = AdoptSubPart(subPart);
  p->PositioningType = 0;
  // Reset comes after every field is set; a heap sub-particle is only flagged, its slot comes at
  // its parent's death.
  p->Reset();
  return p;
}

TParticle* EmitOrbitParticle(int sub, int n, int ox, int oy, float w1, float w2, float h1, float h2,
                             float posRotX1, float posRotX2, float posRotY1, float posRotY2, int r1,
                             int g1, int b1, int r2, int g2, int b2, float a1, float a2, float sx1,
                             float sx2, float sy1, float sy2, float rot1, float rot2, int blend,
                             int delay, int life, TParticlePackage* pool, TParticle* subPart,
                             int alphaSin, int scaleXSin, int scaleYSin, int rotationSin,
                             int colorSin, int distWidthSin, int distHeightSin, int rotXSin,
                             int rotYSin) {
  TParticlePackage& pk = PoolOr(pool);
  TParticle* p = TakeParticle(sub, blend, pk);
  if (!p) return nullptr;
  p->Clear();
  p->n = n;
  p->ox = static_cast<float>(ox), p->oy = static_cast<float>(oy);
  p->w1 = w1, p->w2 = w2, p->h1 = h1, p->h2 = h2;
  p->posRotX1 = posRotX1, p->posRotX2 = posRotX2;
  p->posRotY1 = posRotY1, p->posRotY2 = posRotY2;
  p->r1 = static_cast<float>(r1), p->g1 = static_cast<float>(g1), p->b1 = static_cast<float>(b1);
  p->r2 = static_cast<float>(r2), p->g2 = static_cast<float>(g2), p->b2 = static_cast<float>(b2);
  p->a1 = a1, p->a2 = a2;
  p->sx1 = sx1, p->sx2 = sx2, p->sy1 = sy1, p->sy2 = sy2;
  p->rot1 = rot1, p->rot2 = rot2;
  p->isAlphaSin = alphaSin, p->isScaleXSin = scaleXSin, p->isScaleYSin = scaleYSin;
  p->isRotationSin = rotationSin, p->isColorSin = colorSin;
  p->isDistWidthSin = distWidthSin, p->isDistHeightSin = distHeightSin;
  p->isRouteRotRotationXSin = rotXSin, p->isRouteRotRotationYSin = rotYSin;
  SetTimes(*p, sub, delay, life);
  p->package = &pk;
  p->subPart = AdoptSubPart(subPart);
  // Selects the orbit path in Step and _updatePosition; Clear leaves the previous type, so it is
  // set on every emission.
  p->PositioningType = 1;
  p->Reset();
  return p;
}

TParticle* EmitCurveParticle(int sub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                             const TRGB& colour, float a1, float a2, float s1, float s2, float rot1,
                             float rot2, int blend, int delay, int life, TParticlePackage* pool) {
  // With bothPoints 0 the route is quadratic, so the zero mx2 and my2 are never read; the colour
  // stays constant because both ends are equal.
  return EmitRouteParticle(sub, n, x1, y1, x2, y2, mx1, my1, 0, 0, colour.r, colour.g, colour.b,
                           colour.r, colour.g, colour.b, a1, a2, s1, s2, s1, s2, rot1, rot2, blend,
                           delay, life, pool, 0);
}

TParticle* EmitLineParticle(int n, int x1, int y1, int x2, int y2, int r, int g, int b, float a1,
                            float a2, float s1, float s2, int blend, int delay, int life,
                            TParticlePackage* pool) {
  // Route mode -1 is a straight line, so all four control points are ignored.
  return EmitRouteParticle(0, n, x1, y1, x2, y2, 0, 0, 0, 0, r, g, b, r, g, b, a1, a2, s1, s2, s1,
                           s2, 0, 0, blend, delay, life, pool, -1);
}

TParticle* EmitFadingCurveParticle(int n, int x1, int y1, int x2, int y2, int mx1, int my1, int r,
                                   int g, int b, float a1, float a2, float s1, float s2, int blend,
                                   int delay, int life, TParticlePackage* pool) {
  TParticle* p = EmitRouteParticle(0, n, x1, y1, x2, y2, mx1, my1, 0, 0, r, g, b, r, g, b, a1, a2,
                                   s1, s2, s1, s2, 0, 0, blend, delay, life, pool, 0);
  // Set after Reset; the first Step applies it, since alpha is computed only there.
  if (p) p->isAlphaBack = 1;
  return p;
}
