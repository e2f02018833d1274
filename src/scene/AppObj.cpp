/*
 * Builds and runs the scene tree that screens are made of. Each frame, Update derives every node's
 * absolute position, scale, rotation and alpha from its parent before visiting its children, so
 * children always see their parent's values from the same frame. Draw then walks the tree in the
 * same child order. CreateFromBlock builds subtrees from block files: each new node joins its
 * parent before it loads, then loads its own fields, its type's data and its child blocks.
 * Ownership moves only through AddObject, RemoveObject and AdoptNode.
 */
#include "scene/AppObj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/BlockFile.h"
#include "data/MathUtil.h"
#include "data/TextUtil.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

// Any number other than 1, 2, 4 or 5, including 3 and 0, falls back to alpha blending.
void SetSceneBlend(int blend) {
  plat::Blend b = plat::Blend::Alpha;
  switch (blend) {
    case 1:
      b = plat::Blend::Mask;
      break;
    case 2:
      b = plat::Blend::Solid;
      break;
    case 4:
      b = plat::Blend::Light;
      break;
    case 5:
      b = plat::Blend::Shade;
      break;
    default:
      break;
  }
  plat::Gfx().SetBlend(b);
}

TAppObj::~TAppObj() {
  // A node with a parent is destroyed only by that parent, which lets go of it first: the
  // children here are cut loose before they go, so none reaches back into this node.
  for (auto& c : Objects) {
    c->Parent = nullptr;
    c.reset();
  }
  Objects.clear();
}

void TAppObj::FreeObjects() {
  std::vector<std::unique_ptr<TAppObj>> children;
  // Objects is emptied before any child is freed, so a child that looks back at this node finds no
  // siblings to walk.
  children.swap(Objects);
  for (auto& c : children) {
    c->Parent = nullptr;
    c->Free();
    c.reset();
  }
}

void TAppObj::FreeBasic() { Parent = nullptr; }

void TAppObj::Free() {
  FreeBasic();
  OnFree();
  FreeObjects();
}

std::string TAppObj::ToString2(const std::string& indent) {
  char buf[128];
  // %#.9g always keeps a decimal point, so a position of 5 prints as 5.00000000; each level of
  // children is indented by one more tab.
  std::snprintf(buf, sizeof buf, "%#.9g, %#.9g", static_cast<double>(Dim.x),
                static_cast<double>(Dim.y));
  std::string s = indent + "OBJECT '" + Name + "' - " + buf + "\n";
  for (auto& c : Objects) s += c->ToString2(indent + "\t");
  return s;
}

void TAppObj::DrawSettings() {
  auto& g = plat::Gfx();
  SetSceneBlend(Blend);
  g.SetAlpha(Alpha);
  g.SetScale(ScaleX, ScaleY);
  g.SetRotation(Rotation);
  g.SetColor(Red, Green, Blue);
}

void TAppObj::DrawObjects() {
  for (auto& c : Objects) c->Draw();
}

void TAppObj::Draw() {
  if (!isEnabled) return;
  DrawSettings();
  // The drawing state is set again after the children because each child's DrawSettings changed
  // the shared graphics state; OnDrawEnd then draws with this node's own settings.
  OnDraw();
  DrawObjects();
  DrawSettings();
  OnDrawEnd();
}

float TAppObj::CountRotatedX(float dx, float dy, float angle) {
  // Stores the distance and angle for CountRotatedY, so CountRotatedX must be called first for the
  // same offset.
  rotD_ = std::sqrt(dx * dx + dy * dy);
  rotA_ = RadToDeg(std::atan2(dy, dx));
  return CosD(rotA_ + angle) * rotD_;
}

float TAppObj::CountRotatedY(float angle) { return SinD(rotA_ + angle) * rotD_; }

