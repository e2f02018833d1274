#pragma once
// Something that flies along a Bezier path in a given time: board tiles when a level
// opens, is won or lost, chips during a reshuffle, coins to the gold counter and the
// effects of the power-ups and the monster. Live objects sit in one global list that the
// level screen updates and draws every frame and empties at every level start.

#include <functional>
#include <memory>
#include <vector>

class TFlyObject {
 public:
  TFlyObject();
  virtual ~TFlyObject();

  float x1 = 0, y1 = 0;
  float x2 = 0, y2 = 0;
  float mx1 = 0, my1 = 0;
  float mx2 = 0, my2 = 0;
  float x = 0, y = 0;
  float Per = 0;
  int FlyTime = 0;
  int WasEnd = 0;
  int isDouble = 0;
  int isSin = 1;
  int isReversedSin = 0;
  std::function<void()> AtEndFunc;
  int StartTime = 0;
  int DontDestroy = 0;

  // The value SetTrack takes for "no second control point".
  static constexpr float NoControlPoint = -9999999.0f;

  virtual int OnDrawFirst() { return 0; }
  virtual int OnDraw() { return 0; }
  virtual int OnUpdate() { return 0; }
  virtual int OnDestroy() { return 0; }
  virtual int OncheckDestroy();
  virtual int UpdatePer();
  virtual int UpdatePosition();
  virtual int UpdateObject() { return 0; }
  virtual int Update();
  virtual int Draw();
  virtual int Destroy();
  virtual int SetTrack(float x1, float y1, float x2, float y2, float mx1, float my1,
                       float mx2 = NoControlPoint, float my2 = NoControlPoint);
  virtual int SetPosition(float px, float py);
  virtual int SetLifeTime(int ms);
  virtual int SetFunc(std::function<void()> f);
  virtual int RunAtEndFunction();

  // Set once the object has left the list; the list frees it after the pass.
  bool removed = false;
  // Parked: flown to its end and kept there (tile flights of a win or a loss).
  bool isParked() const { return Per >= 1.0f && DontDestroy; }
};

// The global list. It owns its objects.
std::vector<std::unique_ptr<TFlyObject>>& FlyObjects();
TFlyObject* AddFlyObject(std::unique_ptr<TFlyObject> o);
// Runs every object's first drawing layer (under the board effects).
void DrawFlyObjectsFirst();
// Updates and draws every object; objects that finish leave the list.
void DrawFlyObjects();
int CountParkedFlyObjects();
// True when every object left in the list is parked (an empty list included).
bool OnlyParkedFlyObjects();
// Ends every flight as if it had arrived (coins still count), then empties the list.
void DestroyAllFlyObjects();
// Empties the list without running any arrival.
void ClearFlyObjects();

// Curves shared by the flights and captions (their eases are SinD and CosD of
// data/MathUtil.h).
float Bezier2(float a, float c, float b, float t);
float Bezier3(float a, float c1, float c2, float b, float t);
