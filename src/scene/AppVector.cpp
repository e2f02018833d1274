/*
 * Loads one bone and, recursively, its children from a VECTOR block, then each frame works out
 * where and how its picture lands on screen and draws it. Calculate runs parent first, because a
 * bone reads its Hook's DrawX, DrawY, DrawAngle and DrawAlpha and the Root's picture slots and
 * Calc values. Pose selection, animation and push/pop calls start at one bone and walk its whole
 * subtree. While loading, all bones of an object share one TAvoLoadContext, which bounds nesting
 * depth and bone count.
 */
#include "scene/AppVector.h"

#include <algorithm>
#include <cmath>

#include "data/Log.h"
#include "data/MathUtil.h"
#include "data/TextUtil.h"
#include "platform/Platform.h"
#include "scene/AVOImage.h"
#include "scene/AppVectorObj.h"

namespace {
// Rounds to the nearest int, saturating, so that no pose, however wild, overflows.
int RoundSat(float v) { return TruncToInt(std::round(v)); }
}  // namespace

void TAvoLoadContext::Warn(const std::string& what) {
  if (warned) return;
  warned = true;
  LogLine("Vector object file %s: %s", file.c_str(), what.c_str());
}

TAppVector::TAppVector() = default;
TAppVector::~TAppVector() = default;

int TAppVector::_LoadBaseData(const TBlockFileRef& block) {
  if (BlockExists(block, "Name")) name = BlockString(block, "Name");
  Layer = BlockInt(block, "Layer");
  return 0;
}

int TAppVector::_LoadStates(const TBlockFileRef& block, TAvoLoadContext& ctx) {
  const std::vector<TBlockFileRef> states = BlockChildren(BlockPath(block, "States"), "STATE");
  // The warning comes first; the states past the limit are then simply not read.
  if (states.size() > static_cast<size_t>(TAvoLoadContext::kMaxStates))
    ctx.Warn("vector '" + name + "' has more states than the " +
             std::to_string(TAvoLoadContext::kMaxStates) + " read");
  const size_t count = std::min(states.size(), static_cast<size_t>(TAvoLoadContext::kMaxStates));
  States.reserve(count);
  for (size_t k = 0; k < count; ++k) {
    TAppVectorState s;
    // A positive result from Load is reported as numbers out of range, yet the state is still
    // kept.
    if (s.Load(states[k]) > 0) ctx.Warn("vector '" + name + "' has numbers out of range");
    States.push_back(std::move(s));
  }
  return 0;
}

int TAppVector::_LoadSubVectors(const TBlockFileRef& block, TAvoLoadContext& ctx, int depth) {
  for (const TBlockFileRef& sub : BlockChildren(BlockPath(block, "SubVectors"), "VECTOR")) {
    // The root loads at depth 0, so with a limit of 64 a bone at depth 63 gets no children; the
    // break also skips its remaining siblings.
    if (depth + 1 >= TAvoLoadContext::kMaxDepth) {
      ctx.Warn("vectors nested deeper than " + std::to_string(TAvoLoadContext::kMaxDepth));
      break;
    }
    // vectorsLeft is shared by the whole tree through ctx, and the root has already taken one, so
    // an object holds at most kMaxVectors bones.
    if (ctx.vectorsLeft <= 0) {
      ctx.Warn("more than " + std::to_string(TAvoLoadContext::kMaxVectors) + " vectors");
      break;
    }
    --ctx.vectorsLeft;
    auto child = std::make_unique<TAppVector>();
    // Root and Hook are set before loading because the child's own _LoadSubVectors copies Root
    // into the grandchildren.
    child->Root = Root;
    child->Hook = this;
    TAppVector* c = child.get();
    vectors.push_back(std::move(child));
    c->LoadVector(sub, ctx, depth + 1);
  }
  return 0;
}

int TAppVector::LoadVector(const TBlockFileRef& block, TAvoLoadContext& ctx, int depth) {
  _LoadBaseData(block);
  _LoadStates(block, ctx);
  InitStates();
  _LoadSubVectors(block, ctx, depth);
  return 0;
}

int TAppVector::InitStates() {
  if (States.empty()) States.emplace_back();
  CurrStateInd = 0;
  CurrState.CopyFrom(States.front());
  return 0;
}

int TAppVector::Free() {
  vectors.clear();
  anims.clear();
  animsTab.clear();
  CurrAnim = nullptr;
  States.clear();
  return 0;
}

