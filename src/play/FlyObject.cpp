/*
 * Moves an object along a quadratic or cubic Bezier path in a set time and keeps the global list
 * of such objects. Each frame DrawFlyObjects calls Draw. Draw runs Update, which waits for
 * StartTime, advances Per by the frame's delta, places the object on the curve and runs the
 * subclass hook, and then draws the subclass. Destroy marks the object removed and runs OnDestroy
 * and the arrival callback. The list frees removed objects after the pass.
 */
#include "play/FlyObject.h"

#include <algorithm>

#include "app/DeltaTime.h"
#include "data/MathUtil.h"

float Bezier2(float a, float c, float b, float t) {
  float u = 1.0f - t;
  return u * u * a + 2.0f * t * u * c + t * t * b;
}

float Bezier3(float a, float c1, float c2, float b, float t) {
  float u = 1.0f - t;
  return u * u * u * a + 3.0f * t * u * u * c1 + 3.0f * t * t * u * c2 + t * t * t * b;
}

TFlyObject::TFlyObject() = default;
TFlyObject::~TFlyObject() = default;

int TFlyObject::OncheckDestroy() {
  if (Per < 1.0f) return 0;
  if (!WasEnd) {
    // Shown once more at its end point before it goes.
    WasEnd = 1;
    return 0;
  }
  return 1;
}

int TFlyObject::UpdatePer() {
  if (FlyTime <= 0) {
    Per = 1.0f;
    return 0;
  }
  // Per moves at 60 steps a second: with FlyTime 500 ms the step is 1/30, so at Delta 1 the flight
  // takes 30 frames.
  float step = 1.0f / (60.0f * static_cast<float>(FlyTime) / 1000.0f);
  Per = StepToward(Per, 1.0f, step * Delta);
  return 0;
}

int TFlyObject::UpdatePosition() {
  float s = Per;
  // The plain sine ease slows the end and the reversed one slows the start: Per 0.5 gives s 0.707
  // or 0.293.
  if (isSin) s = isReversedSin ? 1.0f - SinD(90.0f * (1.0f - Per)) : SinD(90.0f * Per);
  if (isDouble) {
    x = Bezier3(x1, mx1, mx2, x2, s);
    y = Bezier3(y1, my1, my2, y2, s);
  } else {
    x = Bezier2(x1, mx1, x2, s);
    y = Bezier2(y1, my1, y2, s);
  }
  return 0;
}

int TFlyObject::Update() {
  // Before StartTime nothing moves, but Draw still draws the object wherever SetTrack placed it.
  if (GameMilliSecs() < StartTime) return 0;
  UpdateObject();
  UpdatePer();
  UpdatePosition();
  OnUpdate();
  if (OncheckDestroy()) Destroy();
  return 0;
}

int TFlyObject::Draw() {
  Update();
  if (!removed) OnDraw();
  return 0;
}

int TFlyObject::Destroy() {
  // DontDestroy keeps a parked object alive; the removed check keeps the arrival from running
  // twice.
  if (DontDestroy || removed) return 0;
  removed = true;
  OnDestroy();
  RunAtEndFunction();
  return 0;
}

int TFlyObject::SetTrack(float ax1, float ay1, float ax2, float ay2, float amx1, float amy1,
                         float amx2, float amy2) {
  x1 = ax1;
  y1 = ay1;
  x2 = ax2;
  y2 = ay2;
  mx1 = amx1;
  my1 = amy1;
  mx2 = amx2;
  my2 = amy2;
  // Any mx2 other than NoControlPoint makes the path cubic; my2 is not checked.
  isDouble = amx2 != NoControlPoint ? 1 : 0;
  UpdatePosition();
  return 0;
}

int TFlyObject::SetPosition(float px, float py) {
  x = px;
  y = py;
  return 0;
}

int TFlyObject::SetLifeTime(int ms) {
  FlyTime = ms;
  return 0;
}

int TFlyObject::SetFunc(std::function<void()> f) {
  AtEndFunc = std::move(f);
  return 0;
}

int TFlyObject::RunAtEndFunction() {
  if (AtEndFunc) AtEndFunc();
  return 0;
}

std::vector<std::unique_ptr<TFlyObject>>& FlyObjects() {
  static std::vector<std::unique_ptr<TFlyObject>> list;
  return list;
}

TFlyObject* AddFlyObject(std::unique_ptr<TFlyObject> o) {
  TFlyObject* raw = o.get();
  FlyObjects().push_back(std::move(o));
  return raw;
}

namespace {
void DropRemoved() {
  auto& l = FlyObjects();
  l.erase(std::remove_if(l.begin(), l.end(), [](const auto& o) { return o->removed; }), l.end());
}

// Arrivals may start new flights (a power-up landing fires another effect), so the
// passes walk the objects that were there when they began.
std::vector<TFlyObject*> Snapshot() {
  std::vector<TFlyObject*> v;
  v.reserve(FlyObjects().size());
  for (auto& o : FlyObjects()) v.push_back(o.get());
  return v;
}
}  // namespace

void DrawFlyObjectsFirst() {
  for (TFlyObject* o : Snapshot())
    if (!o->removed) o->OnDrawFirst();
}

void DrawFlyObjects() {
  for (TFlyObject* o : Snapshot())
    if (!o->removed) o->Draw();
  DropRemoved();
}

int CountParkedFlyObjects() {
  int n = 0;
  for (auto& o : FlyObjects())
    if (!o->removed && o->isParked()) ++n;
  return n;
}

bool OnlyParkedFlyObjects() {
  for (auto& o : FlyObjects())
    if (!o->removed && !o->isParked()) return false;
  return true;
}

void DestroyAllFlyObjects() {
  for (TFlyObject* o : Snapshot()) {
    if (o->removed) continue;
    // Cleared first so that parked objects are ended as well.
    o->DontDestroy = 0;
    o->Destroy();
  }
  // Arrivals run above may have added objects of their own; they go too, unrun.
  FlyObjects().clear();
}

void ClearFlyObjects() { FlyObjects().clear(); }
