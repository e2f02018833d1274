/*
 * Builds and draws lightning bolts as chains of short jagged segments. A TLightningBolt picks
 * sorted random positions along its straight path, pushes each one sideways, and rebuilds that set
 * every 40 ms while active. Its Update reveals lines from the start at a fixed rate, erases them
 * the same way once its lifetime has passed, and calls its hooks. TLightnings keeps a fixed pool
 * of bolts whose slots free up when a bolt finishes. TLightning fires green and yellow bolt pairs
 * from target to target, 50 ms apart.
 */
#include "effects/Lightning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "app/DeltaTime.h"
#include "data/DataPaths.h"
#include "data/MathUtil.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace {

// Turns the gap between two positions into a smoothing weight that grows with the bolt's length.
// For example, a 400-pixel bolt and a gap of 0.1 give 0.5.
constexpr float kJaggedness = 1.0f / 80.0f;
constexpr int kSway = 80;           // pixels a joint may stray from the straight line
constexpr int kRebuildMs = 40;      // a new set of lines this often while active
constexpr float kRevealSpeed = 10;  // lines per 60 Hz frame, revealing and erasing

std::array<TImgRef, 3> gLines;  // cap, body, wide glow

plat::Random& Rnd() { return plat::Looks(); }

TLGVector Rounded(float x, float y) { return {std::round(x), std::round(y)}; }

// Random shading can push a channel outside 0 to 255, so it is clamped.
int Channel(int v) { return std::clamp(v, 0, 255); }

}  // namespace

void TLGVector::Move(float angle, float distance) {
  x += CosD(angle) * distance;
  y += SinD(angle) * distance;
}

void TLGLine::Set(const TLGVector& from, const TLGVector& to, float thickness, int red, int green,
                  int blue) {
  p1 = from;
  p2 = to;
  thick = thickness;
  odx = p2.x - p1.x;
  ody = p2.y - p1.y;
  // rot gives the segment's drawing angle in degrees; odl is its length and sets how far the body
  // picture stretches.
  rot = RadToDeg(std::atan2(ody, odx));
  odl = std::sqrt(odx * odx + ody * ody);
  r = red;
  g = green;
  b = blue;
}

// --- one bolt ------------------------------------------------------------------------------

void TLightningBolt::Create(float ax, float ay, float bx, float by, float thickness, int r, int g,
                            int b, int lifetime, int delay, TLightningHooks strikeHooks) {
  hooks = std::move(strikeHooks);
  lifetime2 = lifetime;
  // The bolt waits delay ms on the game clock before it becomes active.
  StartTime = GameMilliSecs() + delay;
  lifeTime = 0;
  // The build made here serves the first 40 ms.
  stepTime = StartTime + kRebuildMs;
  n = 0;
  e = 0;
  active = false;
  struck = false;
  finished = false;
  CreateBasicInfo(ax, ay, bx, by, r, g, b);
  CreateBasicLine(thickness, r, g, b);
}

void TLightningBolt::CreateBasicInfo(float ax, float ay, float bx, float by, int r, int g, int b) {
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  red = r;
  green = g;
  blue = b;
  odx = x2 - x1;
  ody = y2 - y1;
  length = std::sqrt(odx * odx + ody * ody);
  // A zero odx + ody would divide by zero, so w is 0 then.
  w = odx + ody != 0 ? length / (odx + ody) * 10 : 0;
  rot = RadToDeg(std::atan2(ody, odx));
  // This is perpendicular to the bolt, the direction of the sideways sway.
  sideRot = rot + 90;
  firstPoint = Rounded(x1, y1);
}

void TLightningBolt::CreateInitialization(float thickness, int r, int g, int b) {
  _thick = thickness;
  _r = r;
  _g = g;
  _b = b;
  positions_.clear();
  // There is one joint per 10 pixels of length, so 125 px gives 12. Below 10 px there are none,
  // and only the closing straight line is built.
  const int count = static_cast<int>(length / 10);
  for (int i = 0; i < count; ++i) positions_.push_back(Rnd().Float01());
  // Sorting makes the segments run in order from start to end.
  std::sort(positions_.begin(), positions_.end());
}

