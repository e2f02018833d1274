/*
 * Builds and draws the four battle scenes of the war story. Each subclass constructor loads its
 * picture layers from the story graphics folder under BaseDir, sets each layer's handle with a
 * file-local helper, then reads the lifetime and narration lines through LoadStoryTexts.
 * MakeWarScene picks the subclass by number. Each Draw first runs Update, which steps Per and
 * DonePer through StepSceneProgress and starts Chat once if there is one. The subclass OnDraw then
 * places the layers at positions and scales that change linearly with Per.
 */
#include "story/WarScene.h"

#include "app/AppSound.h"
#include "data/Approach.h"
#include "data/BlockFile.h"
#include "data/DataPaths.h"
#include "data/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "story/StoryScene.h"

// OnFree is virtual, but inside the base destructor it resolves to TWarScene's empty version,
// because the subclass part is already gone by then.
TWarScene::~TWarScene() { Free(); }

void TWarScene::Free() {
  // Chat is null when InitChat found no file or was never called, so it is checked before being
  // stopped.
  if (Chat) Chat->Stop();
  Chat.reset();
  OnFree();
}

void TWarScene::InitChat(const std::string& name) {
  // When the sound file is missing, Chat is left as it was and Update plays nothing new.
  std::string path = plat::ResolvePath(BaseDir + "sfx/Story/" + name + ".ogg");
  if (plat::GetFileKind(path) == plat::FileKind::File) Chat.reset(CreateAppSound(path, 0, 0));
}

void TWarScene::LoadStoryTexts(const std::string& path,
                               const std::function<std::string(int)>& lineText) {
  std::string file = plat::ResolvePath(path);
  if (plat::GetFileKind(file) != plat::FileKind::File) {
    std::string text = "No war story file \"" + path + "\" found!";
    LogLine("%s", text.c_str());
    plat::Win().MessageBox("Avalorn", text);
    return;
  }
  TBlockFileRef data = ReadBlockFile(file);
  // LifeTime is taken as written. A file without it gives whatever BlockInt returns for a missing
  // entry.
  LifeTime = BlockInt(data, "LifeTime");
  // Lines are appended, not replaced, in file order, so the front of Texts is the first Text
  // block. A second call adds its lines after those already there. Without lineText every line's
  // text is empty.
  for (const TBlockFileRef& b : BlockChildren(data, "Text")) {
    TWarStoryText t;
    t.Time = BlockInt(b, "Delay");
    t.txt = lineText ? lineText(BlockInt(b, "Line")) : "";
    Texts.push_back(t);
  }
}

void TWarScene::Update() {
  StepSceneProgress(LifeTime, &Per, &DonePer);
  // ByloShowed is set after the first Play, so the sound starts on the first updated frame only
  // and is not restarted on later frames.
  if (Chat && !ByloShowed) {
    Chat->Play(1.0f, -1.0f, 0.05f);
    ByloShowed = 1;
  }
}

void TWarScene::Draw() {
  // The scene advances only when it is drawn, one step per Draw, before the layers are placed.
  Update();
  OnDraw();
}

// A missing file gives a null layer. The handle helpers and DrawLayer both check for null, so that
// layer is simply not drawn.
plat::ImageRef TWarScene::Layer(const std::string& path) {
  std::string file = plat::ResolvePath(BaseDir + "gfx/story/" + path);
  if (plat::GetFileKind(file) != plat::FileKind::File) return nullptr;
  return plat::Gfx().LoadImage(file, plat::ImgFiltered | plat::ImgMipmapped);
}

void TWarScene::DrawLayer(const plat::ImageRef& img, float x, float y, float scale) const {
  if (!img) return;
  auto& g = plat::Gfx();
  // Colour, blend, rotation and alpha are set on every call because the graphics state is shared
  // with whatever was drawn before.
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetRotation(0);
  g.SetAlpha(Alpha);
  g.SetScale(scale, scale);
  g.DrawImage(*img, x, y);
  // The scale is put back to 1 so that later drawing is not left enlarged.
  g.SetScale(1, 1);
}

