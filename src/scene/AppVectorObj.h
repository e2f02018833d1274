#pragma once
// A vector animation object: a small skeleton of picture-bearing bones, loaded once from
// a folder holding "gfxs.avo", "vectors.avo", "Anims.avo" and "images/" (or from the
// same packed in a zip file), then drawn any number of times at any place, in a fixed
// pose or at a point of a named animation. Story characters and boss monsters are drawn
// with it.

#include <memory>
#include <string>
#include <vector>

#include "scene/AVOImage.h"
#include "scene/AppVector.h"

class TAvoSource;

class TAppVectorObj : public TAppVector {
 public:
  TAppVectorObj();
  ~TAppVectorObj() override;

  // Loads an object. path names its folder, its "vectors.avo" file, or a ".zip" /
  // ".avobj" file holding the folder's files (at its top or in one folder inside);
  // paths resolve ignoring case. Any other path, a missing or unreadable object, or one
  // without a root bone gives null. Damaged files give one message each naming them,
  // and what could be read of them is kept.
  static std::unique_ptr<TAppVectorObj> Load(const std::string& path);

  float HandleX = 0, HandleY = 0, HandleRot = 0, HandleOdl = 0;  // editor's handle
  std::vector<TAppVector*> AllVectors;  // every bone, the root included, in drawing order
  std::vector<TAVOImage> gfx;           // picture slots; a slot without image is empty
  std::string Source;                   // the path loaded from, for messages

  // The drawing layer's rotation, scale and alpha the root's pose is counted from.
  float CalcRotation = 0, CalcScaleX = 1, CalcScaleY = 1, CalcAlpha = 1;

  virtual int LoadGFX(TAvoSource& source);
  virtual int LoadAnims(TAvoSource& source);
  // Rebuilds AllVectors: the root, then depth first, sorted by Layer (stable).
  virtual int CountPoints();
  // The object's box over every picture's corners (a bone without picture counts its
  // drawing point), relative to the root's drawing point: current 0 gives the neutral
  // box (scale 1, rotation 0) into the root's pose and its state, 1 the box in the
  // drawing layer's current scale and rotation into TempWidth, TempHeight, tempBox.
  virtual int CountCorners(int current);
  // Both boxes for every root pose; pose 0 is selected afterwards.
  virtual int CountAllBoxes();
  // Counts the pose from the drawing layer's current state without rectangles.
  virtual int OnlyCount();
  virtual int CalculateObj(int withRects);

  // The three drawing calls. Each keeps the drawing layer's rotation, scale, alpha and
  // colour as it found them.
  virtual int Draw(float x, float y);
  virtual int DrawState(int s, float x, float y);
  virtual int DrawAnim(const std::string& animName, float per, float x, float y);
  // As Draw and DrawAnim, with bones, picture outlines and the bounding frame on top.
  virtual int DrawWithDebug(float x, float y);
  virtual int DrawAnimDebug(const std::string& animName, float per, float x, float y);
  virtual int DrawDebugFrame();

  // Takes the root pose of that name (any case) in the whole tree; 0 when found.
  virtual int SetCurrStateName(const std::string& stateName);
  virtual int SortVectorsDraw();
  // The bone of that name (any case), or null.
  virtual TAppVector* GetVector(const std::string& vectorName);

 private:
  bool LoadFrom(TAvoSource& source);
  void TakeDrawingState();
  void DrawAll(bool debug);
  int DrawAnimWith(const std::string& animName, float per, float x, float y, bool debug);
};