// The root (Root == this) keeps the animations it loaded; any other bone rebuilds its own. Null
// entries are copied as nulls so that index k names the same animation on each bone, which
// SetCurrAnimInd relies on when it passes one index down the tree.
int TAppVector::ReCountAnimsData() {
  if (Root && Root != this) {
    CurrAnim = nullptr;
    anims.clear();
    animsTab.clear();
    for (const TAppVectorAnim* rootAnim : Root->animsTab) {
      if (!rootAnim) {
        animsTab.push_back(nullptr);
        continue;
      }
      auto copy = std::make_unique<TAppVectorAnim>();
      copy->RecountForSubVector(*rootAnim, *this);
      animsTab.push_back(copy.get());
      anims.push_back(std::move(copy));
    }
  }
  for (auto& c : vectors) c->ReCountAnimsData();
  return 0;
}

int TAppVector::CountVectors(std::vector<TAppVector*>& out) {
  out.push_back(this);
  for (auto& c : vectors) c->CountVectors(out);
  return 0;
}

// Without an animation CurrState stays as SetCurrStateInd or PopCurrState left it; with one, the
// blended fields are overwritten at each calculation.
void TAppVector::CountCurrentState() {
  if (CurrAnim) CurrAnim->CountStepState(CurrState, CurrAnimPerf);
}

// Angle turns the direction children hang from, Rotation only the picture: parent DrawAngle 30,
// Angle 45 and Rotation 10 give DrawAngle 75 and DrawRot 85. The root ignores its own Angle and
// starts from the drawing layer's rotation held in Root->CalcRotation.
void TAppVector::CountMyRotation() {
  if (Hook) {
    DrawAngle = Hook->DrawAngle + CurrState.Angle;
    DrawRot = DrawAngle + CurrState.Rotation;
  } else {
    const float base = Root ? Root->CalcRotation : 0.0f;
    DrawAngle = base;
    DrawRot = base + CurrState.Rotation;
  }
}

void TAppVector::CountMyScale() {
  if (Hook && Root) {
    // The root's scale, not the parent's: a bone's own scale stays its own.
    DrawScaleX = Root->DrawScaleX * CurrState.ScaleX;
    DrawScaleY = Root->DrawScaleY * CurrState.ScaleY;
  } else {
    // For the root, the drawing layer's scale replaces its own ScaleX and ScaleY.
    DrawScaleX = Root ? Root->CalcScaleX : 1.0f;
    DrawScaleY = Root ? Root->CalcScaleY : 1.0f;
  }
}

void TAppVector::CountMyPosition() {
  if (!Hook) return;  // the root stays where the caller put it
  // Places the bone Dist along DrawAngle from its parent, scaled: parent at (100, 50), DrawAngle
  // 90, Dist 20 and scale 1 give (100, 70).
  DrawX = Hook->DrawX + CosD(DrawAngle) * CurrState.Dist * DrawScaleX;
  DrawY = Hook->DrawY + SinD(DrawAngle) * CurrState.Dist * DrawScaleY;
}

// Alpha multiplies down the chain; only the root brings in the drawing layer's alpha.
void TAppVector::CountMyAlpha() {
  if (Hook)
    DrawAlpha = Hook->DrawAlpha * CurrState.Alpha;
  else
    DrawAlpha = CurrState.Alpha * (Root ? Root->CalcAlpha : 1.0f);
}

// Takes the picture's four corners relative to its handle (hx, hy), scales and rounds them, then
// turns each by DrawRot around the drawing point through its length and angle. A 10 x 4 picture
// with handle (5, 2), scale 1 and DrawRot 90 puts its top-right corner (5, -2) at DrawX + 2, DrawY
// + 5.
void TAppVector::CountMyRect() {
  const TAVOImage* img = CurrentImage();
  // Without a picture the rectangle is marked unset and its old corners stay; CountCorners then
  // uses the drawing point instead.
  rect.isSet = img ? 1 : 0;
  if (!img) return;
  const float w = static_cast<float>(img->Width), h = static_cast<float>(img->Height);
  const float cx[4] = {-CurrState.hx, w - CurrState.hx, w - CurrState.hx, -CurrState.hx};
  const float cy[4] = {-CurrState.hy, -CurrState.hy, h - CurrState.hy, h - CurrState.hy};
  for (int k = 0; k < 4; ++k) {
    const float px = static_cast<float>(RoundSat(cx[k] * DrawScaleX));
    const float py = static_cast<float>(RoundSat(cy[k] * DrawScaleY));
    const float dist = std::sqrt(px * px + py * py);
    const float angle = RadToDeg(std::atan2(py, px));
    rect.polyX[k] = RoundSat(DrawX + CosD(angle + DrawRot) * dist);
    rect.polyY[k] = RoundSat(DrawY + SinD(angle + DrawRot) * dist);
  }
}

// Position needs DrawAngle and the scales, the rectangle needs DrawRot and the position, and the
// children come last because they read this bone's results.
void TAppVector::Calculate(int withRects) {
  CountCurrentState();
  CountMyRotation();
  CountMyScale();
  CountMyPosition();
  CountMyAlpha();
  if (withRects) CountMyRect();
  for (auto& c : vectors) c->Calculate(withRects);
}