void TLightningBolt::CreateBasicLine(float thickness, int r, int g, int b) {
  CreateInitialization(thickness, r, g, b);
  lines.clear();
  float prevDisplacement = 0;
  float prevPos = 0;
  TLGVector prevPoint = firstPoint;
  for (float pos : positions_) {
    const float scale = (pos - prevPos) * (length * kJaggedness);
    // Near the end the sway dies away, so the bolt lands on its end point.
    const float envelope = pos > 0.95f ? 20 * (1 - pos) : 1;
    float displacement = static_cast<float>(Rnd().Int(-kSway, kSway));
    // Pulls the new sway toward the previous one by (1 - scale). For example, scale 0.5, previous
    // 40 and a draw of 80 give 60. Close joints therefore bend smoothly.
    displacement -= (displacement - prevDisplacement) * (1 - scale);
    // For example, pos 0.98 gives an envelope of 0.4.
    displacement *= envelope;
    TLGVector point = Rounded(x1 + pos * odx, y1 + pos * ody);
    point.Move(sideRot, displacement);
    TLGLine& line = lines.emplace_back();
    // Each segment varies by up to half its thickness and by up to 25 in each colour channel.
    line.Set(prevPoint, point, _thick * (1 + Rnd().Float(-0.5f, 0.5f)), r + Rnd().Int(-25, 25),
             g + Rnd().Int(-25, 25), b + Rnd().Int(-25, 25));
    prevPoint = point;
    prevDisplacement = displacement;
    prevPos = pos;
  }
  const int shade = Rnd().Int(-15, 15);
  // The closing segment lands exactly on the rounded end point.
  lines.emplace_back().Set(prevPoint, Rounded(x2, y2), _thick, r + shade, g + shade, b + shade);
}

void TLightningBolt::RandomizeMe() {
  // Rebuilds from the stored ends and base colour, then shifts the whole bolt by one shared shade.
  CreateBasicInfo(x1, y1, x2, y2, red, green, blue);
  const int shade = Rnd().Int(-25, 25);
  CreateBasicLine(_thick, red + shade, green + shade, blue + shade);
}

float TLightningBolt::CountAlpha(int i) const {
  const float fi = static_cast<float>(i);
  // Line i shows while e <= i < n, where n is the revealed head and e the erased tail.
  return fi >= e && fi < n ? 1.0f : 0.0f;
}

int TLightningBolt::Update(int now) {
  if (finished) return 1;
  if (now < StartTime) return 0;
  if (!active) {
    active = true;
    // lifeTime is the game time at which erasing begins, lifetime2 ms after the bolt became
    // active.
    lifeTime = now + lifetime2;
  }
  if (now > stepTime) {
    stepTime = now + kRebuildMs;
    RandomizeMe();
  }
  const float count = static_cast<float>(lines.size());
  // Both counters move 10 lines per 60 Hz frame, scaled by Delta, so 30 lines need 3 frames. They
  // stop at the current line count.
  if (now > lifeTime) e = std::min(e + kRevealSpeed * Delta, count);
  n = std::min(n + kRevealSpeed * Delta, count);
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i].da = CountAlpha(static_cast<int>(i));
    lines[i].a = lines[i].da;
  }
  // Once the tail has passed every line the bolt is finished. The finished check at the top keeps
  // OnDone from firing again.
  if (e >= count) {
    finished = true;
    if (hooks.OnDone) hooks.OnDone();
    return 1;
  }
  // OnHeat runs on every pass while isRevealed holds; OnStrike runs only the first time.
  if (isRevealed()) {
    if (hooks.OnHeat) hooks.OnHeat();
    if (!struck) {
      struck = true;
      if (hooks.OnStrike) hooks.OnStrike();
    }
  }
  return 0;
}

