/*
 * Reads and evaluates a keyed animation: Load or AddStep builds keys sorted by place, and
 * CountStepState finds the two keys around a point, gets the blend factor and mixes their poses.
 * GetCorners stores its result in firstCorner and secondCorner and CountStepPer reads them, so the
 * two must run in that order. Each key holds a copy of its pose, and RecountForSubVector rebuilds
 * those copies from another bone's poses with the same indexes and places.
 */
#include "scene/AppVectorAnim.h"

#include <algorithm>
#include <cmath>

#include "data/TextUtil.h"
#include "scene/AppVector.h"

namespace {

// The pose of vector with index n, clamped into the poses it has (it has at least one
// once loaded; none gives null).
const TAppVectorState* ClampedState(const TAppVector& vector, int n) {
  if (vector.States.empty()) return nullptr;
  // With three poses, n = 5 gives pose 2 and n = -1 gives pose 0.
  const int last = static_cast<int>(vector.States.size()) - 1;
  return &vector.States[static_cast<size_t>(std::clamp(n, 0, last))];
}

// Linear mix: a = 10, b = 20 and t = 0.25 give 12.5.
float Blend(float a, float b, float t) { return a + t * (b - a); }

}  // namespace

int TAppVectorAnim::Load(const TBlockFileRef& block, const TAppVector& owner, int maxSteps,
                         std::string* problem) {
  Clear();
  // Only the first problem is kept, since *problem is written only while it is empty.
  auto report = [&](const std::string& what) {
    if (problem && problem->empty()) *problem = "animation '" + name + "': " + what;
  };
  name = BlockString(block, "Name");
  if (maxSteps < 0) maxSteps = 0;
  const size_t limit = static_cast<size_t>(maxSteps);
  // Asks for the count plus up to maxSteps pose indexes.
  std::vector<float> ind = AvoNumbers(block, "StatesInd", limit + 1);
  int count = ind.empty() ? 0 : TruncToInt(ind[0]);
  if (count < 0) {
    report("a negative number of steps");
    count = 0;
  }
  // Compares the count with the indexes after it: "5 1 2 3" holds three, so count becomes 3 with
  // "fewer step states"; when the list was cut at limit + 1 numbers the message is "too many
  // steps" instead.
  if (static_cast<size_t>(count) > ind.size() - std::min<size_t>(ind.size(), 1)) {
    report(ind.size() > limit ? "too many steps" : "fewer step states than steps");
    count = static_cast<int>(ind.empty() ? 0 : ind.size() - 1);
  }
  std::vector<float> pers = AvoNumbers(block, "StatesPer", static_cast<size_t>(count));
  if (pers.size() < static_cast<size_t>(count)) {
    report("fewer step places than steps");
    count = static_cast<int>(pers.size());
  }
  const int stateCount = static_cast<int>(owner.States.size());
  States.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    TAVectorAnimStep step;
    step.n = TruncToInt(ind[static_cast<size_t>(k) + 1]);
    if (step.n < 0 || step.n >= stateCount) report("a step names a missing state");
    // A negative index becomes 0, while one past the last pose stays in n and only its copied pose
    // is clamped.
    step.n = std::max(step.n, 0);
    step.per = pers[static_cast<size_t>(k)];
    if (!std::isfinite(step.per)) {
      report("a step place that is not a number");
      step.per = 0;
    }
    if (const TAppVectorState* s = ClampedState(owner, step.n)) step.state.CopyFrom(*s);
    States.push_back(std::move(step));
  }
  // Keys at the same place keep their file order: the later one is the later corner.
  std::stable_sort(
      States.begin(), States.end(),
      [this](const TAVectorAnimStep& a, const TAVectorAnimStep& b) { return AvasFunc(a, b) < 0; });
  // StatesInd is rebuilt after the sort so its order matches States.
  GetStatesList();
  return 0;
}

int TAppVectorAnim::Clear() {
  States.clear();
  StatesInd.clear();
  i = 0;
  PartPer = CurrPer = 0;
  firstCorner = secondCorner = 0;
  return 0;
}

int TAppVectorAnim::isBegin() const {
  for (const auto& s : States)
    if (s.per == 0.0f) return 1;
  return 0;
}

int TAppVectorAnim::isEnd() const {
  for (const auto& s : States)
    if (s.per == 1.0f) return 1;
  return 0;
}

