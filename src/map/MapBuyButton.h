#pragma once
// One of the four buy slots along the bottom of the map screen: the icon of a building
// on offer, which rises into place, lights up under the pointer, slides away while a
// purchase fades in and goes down once its building is bought.

class TMapObject;

class TMapBuyButton {
 public:
  TMapObject* MapObject = nullptr;  // the building on offer; none while the slot is empty
  int Index = 0;
  int BaseY = 810;  // hidden, below the screen: ShowY + 160
  int ShowY = 650;
  float x = 0, y = 0;     // the icon's top-left corner
  float pf = 0, dpf = 0;  // how far the slot has risen, and where it is going (0..1)
  int WaitTime = 0;       // game time before which the slot stands still
  int isOver = 0;
  float OverA = 0, dOverA = 0;      // the light under the pointer
  float MovePer = 0, dMovePer = 0;  // slid away while the interface is hidden (1)

  virtual ~TMapBuyButton() = default;
  // How far the slot is pushed down while the interface is hidden.
  virtual float CountSpecialMove() const;
  virtual void Draw();
  // windowShown: the buy window is not fully faded out, so the slot neither rises nor
  // falls.
  virtual void UpdatePer(bool windowShown);
  virtual void UpdateMove();
  virtual void UpdateOver();
  virtual void UpdateOverAlpha();
  virtual void UpdateMoveInOutSpecial();
  // One frame; frozen: a pop-up is shown over the map.
  virtual void Update(bool frozen, bool windowShown);
  virtual void Prepare();
  virtual void SetXY(float nx, float ny);
  virtual void Show(int delay, TMapObject* object);
  virtual void Hide() { dpf = 0; }
  virtual void HideNow();
  virtual void MoveIn() { dMovePer = 0; }
  virtual void MoveOut() { dMovePer = 1; }
  // Up, still and clickable.
  bool isUp() const { return pf == 1 && dpf == 1; }
  bool isDown() const { return pf == 0 && dpf == 0; }
};