void TLightningBolt::Render() const {
  if (!active || finished) return;
  TImg* capImg = LightningImage(0);
  TImg* bodyImg = LightningImage(1);
  plat::ImageRef cap = capImg ? capImg->GetImage() : nullptr;
  plat::ImageRef body = bodyImg ? bodyImg->GetImage() : nullptr;
  // With neither picture there is nothing to draw.
  if (!cap && !body) return;
  plat::Graphics& g = plat::Gfx();
  // The body slice is stretched from the segment's start along its direction.
  if (body && (body->handleX != 0 || body->handleY != static_cast<float>(body->height) / 2)) {
    // Sets the handle at the left middle, and only when it differs from that.
    g.SetImageHandle(*body, 0, static_cast<float>(body->height) / 2);
  }
  // At least 1, so the stretch below never divides by zero.
  const float bodyW = body ? static_cast<float>(std::max(body->width, 1)) : 1;
  g.SetBlend(plat::Blend::Light);
  g.SetAlpha(1);
  // All the caps, then all the bodies: with additive light the order does not show, and
  // one picture after another keeps the lines in one batch instead of two per line.
  for (int pass = 0; pass < 2; ++pass) {
    const plat::ImageRef& img = pass == 0 ? cap : body;
    if (!img) continue;
    for (const TLGLine& line : lines) {
      if (line.a <= 0) continue;
      g.SetColor(Channel(line.r), Channel(line.g), Channel(line.b));
      g.SetAlpha(line.a);
      g.SetRotation(line.rot);
      if (pass == 0) {
        g.SetScale(line.thick, line.thick);
      } else {
        // The body's width is stretched to span the segment. For example, odl 40 with a 20-px body
        // gives an x scale of 2.
        g.SetScale(line.odl / bodyW, line.thick);
      }
      g.DrawImage(*img, line.p1.x, line.p1.y);
    }
  }
  // Restores the graphics state that the loop changed.
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(1);
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
}

int TLightningBolt::draw() {
  const int done = Update(GameMilliSecs());
  // Update runs first, so a bolt that finished this frame is not drawn.
  if (!done) Render();
  return done;
}

// --- the level screen's list ---------------------------------------------------------------

TLightnings::TLightnings() : slots_(kCapacity), used_(kCapacity, 0) {}

TLightningBolt* TLightnings::Add(float x1, float y1, float x2, float y2, float thickness, int r,
                                 int g, int b, int lifetime, int delay, TLightningHooks hooks) {
  // The first free slot is used. Slots never move, but a slot is reused once its bolt finishes.
  for (int i = 0; i < kCapacity; ++i) {
    if (used_[i]) continue;
    used_[i] = 1;
    ++count_;
    slots_[i].Create(x1, y1, x2, y2, thickness, r, g, b, lifetime, delay, std::move(hooks));
    return &slots_[i];
  }
  // With every slot in use, the request is counted and refused.
  ++dropped_;
  return nullptr;
}

void TLightnings::Pass(int now, bool render) {
  // Additive light: the order bolts are drawn in does not show.
  for (int i = 0; i < kCapacity; ++i) {
    if (!used_[i]) continue;
    TLightningBolt& bolt = slots_[i];
    if (bolt.Update(now)) {
      if (used_[i]) {
        used_[i] = 0;
        --count_;
      }
      // Releases the hooks of the finished bolt.
      bolt.hooks = {};
    } else if (render) {
      bolt.Render();
    }
  }
}

void TLightnings::Update(int now) { Pass(now, false); }

void TLightnings::Draw() { Pass(GameMilliSecs(), true); }

void TLightnings::Clear() {
  for (int i = 0; i < kCapacity; ++i) {
    used_[i] = 0;
    // Dropping the hooks releases whatever they captured.
    slots_[i].hooks = {};
  }
  count_ = 0;
  dropped_ = 0;
}

