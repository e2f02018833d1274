/*
 * Runs the war story pop-up. Tell builds the numbered scene and shows the pop-up; OnShow resets
 * the fades and takes the first narration line. Each OnUpdate eases the pop-up's Fade toward dFade
 * and the current line's TextA toward dTextA. When the scene is done, skipped or absent, dFade
 * drops to 0, and once Fade reaches 0 Finish hides the pop-up, drops the scene and runs the
 * closing callback once.
 */
#include "story/WarStory.h"

#include "app/DeltaTime.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "data/Approach.h"
#include "data/GameClock.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"
#include "story/Story.h"
#include "story/WarScene.h"

TWarStory::TWarStory() { Init(112, "WarStory", 1); }
TWarStory::~TWarStory() = default;

void TWarStory::OnSetup() { CreateStoryWidgets(this, 668, &TextImage, &ButtonSkip, &StoryText); }

void TWarStory::PrepareWarScene(int n) {
  // The lambda captures this and is called while the scene is built, so GetTxt supplies each
  // line's text during construction.
  std::unique_ptr<TWarScene> scene = MakeWarScene(n, [this](int line) { return GetTxt(line); });
  if (scene) CurrScene = std::move(scene);
}

void TWarStory::Tell(int n, std::function<void()> closing) {
  ObjectToHide = std::move(closing);
  std::unique_ptr<TWarScene> scene = MakeWarScene(n, [this](int line) { return GetTxt(line); });
  if (!scene) {
    Finish();
    return;
  }
  CurrScene = std::move(scene);
  Show();
}

void TWarStory::OnShow() {
  shown_ = true;
  isSkiping = 0;
  Fade = 0;
  dFade = 1;
  TextA = 0;
  dTextA = 0;
  GetNextText();
  ResetFrameTime();
}

void TWarStory::GetNextText() {
  if (CurrScene && !CurrScene->Texts.empty()) {
    // The line is copied before erase, since erase would invalidate a reference to the front
    // element.
    const TWarStoryText t = CurrScene->Texts.front();
    CurrScene->Texts.erase(CurrScene->Texts.begin());
    TextTime = GameMilliSecs() + t.Time;
    if (StoryText) {
      StoryText->SetText(t.txt);
      StoryText->Rgb.a = 0;
    }
  }
  TextA = 0;
  dTextA = 1;
}

void TWarStory::UpdateTexts() {
  // Once the line's time has passed it fades out at 0.025 per frame. When TextA falls from above 0
  // to 0, the next line is taken, which sets dTextA back to 1.
  if (GameMilliSecs() > TextTime) dTextA = 0;
  float before = TextA;
  TextA = ApproachValue(TextA, dTextA, 0.025f);
  if (before > 0 && TextA <= 0) GetNextText();
  if (StoryText) StoryText->Rgb.a = TextA;
}

void TWarStory::OnUpdate() {
  if (isSkiping || !CurrScene || CurrScene->Done()) dFade = 0;
  Fade = ApproachValue(Fade, dFade, 0.05f);
  Rgb.a = Fade;
  if (Fade <= 0 && dFade <= 0) {
    Finish();
    return;
  }
  UpdateTexts();
}

void TWarStory::Interface() {
  if (ButtonSkip && ButtonSkip->isPressed) isSkiping = 1;
}

void TWarStory::OnDraw() {
  if (!CurrScene) return;
  CurrScene->Alpha = Fade;
  CurrScene->Draw();
}

void TWarStory::OnHide() { shown_ = false; }

void TWarStory::Finish() {
  // A scene that was never shown (an unknown number in Tell) is not hidden.
  if (shown_) Hide();
  CurrScene.reset();
  // The callback is moved out and cleared before it runs, so a second Finish, including one
  // reached from inside the callback, finds it empty.
  std::function<void()> closing = std::move(ObjectToHide);
  ObjectToHide = nullptr;
  if (closing) closing();
}