// With no keys the first one added goes to 0; a later one at 0.5 goes to 1 while no key sits at 1,
// and only after that does 0.5 stay 0.5.
int TAppVectorAnim::AddStep(const TAppVectorState& state, int stateInd, float stepPer) {
  if (!isBegin())
    stepPer = 0;
  else if (stepPer != 0.0f && !isEnd())
    stepPer = 1;
  TAVectorAnimStep step;
  step.state.CopyFrom(state);
  step.n = stateInd;
  step.per = stepPer;
  States.push_back(std::move(step));
  std::stable_sort(
      States.begin(), States.end(),
      [this](const TAVectorAnimStep& a, const TAVectorAnimStep& b) { return AvasFunc(a, b) < 0; });
  return GetStatesList();
}

// Places closer than 0.00001 compare as equal, so such keys keep their insertion order under the
// stable sort.
int TAppVectorAnim::AvasFunc(const TAVectorAnimStep& a, const TAVectorAnimStep& b) const {
  return TruncToInt(a.per * 100000.0f - b.per * 100000.0f);
}

int TAppVectorAnim::GetStatesList() {
  StatesInd.clear();
  StatesInd.reserve(States.size());
  // The member i is the loop counter, so it ends equal to the number of keys.
  for (i = 0; i < static_cast<int>(States.size()); ++i)
    StatesInd.push_back(States[static_cast<size_t>(i)].n);
  return 0;
}

int TAppVectorAnim::GetCorners(float per) {
  if (States.empty()) return -1;
  const int last = static_cast<int>(States.size()) - 1;
  // NaN takes the first key as well.
  if (!(per > 0.0f) || last == 0) {
    firstCorner = secondCorner = 0;
    return 0;
  }
  if (per >= 1.0f) {
    firstCorner = secondCorner = last;
    return 0;
  }
  // The first interval holding per wins: keys at 0, 0.5 and 1 with per 0.75 give corners 1 and 2.
  for (i = 0; i < last; ++i) {
    if (States[static_cast<size_t>(i)].per <= per &&
        per <= States[static_cast<size_t>(i) + 1].per) {
      firstCorner = i;
      secondCorner = i + 1;
      return 0;
    }
  }
  // Before the first key or past the last: hold the nearer end.
  firstCorner = secondCorner = per < States.front().per ? 0 : last;
  return 0;
}

float TAppVectorAnim::CountStepPer(float per) {
  // Needs GetCorners to have succeeded, since the corner indexes are used unchecked. Corners at
  // 0.5 and 1 with per 0.75 give PartPer 0.5, CurrPer 0.25 and factor 0.5.
  const float first = States[static_cast<size_t>(firstCorner)].per;
  const float second = States[static_cast<size_t>(secondCorner)].per;
  PartPer = second - first;
  CurrPer = per - first;
  if (PartPer == 0.0f) return 1.0f;
  return std::clamp(CurrPer / PartPer, 0.0f, 1.0f);
}

int TAppVectorAnim::CountStepState(TAppVectorState& state, float per) {
  // Without keys the state is left untouched and -1 returned.
  if (GetCorners(per) != 0) return -1;
  const float t = CountStepPer(per);
  const TAppVectorState& a = States[static_cast<size_t>(firstCorner)].state;
  const TAppVectorState& b = States[static_cast<size_t>(secondCorner)].state;
  state.Dist = Blend(a.Dist, b.Dist, t);
  state.Angle = Blend(a.Angle, b.Angle, t);
  state.Rotation = Blend(a.Rotation, b.Rotation, t);
  state.ScaleX = Blend(a.ScaleX, b.ScaleX, t);
  state.ScaleY = Blend(a.ScaleY, b.ScaleY, t);
  state.Alpha = Blend(a.Alpha, b.Alpha, t);
  state.hx = Blend(a.hx, b.hx, t);
  state.hy = Blend(a.hy, b.hy, t);
  return 0;
}

int TAppVectorAnim::RecountForSubVector(const TAppVectorAnim& rootAnim, const TAppVector& vector) {
  Clear();
  name = rootAnim.name;
  States.reserve(rootAnim.States.size());
  // Place, pose index and SmoothFunc come from the root's keys, which are already sorted, so no
  // sort is needed; only the pose copy changes.
  for (const TAVectorAnimStep& src : rootAnim.States) {
    TAVectorAnimStep step;
    step.n = src.n;
    step.per = src.per;
    step.SmoothFunc = src.SmoothFunc;
    if (const TAppVectorState* s = ClampedState(vector, src.n)) step.state.CopyFrom(*s);
    States.push_back(std::move(step));
  }
  return GetStatesList();
}
