/*
 * Story scenes: each scene adds its layers from a table, reads its lifetime in ms from its block
 * of the story data, and resolves its voice-over file. Each update steps Perf, which drives the
 * layers' pan and zoom, and DonePerf, which marks the scene done. The voice starts once, when the
 * scene is first fully shown. The story calls LoadLayers as a scene starts and FreeLayers as it
 * ends, so pictures are held for one scene at a time. The factories map a scene number to its
 * class.
 */
#include "story/StoryScene.h"

#include <algorithm>

#include "app/AppSound.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "story/StoryObj.h"

TStoryScene::TStoryScene() = default;

// A voice that FreeLayers left playing is stopped here, when the scene itself is destroyed.
TStoryScene::~TStoryScene() {
  if (Chat) Chat->Stop();
}

// The voice and byloShowed are reset, so the scene can speak again. A missing file empties
// chatPath_ and leaves the scene silent.
void TStoryScene::InitChat(const std::string& name) {
  if (Chat) Chat->Stop();
  Chat.reset();
  byloShowed = 0;
  chatPath_ = plat::ResolvePath(BaseDir + "sfx/Story/" + name + ".ogg");
  if (plat::GetFileKind(chatPath_) != plat::FileKind::File) chatPath_.clear();
}

void TStoryScene::OnFree() {
  if (Chat) Chat->Stop();
  Chat.reset();
}

void TStoryScene::LoadLayers() {
  for (auto& o : Objects) {
    if (auto* layer = dynamic_cast<TStoryObj*>(o.get())) layer->LoadPicture();
  }
  // A voice still held from before is kept and not made again.
  if (!Chat && !chatPath_.empty()) Chat.reset(CreateAppSound(chatPath_, 0, 0));
}

void TStoryScene::FreeLayers() {
  // Only the pictures are dropped; the layers stay, so LoadLayers can bring the scene back.
  for (auto& o : Objects) {
    if (auto* layer = dynamic_cast<TStoryObj*>(o.get())) layer->FreePicture();
  }
  // A voice still speaking is not cut off.
  if (Chat && !(Chat->chn && plat::Snd().Playing(Chat->chn))) Chat.reset();
}

void TStoryScene::ReadTime(const TBlockFileRef& data, const std::string& block) {
  // A missing data file or block leaves LifeTime at 0.
  TBlockFileRef b = data ? data->GetBlockNO_NEW(block) : nullptr;
  LifeTime = b ? BlockInt(b, "Time") : 0;
}

void TStoryScene::OnUpdate() {
  StepSceneProgress(LifeTime, &Perf, &DonePerf);
  // byloShowed lets the voice start only once, on the first update with the scene fully shown
  // (Alpha at 1).
  if (Chat && Showed() && !byloShowed) {
    Chat->Play(1.0f, -1.0f, 0.05f);
    byloShowed = 1;
  }
}

// For lifeTime 5000, per is stepped with StepForTime(5000, 60) and done with StepForTime(4000,
// 60). Done gets the shorter time, so the scene's fade-out can begin while its layers are still
// moving.
void StepSceneProgress(int lifeTime, float* per, float* done) {
  *per = std::min(1.0f, ApproachValue(*per, 1, StepForTime(static_cast<float>(lifeTime), 60), -1));
  // At 1000 ms or less, lifeTime - 1000 would be zero or negative, so done simply follows per.
  if (lifeTime > 1000) {
    *done = ApproachValue(*done, 1, StepForTime(static_cast<float>(lifeTime - 1000), 60), -1);
    *done = std::min(1.0f, *done);
  } else {
    *done = *per;
  }
}

// Only the picture paths are set here; the pictures themselves load in LoadLayers when the scene
// starts.
void TStoryScene::Build(const TBlockFileRef& data, const std::string& block,
                        const std::string& chat, std::initializer_list<TStoryLayerRow> rows) {
  Name = block;
  for (const TStoryLayerRow& r : rows)
    AddStoryLayer(this, r.path, r.hx, r.hy, r.x1, r.y1, r.x2, r.y2, r.s1, r.s2);
  ReadTime(data, block);
  InitChat(chat);
}

// The layers of each scene, bottom first: picture, handle, position from -> to, scale
// from -> to.
IntroScene1::IntroScene1(const TBlockFileRef& data) {
  Build(data, "Intro1", "Intro-1",
        {{"Scene-01/Layer-0.jpg", 683, 384, 512, 384, 512, 384, 1, 1.05f}});
}

IntroScene2::IntroScene2(const TBlockFileRef& data) {
  Build(data, "Intro2", "Intro-2",
        {{"Scene-02/Layer-0.jpg", 171, 0, 0, 0, -24, -48, 1, 1.1f},
         {"Scene-02/Layer-1.png", 171, 0, 700, 0, 748, -32, 1, 1.05f}});
}

