/*
 * Runs a story cutscene as a screen. OnPrepare builds the widgets and the scenes (MakeStory) and
 * takes the first scene. Each update advances the current scene and fades its narration in. When
 * the scene is done, the screen fades to black and GetNextScene swaps in the next scene, whose
 * pictures and voice are loaded only then. Skipping fades everything to black and ends the story.
 * Drawing puts the scene first, then the scratches, the flickering light and the dark corners,
 * with the black fade on top.
 */
#include "story/Story.h"

#include <algorithm>

#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "data/Approach.h"
#include "data/GameClock.h"
#include "data/Log.h"
#include "data/MathUtil.h"
#include "data/SoundIds.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "story/MovieLine.h"
#include "story/StoryScene.h"

namespace {

// Null when the file is missing, and the draw methods then skip that mask.
plat::ImageRef LoadCentred(const std::string& rel) {
  std::string path = plat::ResolvePath(BaseDir + rel);
  if (plat::GetFileKind(path) != plat::FileKind::File) return nullptr;
  plat::ImageRef img = plat::Gfx().LoadImage(path, plat::ImgFiltered);
  if (img) plat::Gfx().MidHandleImage(*img);
  return img;
}

}  // namespace

TStory::TStory() = default;
TStory::~TStory() = default;

void CreateStoryWidgets(TAppObj* parent, int textY, TUIImage** bar, TUILightButton** skip,
                        TUIText** text) {
  *bar = CreateUIImage(BaseDir + "gfx/story/bar.png", -171, 648, parent);
  if (*bar) {
    (*bar)->TFR.sx = 1366;
    (*bar)->Rgb.a = 0.7f;
  }
  *skip =
      CreateUILightButton(LocalisedPath("/gfx/story/storyskipbutton.png"), 1071, 710, parent, 0.5f);
  *text = CreateUIText("Empty Text", -43, textY, 1110, 80, parent, TxtStory32);
  if (*text) (*text)->SetAlign(1);
}

void TStory::SetupUI() {
  FreeObjects();
  CreateStoryWidgets(this, 664, &TextImage, &ButtonSkip, &StoryText);
  if (StoryText) {
    StoryText->adh = -4;
  }
  DarkMask = LoadCentred("gfx/story/StoryDarkCorners.png");
  MovieMask = LoadCentred("gfx/story/MovieEffectMask.png");
  TMovieLine::LoadImages();
}

TBlockFileRef TStory::ReadStoryData(const std::string& path) { return ReadBlockFile(path); }

// A null scene is dropped, as the factories return for an unknown number. Scenes owns every scene,
// while PlayingScenes only points into it, so the two lists must be cleared together.
void TStory::AddScene(std::unique_ptr<TStoryScene> scene) {
  if (!scene) return;
  PlayingScenes.push_back(scene.get());
  Scenes.push_back(std::move(scene));
}

// Every flag and fade is reset, so a story entered a second time starts again from its first
// scene.
void TStory::OnPrepare() {
  TextNumber = 0;
  isStoryEnd = isSkiping = isSceneSwitching = 0;
  // The story starts fully black, so the first scene fades in.
  Fade = 1;
  GlobalFade = 0;
  MoviePer = dMoviePer = 0;
  timex = 0;
  endPending_ = ended_ = false;
  TMovieLine::Clear();
  Scenes.clear();
  PlayingScenes.clear();
  CurrScene = nullptr;
  SetupUI();
  // While preparing_ is set, an end reached here (no scenes, or MarkerNoStory) is only noted; the
  // first OnUpdate hands it on.
  preparing_ = true;
  if (!MarkerNoStory) MakeStory();
  GetNextScene();
  preparing_ = false;
  GlobalSnd::PlayMusicById(MUS_STORY);
  ResetFrameTime();
}

// OnStoryEnd runs at most once, and ended_ also stops OnUpdate from touching the scenes
// afterwards.
void TStory::EndStory() {
  if (ended_) return;
  if (preparing_) {
    endPending_ = true;
    return;
  }
  ended_ = true;
  OnStoryEnd();
}

void TStory::GetNextScene() {
  // The scene that ended gives its pictures back before the next one's are decoded.
  if (CurrScene) CurrScene->FreeLayers();
  if (MarkerNoStory || PlayingScenes.empty()) {
    EndStory();
    return;
  }
  CurrScene = PlayingScenes.front();
  CurrScene->LoadLayers();
  // CurrScene stays valid after the erase because Scenes still owns it.
  PlayingScenes.erase(PlayingScenes.begin());
  ++TextNumber;
  SetStoryText();
  isSceneSwitching = 0;
  LogLine("%s: scene %d", Name.c_str(), TextNumber);
}

void TStory::SetStoryText() {
  if (!StoryText) return;
  StoryText->SetText(GetTxt(TextNumber));
  // The narration starts hidden; OnUpdate fades it in once the scene is fully shown.
  StoryText->Rgb.a = 0;
}

