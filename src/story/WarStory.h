#pragma once
// The war story pop-up: a battle bought on the map is told over it in a short painted
// scene with narration lines; when the scene ends (or is skipped) the pop-up fades out and
// the battle's closing steps run (its camp and what it kept on the map vanish).

#include <functional>
#include <memory>
#include <vector>

#include "app/PopUp.h"

class TUIImage;
class TUILightButton;
class TUIText;
class TWarScene;

class WarStorySettings : public TPopUp {};

class TWarStory : public WarStorySettings {
 public:
  TWarStory();
  ~TWarStory() override;

  TUIImage* TextImage = nullptr;
  TUILightButton* ButtonSkip = nullptr;
  TUIText* StoryText = nullptr;
  // The battle's closing steps (set by whoever shows the story): its objects vanish and
  // it stops being the map's current battle. Run once by Finish.
  std::function<void()> ObjectToHide;
  std::unique_ptr<TWarScene> CurrScene;
  int isSkiping = 0;
  float Fade = 0, dFade = 0;
  float TextA = 0, dTextA = 0;
  int TextTime = 0;

  virtual void UpdateTexts();
  // The scene of number n (1..4); any other n leaves the scene as it is.
  virtual void PrepareWarScene(int n);
  virtual void Finish();
  virtual void GetNextText();

  // Plays battle scene n, then runs closing. A number without a scene tells no story: the
  // closing steps run at once, so the battle is still cleared from the map.
  void Tell(int n, std::function<void()> closing);

  void OnDrawEnd() override {}
  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void OnLeave() override {}
  void Interface() override;
  void OnShow() override;
  void OnHide() override;

 private:
  bool shown_ = false;
};
