#pragma once
// One bone of a vector animation object: a picture placed at a distance and angle from
// its parent bone, posed by named states and animated by blending them.

#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "scene/AppVectorAnim.h"
#include "scene/AppVectorRect.h"
#include "scene/AppVectorState.h"

class TAVOImage;
class TAppVectorObj;

// What a hostile file may make us allocate, and the one message a damaged file gets.
struct TAvoLoadContext {
  static constexpr int kMaxDepth = 64;       // bones from the root down
  static constexpr int kMaxVectors = 256;    // bones in one object
  static constexpr int kMaxStates = 64;      // poses of one bone
  static constexpr int kMaxImages = 1024;    // picture slots
  static constexpr int kMaxAnims = 64;       // animations of one object
  static constexpr int kMaxAnimSteps = 256;  // keys of all its animations together

  std::string file;  // named in the message
  int vectorsLeft = kMaxVectors;
  bool warned = false;
  // The first problem of the file goes to the log, naming it; later ones are dropped.
  void Warn(const std::string& what);
};

class TAppVector {
 public:
  TAppVector();
  virtual ~TAppVector();
  TAppVector(const TAppVector&) = delete;
  TAppVector& operator=(const TAppVector&) = delete;

  TAppVectorObj* Root = nullptr;                     // the object this bone belongs to
  TAppVector* Hook = nullptr;                        // the parent bone; null for the root
  std::vector<std::unique_ptr<TAppVector>> vectors;  // children, in file order
  std::vector<std::unique_ptr<TAppVectorAnim>> anims;
  std::vector<TAppVectorAnim*> animsTab;  // the same, by index
  TAppVectorAnim* CurrAnim = nullptr;     // the running animation, or null
  float CurrAnimPerf = 0;                 // the point on it, 0..1

  // The pose on screen, from the last Calculate.
  float DrawX = 0, DrawY = 0;
  float DrawRot = 0;  // the picture's rotation
  float DrawScaleX = 1, DrawScaleY = 1;
  float DrawAngle = 0;  // the direction children's angles add to
  float DrawAlpha = 1;

  int Layer = 0;  // drawing order, lower first
  TAppVectorRect rect;
  std::string name = "Vector";
  int over = 0;             // set by an editor's pointer; unused in the game
  int isImageDisabled = 0;  // when set, this bone's picture is not drawn
  int PrintMyData = 0;      // debug

  std::vector<TAppVectorState> States;  // the poses; at least one once loaded
  int CurrStateInd = 0;
  TAppVectorState CurrState;  // the pose in use: a copy of a state, or a blend
  TAppVectorState PopState;   // saved by PushCurrState
  int hasPopState = 0;

  // Reading the "VECTOR" block and everything under it; depth counts from the root.
  virtual int _LoadBaseData(const TBlockFileRef& block);
  virtual int _LoadStates(const TBlockFileRef& block, TAvoLoadContext& ctx);
  virtual int _LoadSubVectors(const TBlockFileRef& block, TAvoLoadContext& ctx, int depth);
  virtual int LoadVector(const TBlockFileRef& block, TAvoLoadContext& ctx, int depth);
  // Gives a bone without poses the default one, so that every index clamps somewhere.
  virtual int InitStates();
  virtual int Free();
  // Gives this bone and every child its own copy of the root's animations.
  virtual int ReCountAnimsData();
  // Appends this bone and then, depth first, its children.
  virtual int CountVectors(std::vector<TAppVector*>& out);

  // Pose calculation, for this bone; Calculate runs them and recurses into the children.
  virtual void CountCurrentState();
  virtual void CountMyRotation();
  virtual void CountMyScale();
  virtual void CountMyPosition();
  virtual void CountMyAlpha();
  virtual void CountMyRect();
  virtual void Calculate(int withRects);

  virtual int DrawMyGFX();
  virtual int DrawMyRect();
  // The bone as a line from its parent's drawing point, and its picture's outline.
  virtual int DrawDebug();

  // The size of the picture the current pose shows; 0 without one.
  virtual int GetWidth() const;
  virtual int GetHeight() const;
  virtual TAppVectorState* GetState(int i);
  // The animation of that name (any case), or null.
  virtual TAppVectorAnim* GetAnim(const std::string& animName);

  // Takes pose i on this bone and every child that has it; a bone without pose i keeps
  // its pose, and so does its subtree.
  virtual int SetCurrStateInd(int i);
  // Runs the animation of that name (any case) at point per, here and in every child;
  // an unknown name clears the animation.
  virtual int SetCurrAnim(const std::string& animName, float per);
  virtual int SetCurrAnimInd(int i, float per);
  // Stops the animation here and in every child and brings back the pushed poses.
  virtual int SetCurrAnimClear();
  // Saves the current pose of this bone and its children / brings it back (pose 0 when
  // nothing was saved).
  virtual int PushCurrState();
  virtual int PopCurrState();

  // The picture slot the current pose shows, or null.
  const TAVOImage* CurrentImage() const;
};