void TStory::SwitchScreen() { isSceneSwitching = 1; }

void TStory::OnUpdate() {
  // A deferred end is handled first and returns, so nothing else runs on that frame.
  if (endPending_) {
    endPending_ = false;
    EndStory();
    return;
  }
  if (ended_) return;
  if (CurrScene) {
    CurrScene->Update();
    if (CurrScene->Showed() && StoryText)
      StoryText->Rgb.a = std::min(1.0f, StoryText->Rgb.a + 0.01f * Delta);
    // A done scene only starts the fade to black; the next scene comes in once Fade reaches 1.
    if (CurrScene->Done()) SwitchScreen();
  }
  if (isSkiping) {
    // The story ends on the update after GlobalFade reaches 1, so the full black is drawn at least
    // once. At 0.025 per Delta, the fade takes 40 units.
    if (GlobalFade >= 1) {
      EndStory();
      return;
    }
    GlobalFade = std::min(1.0f, GlobalFade + 0.025f * Delta);
  }
  if (isSceneSwitching) {
    if (Fade >= 1) {
      // GetNextScene clears isSceneSwitching, so Fade then falls back and the new scene fades in
      // from black.
      GetNextScene();
      return;
    }
    Fade = std::min(1.0f, Fade + 0.025f * Delta);
  } else {
    Fade = std::max(0.0f, Fade - 0.025f * Delta);
  }
}

void TStory::Interface() {
  if (ButtonSkip && ButtonSkip->isPressed) isSkiping = 1;
}

void TStory::OnDraw() {
  if (CurrScene) CurrScene->Draw();
  DrawStoryEffects();
}

void TStory::DrawStoryEffects() {
  DrawMovieLines();
  DrawMovieMask();
  DrawDarkMask();
}

void TStory::DrawMovieLines() { TMovieLine::UpdateAll(); }

// MoviePer eases toward dMoviePer and rises 1.75 times faster than it falls. Reaching the top sets
// timex to 0, so the target flips back at once. Reaching the bottom sets a pause of 1500 ms plus
// Looks().Int(500, 1000). While MoviePer rests at its target and the pause is over, the target
// flips between 0 and 1.
void TStory::DrawMovieMask() {
  int now = GameMilliSecs();
  if (MoviePer < dMoviePer) {
    MoviePer = std::min(dMoviePer, MoviePer + moviespeed * 1.75f * Delta);
    if (MoviePer >= dMoviePer) timex = 0;
  } else if (MoviePer > dMoviePer) {
    MoviePer = std::max(dMoviePer, MoviePer - moviespeed * Delta);
    if (MoviePer <= dMoviePer) timex = now + 1500 + plat::Looks().Int(500, 1000);
  } else if (now > timex) {
    dMoviePer = dMoviePer > 0 ? 0.0f : 1.0f;
  }
  if (!MovieMask) return;
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Light);
  g.SetColor(255, 255, 255);
  g.SetRotation(0);
  g.SetScale(2, 2);
  // Alpha runs from 0.15 at MoviePer 0 to 0.55 at MoviePer 1.
  g.SetAlpha(0.15f + SinD(90.0f * MoviePer) * 0.4f);
  g.DrawImage(*MovieMask, 512, 384);
  g.SetScale(1, 1);
  // Blending goes back from light to alpha for whatever draws next.
  g.SetBlend(plat::Blend::Alpha);
}

void TStory::DrawDarkMask() {
  if (!DarkMask) return;
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetRotation(0);
  g.SetScale(4, 4);
  g.SetAlpha(0.45f);
  g.DrawImage(*DarkMask, 512, 384);
  g.SetScale(1, 1);
}

void TStory::OnDrawEnd() {
  if (Fade == 0 && GlobalFade == 0) return;
  // When both fades are on, they multiply: Fade 0.5 and GlobalFade 0.5 draw black at 0.25. When
  // either is 0, the other is used alone.
  float a = GlobalFade == 0 ? Fade : Fade == 0 ? GlobalFade : Fade * GlobalFade;
  auto& g = plat::Gfx();
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(0, 0, 0);
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetAlpha(a);
  g.DrawRect(-500, 0, 2500, 768);
  // Colour and alpha are restored for later drawing.
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
}

void TStory::OnLeave() {
  // Leaving stops the voices and gives back every picture of the story.
  Scenes.clear();
  // PlayingScenes and CurrScene only pointed into Scenes, so they are cleared with it and keep no
  // dangling pointers.
  PlayingScenes.clear();
  CurrScene = nullptr;
  FreeObjects();
  DarkMask.reset();
  MovieMask.reset();
  TMovieLine::Clear();
}

// Freeing the screen releases the same things as leaving it.
void TStory::OnFree() { OnLeave(); }
