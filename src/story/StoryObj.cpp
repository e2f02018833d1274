/*
 * Story layers: each layer keeps its picture's resolved path and loads the picture on demand. On
 * each settings pass, a layer reads its parent scene's progress and takes its place from a
 * two-point track and its zoom from a two-step transform. It then draws the picture at the derived
 * position.
 */
#include "story/StoryObj.h"

#include "data/DataPaths.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "story/StoryScene.h"

void TStoryObj::OnFree() { obj.reset(); }

void TStoryObj::LoadPicture() {
  // A layer that is already loaded, or has no picture, is left as it is; a layer without a picture
  // draws nothing.
  if (obj || file.empty()) return;
  obj = plat::Gfx().LoadImage(file, plat::ImgFiltered | plat::ImgMipmapped);
  if (obj) plat::Gfx().SetImageHandle(*obj, hx, hy);
}

void TStoryObj::OnCountSettings() {
  // Outside a story scene, CurrPer keeps its last value.
  if (auto* scene = dynamic_cast<TStoryScene*>(Parent)) CurrPer = scene->GetPer();
  Track.PutDim(Dim, CurrPer);
  Transform.PutTfr(TFR, CurrPer);
}

void TStoryObj::OnDraw() {
  if (obj) plat::Gfx().DrawImage(*obj, x, y);
}

TStoryObj* AddStoryLayer(TAppObj* parent, const std::string& path, float hx, float hy, float x1,
                         float y1, float x2, float y2, float s1, float s2) {
  auto layer = std::make_unique<TStoryObj>();
  std::string file = plat::ResolvePath(BaseDir + "gfx/story/" + path);
  if (plat::GetFileKind(file) == plat::FileKind::File) layer->file = file;
  layer->hx = hx;
  layer->hy = hy;
  TDim a, b;
  a.x = x1, a.y = y1, a.position = 0;
  b.x = x2, b.y = y2, b.position = 1;
  layer->Track = TrackFromDims({a, b});
  TTFR t1, t2;
  t1.SetData(s1, s1, 0, 0);
  t2.SetData(s2, s2, 0, 1);
  layer->Transform.AddTFR(t1);
  layer->Transform.AddTFR(t2);
  layer->Dim = a;
  layer->TFR = t1;
  // After AddObject succeeds, the new layer is read back as the last of parent's Objects.
  return parent->AddObject(std::move(layer), 1)
             ? static_cast<TStoryObj*>(parent->Objects.back().get())
             : nullptr;
}