const TLightningBolt* TLightnings::Slot(int i) const {
  // Returns null for an index out of range or a free slot.
  if (i < 0 || i >= kCapacity || !used_[i]) return nullptr;
  return &slots_[i];
}

// --- the chain of strikes ------------------------------------------------------------------

TLightning::TLightning(float sx, float sy, std::vector<TLightningTarget> targets)
    : lightnings(targets.size() * 2),
      startX(sx),
      startY(sy),
      targets_(std::move(targets)),
      struck_(targets_.size(), 0),
      done_(targets_.size(), 0) {
  // Each bolt stays lit for 20 ms per target plus 150 ms, so three targets give 210 ms.
  life = 20 * static_cast<int>(targets_.size()) + 150;
}

int TLightning::update(int now) {
  const int count = static_cast<int>(targets_.size());
  // At most one target fires per call, and each follows the last by at least 50 ms.
  if (fired_ < count && now >= timeToNext) {
    const TLightningTarget& t = targets_[fired_];
    TLightningBolt& green = lightnings[2 * fired_];
    TLightningBolt& yellow = lightnings[2 * fired_ + 1];
    green.Create(startX, startY, t.x, t.y, 0.125f, 0, 255, 0, life, 0);
    yellow.Create(startX, startY, t.x, t.y, 0.125f, 255, 255, 0, life, 0);
    // Create timed both bolts from GameMilliSecs(), so they are retimed to the passed now.
    green.StartTime = now;
    yellow.StartTime = now;
    green.stepTime = yellow.stepTime = now + kRebuildMs;
    timeToNext = now + 50;
    // The next strike starts where this one landed.
    startX = t.x;
    startY = t.y;
    ++fired_;
    ActChip = fired_;
  }
  // wyn is 1 once every target has fired.
  wyn = fired_ == count ? 1 : 0;
  return wyn;
}

bool TLightning::Step(int now, bool render) {
  update(now);
  for (int k = 0; k < fired_; ++k) {
    TLightningTarget& t = targets_[k];
    for (int j = 0; j < 2; ++j) {
      TLightningBolt& bolt = lightnings[2 * k + j];
      if (bolt.finished) continue;
      // A nonzero Update means the bolt finished on this pass, so it is not drawn.
      if (bolt.Update(now)) continue;
      if (bolt.isRevealed()) {
        if (t.hooks.OnHeat) t.hooks.OnHeat();
        if (!struck_[k]) {
          struck_[k] = 1;
          if (t.hooks.OnStrike) t.hooks.OnStrike();
        }
      }
      if (render) bolt.Render();
    }
    // A target is done when both its bolts have finished, and OnDone fires once.
    if (!done_[k] && lightnings[2 * k].finished && lightnings[2 * k + 1].finished) {
      done_[k] = 1;
      if (t.hooks.OnDone) t.hooks.OnDone();
    }
  }
  return isFinished();
}

bool TLightning::draw() { return Step(GameMilliSecs(), true); }

bool TLightning::isFinished() const {
  if (fired_ < static_cast<int>(targets_.size())) return false;
  // With no targets, nothing needs to fire and done_ is empty, so the chain counts as finished at
  // once.
  return std::all_of(done_.begin(), done_.end(), [](char d) { return d != 0; });
}

// --- pictures ------------------------------------------------------------------------------

void SetupLightning() {
  const std::string dir = BaseDir + "gfx/effects/Lightning/";
  for (int i = 0; i < 3; ++i) {
    gLines[i] = CreateImg(dir + "line" + std::to_string(i) + ".png", -1, 0, 1);
    // Picture 1, the body, keeps its own handle, which Render sets to the left middle; the cap and
    // glow are centred.
    if (i != 1) MidHandleImg(gLines[i].get());
  }
}

TImg* LightningImage(int i) {
  // An out-of-range index gives null, which Render treats as a missing picture.
  if (i < 0 || i >= static_cast<int>(gLines.size())) return nullptr;
  return gLines[i].get();
}