const TAVOImage* TAppVector::CurrentImage() const {
  // The pose's picture index n selects a slot of the Root's gfx; an index out of range or a slot
  // whose picture failed to load gives null.
  if (!Root || CurrState.n < 0 || CurrState.n >= static_cast<int>(Root->gfx.size())) return nullptr;
  const TAVOImage& slot = Root->gfx[static_cast<size_t>(CurrState.n)];
  return slot.image ? &slot : nullptr;
}

int TAppVector::DrawMyGFX() {
  // Returns 1 only when a picture was drawn; the drawing layer's rotation, scale and alpha are
  // left changed for the object's Draw methods to restore.
  if (isImageDisabled) return 0;
  if (!Root || CurrState.n < 0 || CurrState.n >= static_cast<int>(Root->gfx.size())) return 0;
  TAVOImage& slot = Root->gfx[static_cast<size_t>(CurrState.n)];
  if (!slot.image) return 0;
  auto& g = plat::Gfx();
  g.SetRotation(DrawRot);
  g.SetScale(DrawScaleX, DrawScaleY);
  g.SetAlpha(DrawAlpha);
  // The slot is shared by all bones whose pose names it, so its handle is set again before each
  // draw.
  slot.SetHandle(RoundSat(CurrState.hx), RoundSat(CurrState.hy));
  slot.Draw(DrawX, DrawY, 0);
  return 1;
}

int TAppVector::DrawMyRect() {
  rect.Draw();
  return 0;
}

int TAppVector::DrawDebug() {
  auto& g = plat::Gfx();
  g.SetRotation(0);
  g.SetScale(1, 1);
  if (Hook) g.DrawLine(Hook->DrawX, Hook->DrawY, DrawX, DrawY);
  DrawMyRect();
  return 0;
}

int TAppVector::GetWidth() const {
  const TAVOImage* img = CurrentImage();
  return img ? img->Width : 0;
}

int TAppVector::GetHeight() const {
  const TAVOImage* img = CurrentImage();
  return img ? img->Height : 0;
}

TAppVectorState* TAppVector::GetState(int i) {
  if (i < 0 || i >= static_cast<int>(States.size())) return nullptr;
  return &States[static_cast<size_t>(i)];
}

TAppVectorAnim* TAppVector::GetAnim(const std::string& animName) {
  for (TAppVectorAnim* a : animsTab)
    if (a && EqualsNoCase(a->name, animName)) return a;
  return nullptr;
}

int TAppVector::SetCurrStateInd(int i) {
  // An invalid index returns -1 before recursing. A running animation is not stopped and
  // overwrites the blended fields at the next calculation.
  if (i < 0 || i >= static_cast<int>(States.size())) return -1;
  CurrState.CopyFrom(States[static_cast<size_t>(i)]);
  CurrStateInd = i;
  for (auto& c : vectors) c->SetCurrStateInd(i);
  return 0;
}

// The first name match wins and its index is passed down, since after ReCountAnimsData each bone's
// animsTab follows the root's order.
int TAppVector::SetCurrAnim(const std::string& animName, float per) {
  for (size_t k = 0; k < animsTab.size(); ++k)
    if (animsTab[k] && EqualsNoCase(animsTab[k]->name, animName))
      return SetCurrAnimInd(static_cast<int>(k), per);
  return SetCurrAnimClear();
}

// An index out of range or naming a null entry clears the animation in the whole subtree instead.
int TAppVector::SetCurrAnimInd(int i, float per) {
  if (i < 0 || i >= static_cast<int>(animsTab.size()) || !animsTab[static_cast<size_t>(i)])
    return SetCurrAnimClear();
  CurrAnim = animsTab[static_cast<size_t>(i)];
  CurrAnimPerf = per;
  for (auto& c : vectors) c->SetCurrAnimInd(i, per);
  return 0;
}

// Without a pushed pose the bone returns to pose 0, not to CurrStateInd.
int TAppVector::SetCurrAnimClear() {
  CurrAnim = nullptr;
  for (auto& c : vectors) c->SetCurrAnimClear();
  // Each bone brings back only its own pose: the children did theirs above.
  if (hasPopState)
    CurrState.CopyFrom(PopState);
  else if (!States.empty())
    CurrState.CopyFrom(States.front());
  return 0;
}

// One level only: a second push overwrites the first.
int TAppVector::PushCurrState() {
  PopState.CopyFrom(CurrState);
  hasPopState = 1;
  for (auto& c : vectors) c->PushCurrState();
  return 0;
}

// hasPopState stays set, so popping again brings back the same saved pose.
int TAppVector::PopCurrState() {
  if (hasPopState)
    CurrState.CopyFrom(PopState);
  else if (!States.empty())
    CurrState.CopyFrom(States.front());
  for (auto& c : vectors) c->PopCurrState();
  return 0;
}
