#pragma once
// A node of the scene tree every screen is built from. Each node keeps its placement
// relative to its parent and derives its absolute placement once a frame; drawing and
// updating walk the tree in child order. A parent owns its children: a node is made as a
// std::unique_ptr, handed to its parent, and known elsewhere only by observer pointers.

#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "data/Dim.h"
#include "data/RGB.h"
#include "data/TFR.h"

class TAppObj {
 public:
  TAppObj() {
    Rgb.r = Rgb.g = Rgb.b = 255;
    Rgb.a = 1.0f;
  }
  TAppObj(const TAppObj&) = delete;
  TAppObj& operator=(const TAppObj&) = delete;
  virtual ~TAppObj();

  int Id = 0;
  std::string Name;
  std::vector<std::unique_ptr<TAppObj>> Objects;
  TAppObj* Parent = nullptr;  // the owner; null for a root
  TDim Dim;
  TTFR TFR;
  TRGB Rgb;
  int Blend = 3;  // 1 mask, 2 solid, 3 alpha, 4 light, 5 shade
  int isEnabled = 1;
  float x = 0, y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1, Alpha = 1;
  int Red = 255, Green = 255, Blue = 255;

  // Releasing: each child is freed and then destroyed.
  virtual void FreeObjects();
  virtual void FreeBasic();
  virtual void Free();
  virtual std::string ToString2(const std::string& indent);

  virtual void DrawSettings();
  virtual void DrawObjects();
  virtual void OnDrawEnd() {}
  virtual void Draw();
  virtual void UpdateSettings();
  virtual void UpdateObjectType() {}
  virtual void UpdateObjects();
  virtual void Update();
  virtual void OnCountSettings() {}
  virtual void OnFree() {}
  virtual void OnDraw() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}
  virtual void OnEnable() {}
  virtual float CountRotatedX(float dx, float dy, float angle);
  virtual float CountRotatedY(float angle);

  // Takes child over, last among its siblings (drawn over them) or, with atEnd 0, first
  // (drawn under them), and returns it for the caller to keep as an observer.
  virtual TAppObj* AddObject(std::unique_ptr<TAppObj> child, int atEnd = 1);
  template <class T>
  T* AddObject(std::unique_ptr<T> child, int atEnd = 1) {
    T* observer = child.get();
    AddObject(std::unique_ptr<TAppObj>(std::move(child)), atEnd);
    return observer;
  }
  // Takes child out of the tree and hands it back to the caller (null when it is not
  // one of this node's children).
  [[nodiscard]] virtual std::unique_ptr<TAppObj> RemoveObject(TAppObj* child);
  [[nodiscard]] virtual std::unique_ptr<TAppObj> RemoveFromParent();
  virtual void Calculate();
  virtual void ClearButtons();
  virtual void Enable();
  virtual void Disable();
  virtual void SetParent(TAppObj* p) { Parent = p; }
  virtual void SetDim(const TDim& d) { SetXY(d.x, d.y); }
  virtual void SetTFR(const TTFR& t);
  virtual void SetXY(float nx, float ny);
  virtual void SetRot(float angle);
  virtual void SetS(float sx, float sy);
  virtual void SetA(float a);
  virtual void SetRGB(int r, int g, int b);
  virtual void SetStateData(float nx, float ny, float sx, float sy, float rot, float ignored, int r,
                            int g, int b, float a);
  virtual void SetStateDataObjects() {}
  virtual float GetA() const;
  virtual float GetX() const;
  virtual float GetY() const;
  virtual TAppObj* FindObject(const std::string& name);
  virtual TAppObj* FindObjectInd(int i);
  // The nearest ancestor that holds the numbered text lines of the nodes under it (the
  // screen the node is on), or null.
  virtual TAppObj* FindTextRoot();
  virtual void LoadBasic(const TBlockFileRef& block);
  virtual void LoadSubObjects(const TBlockFileRef& block);
  virtual void LoadTypeData(const TBlockFileRef& /*block*/) {}
  virtual void Load(const TBlockFileRef& block);

  // Screens hold the text lines their objects' "Line" numbers refer to; the tree finds
  // them through these, without knowing what a screen is.
  virtual bool HoldsTexts() const { return false; }
  virtual std::string GetTxt(int /*n*/) { return ""; }
  // Widgets reset their press state here (ClearButtons walks the tree).
  virtual void ClearPress() {}

 private:
  // Kept between CountRotatedX and CountRotatedY.
  float rotD_ = 0, rotA_ = 0;
};

// Hands a node just made to parent and returns it as an observer; every Create function
// comes through here. Every node has a parent in the game: one made without a parent is
// owned by nothing and is deliberately kept for the rest of the run, so that the pointer
// returned never dangles.
template <class T>
T* AdoptNode(std::unique_ptr<T> node, TAppObj* parent) {
  if (!parent) return node.release();
  return parent->AddObject(std::move(node), 1);
}

// Makes the object its block's name selects ("OBJECT", "IMAGE", "LIGHTBUTTON", "TEXT",
// "TEXTBUTTON"), appends it to parent and loads it; any other name makes nothing.
TAppObj* CreateFromBlock(const TBlockFileRef& block, TAppObj* parent);
TAppObj* CreateAppObj(const std::string& name, float x, float y, TAppObj* parent);

// The drawing layer's blend mode for a scene blend number.
void SetSceneBlend(int blend);