void TAppObj::UpdateSettings() {
  float px = 0, py = 0, psx = 1, psy = 1, prot = 0, pa = 1;
  if (Parent) {
    px = Parent->x;
    py = Parent->y;
    psx = Parent->ScaleX;
    psy = Parent->ScaleY;
    prot = Parent->Rotation;
    pa = Parent->Alpha;
  }
  // Worked example: parent at (100, 50) with rotation 90 and scale 1, Dim (10, 0). Then rotD is 10
  // and rotA is 0, so x = 100 + cos 90 × 10 = 100 and y = 50 + sin 90 × 10 = 60. The offset turns
  // with the parent.
  x = px + CountRotatedX(Dim.x, Dim.y, prot) * psx;
  y = py + CountRotatedY(prot) * psy;
  ScaleX = psx * TFR.sx;
  ScaleY = psy * TFR.sy;
  Rotation = prot + TFR.Rotation;
  // Alpha multiplies down the tree: a parent at 0.5 with a child at 0.5 gives the child 0.25.
  // Colour is not inherited.
  Alpha = pa * Rgb.a;
  Red = Rgb.r;
  Green = Rgb.g;
  Blue = Rgb.b;
}

void TAppObj::UpdateObjects() {
  // A child's update may detach itself or a sibling: walk a copy.
  std::vector<TAppObj*> walk;
  walk.reserve(Objects.size());
  for (auto& c : Objects) walk.push_back(c.get());
  for (TAppObj* c : walk) {
    // Skips any node that an earlier sibling's update removed from Objects, because its pointer
    // may already point to freed memory.
    if (std::any_of(Objects.begin(), Objects.end(), [c](const auto& o) { return o.get() == c; }))
      c->Update();
  }
}

void TAppObj::Update() {
  if (!isEnabled) return;
  // The order matters: type-specific values first, then absolute placement, then the node's own
  // update, and the children last so they read this node's fresh values.
  OnCountSettings();
  UpdateObjectType();
  UpdateSettings();
  OnUpdate();
  UpdateObjects();
}

TAppObj* TAppObj::AddObject(std::unique_ptr<TAppObj> child, int atEnd) {
  if (!child) return nullptr;
  TAppObj* observer = child.get();
  if (atEnd) {
    Objects.push_back(std::move(child));
  } else {
    // With atEnd 0 the child goes to the front, so it is drawn first, under its siblings.
    Objects.insert(Objects.begin(), std::move(child));
  }
  // The parent is set only after the node is in Objects, so a SetParent override already finds it
  // among the children.
  observer->SetParent(this);
  return observer;
}

std::unique_ptr<TAppObj> TAppObj::RemoveObject(TAppObj* child) {
  auto it = std::find_if(Objects.begin(), Objects.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == Objects.end()) return nullptr;
  std::unique_ptr<TAppObj> owned = std::move(*it);
  Objects.erase(it);
  // The caller now owns the node; a later Update or Draw of this parent no longer reaches it.
  owned->Parent = nullptr;
  return owned;
}

std::unique_ptr<TAppObj> TAppObj::RemoveFromParent() {
  return Parent ? Parent->RemoveObject(this) : nullptr;
}

// Recomputes absolute placement for the whole subtree without any of the On hooks, for example
// after positions change between frames.
void TAppObj::Calculate() {
  UpdateSettings();
  for (auto& c : Objects) c->Calculate();
}

void TAppObj::ClearButtons() {
  ClearPress();
  for (auto& c : Objects) c->ClearButtons();
}

void TAppObj::Enable() {
  isEnabled = 1;
  OnEnable();
}

void TAppObj::Disable() {
  // A disabled node skips Draw and Update, so its whole subtree stops drawing and updating.
  isEnabled = 0;
  OnDisable();
}

void TAppObj::SetTFR(const TTFR& t) {
  SetS(t.sx, t.sy);
  SetRot(t.Rotation);
}

void TAppObj::SetXY(float nx, float ny) {
  Dim.x = nx;
  Dim.y = ny;
}

void TAppObj::SetRot(float angle) { TFR.Rotation = angle; }

void TAppObj::SetS(float sx, float sy) {
  TFR.sx = sx;
  TFR.sy = sy;
}

void TAppObj::SetA(float a) { Rgb.a = a; }

