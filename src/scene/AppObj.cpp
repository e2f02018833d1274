#include "scene/AppObj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Screen.h"
#include "data/BlockFile.h"
#include "data/TextUtil.h"
#include "platform/Platform.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "scene/UITextButton.h"

namespace {
constexpr float kPi = 3.14159265358979323846f;

}  // namespace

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
  for (TAppObj* c : Objects) {
    c->Parent = nullptr;
    delete c;
  }
  Objects.clear();
  if (Parent) {
    auto& l = Parent->Objects;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    Parent = nullptr;
  }
}

void TAppObj::FreeObjects() {
  std::vector<TAppObj*> children;
  children.swap(Objects);
  for (TAppObj* c : children) {
    c->Parent = nullptr;
    c->Free();
    delete c;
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
  std::snprintf(buf, sizeof buf, "%#.9g, %#.9g", static_cast<double>(Dim.x),
                static_cast<double>(Dim.y));
  std::string s = indent + "OBJECT '" + Name + "' - " + buf + "\n";
  for (TAppObj* c : Objects) s += c->ToString2(indent + "\t");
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
  for (TAppObj* c : Objects) c->Draw();
}

void TAppObj::Draw() {
  if (!isEnabled) return;
  DrawSettings();
  OnDraw();
  DrawObjects();
  DrawSettings();
  OnDrawEnd();
}

float TAppObj::CountRotatedX(float dx, float dy, float angle) {
  rotD_ = std::sqrt(dx * dx + dy * dy);
  rotA_ = std::atan2(dy, dx) * 180.0f / kPi;
  return std::cos((rotA_ + angle) * kPi / 180.0f) * rotD_;
}

float TAppObj::CountRotatedY(float angle) {
  return std::sin((rotA_ + angle) * kPi / 180.0f) * rotD_;
}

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
  x = px + CountRotatedX(Dim.x, Dim.y, prot) * psx;
  y = py + CountRotatedY(prot) * psy;
  ScaleX = psx * TFR.sx;
  ScaleY = psy * TFR.sy;
  Rotation = prot + TFR.Rotation;
  Alpha = pa * Rgb.a;
  Red = Rgb.r;
  Green = Rgb.g;
  Blue = Rgb.b;
}

void TAppObj::UpdateObjects() {
  // A child's update may detach itself or a sibling: walk a copy.
  std::vector<TAppObj*> walk = Objects;
  for (TAppObj* c : walk) {
    if (std::find(Objects.begin(), Objects.end(), c) != Objects.end()) c->Update();
  }
}

void TAppObj::Update() {
  if (!isEnabled) return;
  OnCountSettings();
  UpdateObjectType();
  UpdateSettings();
  OnUpdate();
  UpdateObjects();
}

void TAppObj::AddObject(TAppObj* child, int atEnd) {
  if (!child) return;
  if (child->Parent && child->Parent != this) child->Parent->RemoveObject(child);
  auto it = std::find(Objects.begin(), Objects.end(), child);
  if (it != Objects.end()) Objects.erase(it);
  if (atEnd) {
    Objects.push_back(child);
  } else {
    Objects.insert(Objects.begin(), child);
  }
  child->SetParent(this);
}

void TAppObj::RemoveObject(TAppObj* child) {
  auto it = std::find(Objects.begin(), Objects.end(), child);
  if (it == Objects.end()) return;
  Objects.erase(it);
  child->Parent = nullptr;
}

void TAppObj::RemoveFromParent() {
  if (Parent) Parent->RemoveObject(this);
}

void TAppObj::Calculate() {
  UpdateSettings();
  for (TAppObj* c : Objects) c->Calculate();
}

void TAppObj::ClearButtons() {
  ClearPress();
  for (TAppObj* c : Objects) c->ClearButtons();
}

void TAppObj::Enable() {
  isEnabled = 1;
  OnEnable();
}

void TAppObj::Disable() {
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
  for (TAppObj* c : Objects) {
    if (c->Name == name) return c;
  }
  for (TAppObj* c : Objects) {
    if (TAppObj* f = c->FindObject(name)) return f;
  }
  return nullptr;
}

TAppObj* TAppObj::FindObjectInd(int i) {
  if (i < 0 || i >= static_cast<int>(Objects.size())) return nullptr;
  return Objects[static_cast<size_t>(i)];
}

TScreen* TAppObj::FindRootScreen() {
  if (!Parent) return nullptr;
  if (TScreen* s = Parent->AsScreen()) return s;
  return Parent->FindRootScreen();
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
  std::string kind = UpperCase(block->name);
  TAppObj* o = nullptr;
  if (kind == "OBJECT") {
    o = new TAppObj();
  } else if (kind == "IMAGE") {
    o = new TUIImage();
  } else if (kind == "LIGHTBUTTON") {
    o = new TUILightButton();
  } else if (kind == "TEXT") {
    o = new TUIText();
  } else if (kind == "TEXTBUTTON") {
    o = new TUITextButton();
  } else {
    return nullptr;
  }
  if (parent) parent->AddObject(o, 1);
  o->Load(block);
  return o;
}

TAppObj* CreateAppObj(const std::string& name, float x, float y, TAppObj* parent) {
  auto* o = new TAppObj();
  o->Name = name;
  o->SetXY(x, y);
  if (parent) parent->AddObject(o, 1);
  return o;
}