namespace {
// Handles in image pixels, halves rounded toward zero.
void TopCentre(const plat::ImageRef& i) {
  // Integer halving: for a width of 1025, the handle x is 512.
  if (i) plat::Gfx().SetImageHandle(*i, static_cast<float>(i->width / 2), 0);
}
void Centre(const plat::ImageRef& i) {
  if (i)
    plat::Gfx().SetImageHandle(*i, static_cast<float>(i->width / 2),
                               static_cast<float>(i->height / 2));
}
void BottomCentre(const plat::ImageRef& i) {
  // The handle sits on the last pixel row (height - 1), so the picture's bottom edge rests on the
  // given y.
  if (i)
    plat::Gfx().SetImageHandle(*i, static_cast<float>(i->width / 2),
                               static_cast<float>(i->height - 1));
}
void BottomRight(const plat::ImageRef& i) {
  // The handle is on the last pixel of both axes, so the given point is the picture's bottom-right
  // corner.
  if (i)
    plat::Gfx().SetImageHandle(*i, static_cast<float>(i->width - 1),
                               static_cast<float>(i->height - 1));
}
}  // namespace

TWarSceneMarathon::TWarSceneMarathon(const std::function<std::string(int)>& lineText) {
  Back = Layer("WarScene-Marathon/back.jpg");
  Front = Layer("WarScene-Marathon/Front.png");
  TopCentre(Back);
  Centre(Front);
  LoadStoryTexts(BaseDir + "data/WarStory-Marathon.txt", lineText);
}

void TWarSceneMarathon::OnDraw() {
  // Back hangs from its top centre and drifts right while Front drifts left by the same amount and
  // grows. At Per 0.5, Back is at x 528, Front is at x 496 with a scale of 1.15.
  DrawLayer(Back, 512 + 32 * Per, 0, 1.1f);
  DrawLayer(Front, 512 - 32 * Per, 384, 1.1f + 0.1f * Per);
}

TWarScenePlaetea::TWarScenePlaetea(const std::function<std::string(int)>& lineText) {
  Back = Layer("WarScene-Plaetea/back.jpg");
  MIddle = Layer("WarScene-Plaetea/Field.png");
  Front = Layer("WarScene-Plaetea/FirstPlan.png");
  Centre(Back);
  BottomCentre(MIddle);
  BottomRight(Front);
  LoadStoryTexts(BaseDir + "data/WarStory-Plaetea.txt", lineText);
}

void TWarScenePlaetea::OnDraw() {
  DrawLayer(Back, 512, 384, 1);
  // Middle stands on y 768 and drifts left while growing. Front's bottom-right corner stays fixed
  // at (1195, 768), so growing to 1.2 spreads it up and to the left.
  DrawLayer(MIddle, 512 - 32 * Per, 768, 1 + 0.1f * Per);
  DrawLayer(Front, 1195, 768, 1 + 0.2f * Per);
}

TWarSceneSalamis::TWarSceneSalamis(const std::function<std::string(int)>& lineText) {
  Back = Layer("WarScene-Salamis/back.jpg");
  Front = Layer("WarScene-Salamis/Front.png");
  Centre(Back);
  Centre(Front);
  LoadStoryTexts(BaseDir + "data/WarStory-Salamis.txt", lineText);
}

void TWarSceneSalamis::OnDraw() {
  // Both layers are centred at (512, 384). Back zooms to 1.15 while Front zooms to 1.2 and slides
  // up to 48 units right.
  DrawLayer(Back, 512, 384, 1 + 0.15f * Per);
  DrawLayer(Front, 512 + 48 * Per, 384, 1 + 0.2f * Per);
}

TWarSceneThermopile::TWarSceneThermopile(const std::function<std::string(int)>& lineText) {
  Back = Layer("WarScene-Thermopile/back.jpg");
  MIddle = Layer("WarScene-Thermopile/Second.png");
  Front = Layer("WarScene-Thermopile/Front.png");
  TopCentre(Back);
  Centre(MIddle);
  BottomCentre(Front);
  LoadStoryTexts(BaseDir + "data/WarStory-Thermopile.txt", lineText);
}

void TWarSceneThermopile::OnDraw() {
  // All three share x 512. Nearer layers zoom more: at Per 1, Back is at 1, Middle at 1.1 and
  // Front at 1.25.
  DrawLayer(Back, 512, 0, 1);
  DrawLayer(MIddle, 512, 384, 1 + 0.1f * Per);
  DrawLayer(Front, 512, 768, 1 + 0.25f * Per);
}

// Any number outside 1..4 gives null. PrepareWarScene and Tell check for that case.
std::unique_ptr<TWarScene> MakeWarScene(int n, const std::function<std::string(int)>& lineText) {
  switch (n) {
    case 1:
      return std::make_unique<TWarSceneMarathon>(lineText);
    case 2:
      return std::make_unique<TWarScenePlaetea>(lineText);
    case 3:
      return std::make_unique<TWarSceneSalamis>(lineText);
    case 4:
      return std::make_unique<TWarSceneThermopile>(lineText);
    default:
      return nullptr;
  }
}