void TAppObj::SetRGB(int r, int g, int b) {
  Rgb.r = r;
  Rgb.g = g;
  Rgb.b = b;
}

void TAppObj::SetStateData(float nx, float ny, float sx, float sy, float rot, float, int r, int g,
                           int b, float a) {
  SetXY(nx, ny);
  SetRot(rot);
  SetS(sx, sy);
  SetA(a);
  SetRGB(r, g, b);
}

float TAppObj::GetA() const { return Rgb.a; }
float TAppObj::GetX() const { return Dim.x; }
float TAppObj::GetY() const { return Dim.y; }

TAppObj* TAppObj::FindObject(const std::string& name) {
  // Direct children are searched before any grandchild, so a near match wins over a deeper node
  // with the same name.
  for (auto& c : Objects) {
    if (c->Name == name) return c.get();
  }
  for (auto& c : Objects) {
    if (TAppObj* f = c->FindObject(name)) return f;
  }
  return nullptr;
}

TAppObj* TAppObj::FindObjectInd(int i) {
  if (i < 0 || i >= static_cast<int>(Objects.size())) return nullptr;
  return Objects[static_cast<size_t>(i)].get();
}

TAppObj* TAppObj::FindTextRoot() {
  if (!Parent) return nullptr;
  if (Parent->HoldsTexts()) return Parent;
  // Climbs one parent at a time; a node with no text-holding ancestor gets null.
  return Parent->FindTextRoot();
}

void TAppObj::LoadBasic(const TBlockFileRef& block) {
  Id = TruncToInt(BlockFloat(block, "Id"));
  Name = BlockString(block, "Name");
  SetXY(BlockFloat(block, "XY", 0), BlockFloat(block, "XY", 1));
  if (BlockExists(block, "Scale"))
    SetS(BlockFloat(block, "Scale", 0), BlockFloat(block, "Scale", 1));
  if (BlockExists(block, "Alpha")) SetA(BlockFloat(block, "Alpha"));
  if (BlockExists(block, "RGB")) {
    SetRGB(TruncToInt(BlockFloat(block, "Color", 0)), TruncToInt(BlockFloat(block, "Color", 1)),
           TruncToInt(BlockFloat(block, "Color", 2)));
  }
  if (BlockExists(block, "Rotation")) SetRot(BlockFloat(block, "Rotation"));
}

void TAppObj::LoadSubObjects(const TBlockFileRef& block) {
  for (const TBlockFileRef& child : AllBlocks(block)) CreateFromBlock(child, this);
}

void TAppObj::Load(const TBlockFileRef& block) {
  LoadBasic(block);
  LoadTypeData(block);
  LoadSubObjects(block);
}

TAppObj* CreateFromBlock(const TBlockFileRef& block, TAppObj* parent) {
  if (!block) return nullptr;
  // The block name is upper-cased, so "image" and "Image" both make a TUIImage.
  std::string kind = UpperCase(block->name);
  std::unique_ptr<TAppObj> made;
  if (kind == "OBJECT") {
    made = std::make_unique<TAppObj>();
  } else if (kind == "IMAGE") {
    made = std::make_unique<TUIImage>();
  } else if (kind == "LIGHTBUTTON") {
    made = std::make_unique<TUILightButton>();
  } else if (kind == "TEXT") {
    made = std::make_unique<TUIText>();
  } else if (kind == "TEXTBUTTON") {
    made = std::make_unique<TUITextButton>();
  } else {
    return nullptr;
  }
  // In the tree before it loads: a text's line number is read from its screen.
  TAppObj* o = AdoptNode(std::move(made), parent);
  o->Load(block);
  return o;
}

TAppObj* CreateAppObj(const std::string& name, float x, float y, TAppObj* parent) {
  // With a null parent, AdoptNode releases the node and it is kept for the rest of the run.
  auto made = std::make_unique<TAppObj>();
  made->Name = name;
  made->SetXY(x, y);
  return AdoptNode(std::move(made), parent);
}
