#pragma once
// A named animation of a vector animation object: keys ("steps") on a 0..1 time line,
// each naming one of the bone's poses, blended linearly between the two keys around a
// point. The object reads its animations once for the root bone; every other bone gets
// its own copy whose keys name that bone's poses (RecountForSubVector).

#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "scene/AppVectorState.h"

class TAppVector;

class TAVectorAnimStep {
 public:
  TAppVectorState state;  // the owning bone's pose at this key
  int n = 0;              // index of that pose in the bone's States
  float per = 0;          // place of the key on the 0..1 time line
  int SmoothFunc = 0;     // kept with the key; no easing is applied
};

class TAppVectorAnim {
 public:
  TAppVectorAnim() = default;
  virtual ~TAppVectorAnim() = default;

  std::string name;
  std::vector<TAVectorAnimStep> States;  // sorted by per
  std::vector<int> StatesInd;            // States[k].n for each k
  int i = 0;                             // loop counter of the operations below
  float PartPer = 0;                     // width of the key interval last found by CountStepPer
  float CurrPer = 0;                     // the point's distance into that interval

  // Reads an "ANIM" block: "Name", "StatesInd" (the number of keys, then each key's pose
  // index) and "StatesPer" (each key's place). Pose indexes are clamped into the given
  // bone's poses and at most maxSteps keys are read. A count larger than the lists
  // give, places that are not finite and indexes out of range are mended, and *problem
  // then says what was wrong (left alone when nothing was).
  virtual int Load(const TBlockFileRef& block, const TAppVector& owner, int maxSteps,
                   std::string* problem);
  virtual int Clear();
  // Whether a key sits exactly at 0 / at 1.
  virtual int isBegin() const;
  virtual int isEnd() const;
  // Editing: a key added to an animation with no key at 0 goes to 0; a key away from 0
  // added to one with no key at 1 goes to 1; then the keys are sorted.
  virtual int AddStep(const TAppVectorState& state, int stateInd, float stepPer);
  // Order of two keys: the sign of truncate(a.per * 100000 - b.per * 100000).
  virtual int AvasFunc(const TAVectorAnimStep& a, const TAVectorAnimStep& b) const;
  // Rebuilds StatesInd from the keys.
  virtual int GetStatesList();
  // The two keys around point per (first, second): both the first key at or before 0,
  // both the last at or after 1 or past the last key, both the only key of a one-key
  // animation, both the first before the first key; otherwise the first interval that
  // holds per. Returns 0, or -1 when there are no keys.
  virtual int GetCorners(float per);
  // Sets PartPer and CurrPer for the corners found and returns the blend factor: 1 when
  // the corners share their place, so the later corner wins.
  virtual float CountStepPer(float per);
  // Blends the corners' Dist, Angle, Rotation, ScaleX, ScaleY, Alpha, hx and hy into
  // state; its picture index, colour and boxes stay.
  virtual int CountStepState(TAppVectorState& state, float per);
  // Makes this a copy of rootAnim whose keys use vector's own poses with the same
  // indexes (clamped to the poses it has: a bone with fewer poses than the root holds its
  // last one).
  virtual int RecountForSubVector(const TAppVectorAnim& rootAnim, const TAppVector& vector);

  // Indexes into States of the corners GetCorners found last.
  int firstCorner = 0, secondCorner = 0;
};