// The scales run down here: both layers start zoomed in (1.1 and 1.15) and settle at 1 as Perf
// reaches 1, while Layer-1 slides left from 1032 to 950.
IntroScene3::IntroScene3(const TBlockFileRef& data) {
  Build(data, "Intro3", "Intro-3",
        {{"Scene-03/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
         {"Scene-03/Layer-1.png", 247, 768, 1032, 768, 950, 768, 1.15f, 1}});
}

IntroScene4::IntroScene4(const TBlockFileRef& data) {
  Build(data, "Intro4", "Intro-4",
        {{"Scene-04/Back.jpg", 683, 384, 512, 384, 512, 384, 1.05f, 1},
         {"Scene-04/Layer-1.png", 148, 176, 600, 500, 600, 508, 1, 1.1f},
         {"Scene-04/Layer-2.png", 641, 370, 512, 400, 476, 400, 1, 1.2f}});
}

IntroScene5::IntroScene5(const TBlockFileRef& data) {
  Build(data, "Intro5", "Intro-5",
        {{"Scene-05/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.05f},
         {"Scene-05/Layer-1.png", 171, 0, 0, 68, -32, 32, 1, 1.15f}});
}

IntroScene6::IntroScene6(const TBlockFileRef& data) {
  Build(data, "Intro6", "Intro-6",
        {{"Scene-06/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
         {"Scene-06/Layer-1.png", 528, 368, 512, 384, 512, 400, 1.2f, 1}});
}

IntroScene7::IntroScene7(const TBlockFileRef& data) {
  Build(data, "Intro7", "Intro-7",
        {{"Scene-07/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
         {"Scene-07/Layer-1.png", 738, 338, 1195, 384, 1195, 384, 1.15f, 1},
         {"Scene-07/Layer-2.png", 801, 499, 1195, 768, 1195, 768, 1.2f, 1}});
}

IntroScene8::IntroScene8(const TBlockFileRef& data) {
  Build(data, "Intro8", "Intro-8",
        {{"Scene-08/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.1f},
         {"Scene-08/Layer-1.png", 683, 384, 512, 384, 512, 416, 1, 1.25f}});
}

IntroScene9::IntroScene9(const TBlockFileRef& data) {
  Build(data, "Intro9", "Intro-9",
        {{"Scene-09/Back.jpg", 683, 384, 512, 384, 512, 384, 1.05f, 1},
         {"Scene-09/Layer-1.png", 867, 514, 630, 768, 700, 768, 1.15f, 1}});
}

IntroScene10::IntroScene10(const TBlockFileRef& data) {
  Build(data, "Intro10", "Intro-10",
        {{"Scene-10/Back.jpg", 683, 384, 512, 384, 512, 384, 1.05f, 1},
         {"Scene-10/Layer-1.png", 0, 765, 0, 768, 128, 768, 1.05f, 1}});
}

OutroScene1::OutroScene1(const TBlockFileRef& data) {
  Build(data, "Outro1", "Outro-1",
        {{"Scene-11/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.05f},
         {"Scene-11/Layer-1.png", 178, 384, 612, 384, 748, 384, 1, 1.1f}});
}

OutroScene2::OutroScene2(const TBlockFileRef& data) {
  Build(data, "Outro2", "Outro-2",
        {{"Scene-12/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
         {"Scene-12/Layer-1.png", 217, 198, 900, 300, 916, 300, 1.15f, 1},
         {"Scene-12/Layer-2.png", 683, 0, 512, 0, 512, 0, 1.25f, 1}});
}

OutroScene3::OutroScene3(const TBlockFileRef& data) {
  Build(data, "Outro3", "Outro-3",
        {{"Scene-13/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.1f},
         {"Scene-13/Layer-1.png", 683, 384, 512, 384, 496, 384, 1, 1.2f}});
}

OutroScene4::OutroScene4(const TBlockFileRef& data) {
  Build(data, "Outro4", "Outro-4",
        {{"Scene-14/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
         {"Scene-14/Layer-1.png", 683, 384, 564, 384, 512, 384, 1.15f, 1},
         {"Scene-14/Layer-2.png", 683, 403, 512, 768, 512, 768, 1.2f, 1}});
}

OutroScene5::OutroScene5(const TBlockFileRef& data) {
  Build(data, "Outro5", "Outro-5",
        {{"Scene-15/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.025f},
         {"Scene-15/Layer-1.png", 683, 384, 512, 384, 512, 384, 1, 1.2f}});
}

// Any n outside 1..10 gives null, which AddScene drops.
std::unique_ptr<TStoryScene> MakeIntroScene(int n, const TBlockFileRef& data) {
  switch (n) {
    case 1:
      return std::make_unique<IntroScene1>(data);
    case 2:
      return std::make_unique<IntroScene2>(data);
    case 3:
      return std::make_unique<IntroScene3>(data);
    case 4:
      return std::make_unique<IntroScene4>(data);
    case 5:
      return std::make_unique<IntroScene5>(data);
    case 6:
      return std::make_unique<IntroScene6>(data);
    case 7:
      return std::make_unique<IntroScene7>(data);
    case 8:
      return std::make_unique<IntroScene8>(data);
    case 9:
      return std::make_unique<IntroScene9>(data);
    case 10:
      return std::make_unique<IntroScene10>(data);
    default:
      return nullptr;
  }
}

// Any n outside 1..5 gives null, which AddScene drops.
std::unique_ptr<TStoryScene> MakeOutroScene(int n, const TBlockFileRef& data) {
  switch (n) {
    case 1:
      return std::make_unique<OutroScene1>(data);
    case 2:
      return std::make_unique<OutroScene2>(data);
    case 3:
      return std::make_unique<OutroScene3>(data);
    case 4:
      return std::make_unique<OutroScene4>(data);
    case 5:
      return std::make_unique<OutroScene5>(data);
    default:
      return nullptr;
  }
}
