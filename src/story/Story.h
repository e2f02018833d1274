#pragma once
// A story cutscene: scenes of painted layers that pan and zoom, each with a line of
// narration and its voice, dressed as an old film (dark corners, a flickering light,
// scratches), changing through black, with a skip button. The opening story leads into
// the first level, the closing one into the credits.

#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "data/BlockFile.h"
#include "platform/Graphics.h"

class TStoryScene;
class TUIImage;
class TUILightButton;
class TUIText;

// The narration bar across the bottom, the skip button and the narration text, made under
// parent (the stories and the war stories share them); textY is the text's top.
void CreateStoryWidgets(TAppObj* parent, int textY, TUIImage** bar, TUILightButton** skip,
                        TUIText** text);

class StorySettings : public TScreen {};

class TStory : public StorySettings {
 public:
  TStory();
  ~TStory() override;

  plat::ImageRef DarkMask;
  plat::ImageRef MovieMask;
  TUIImage* TextImage = nullptr;
  TUILightButton* ButtonSkip = nullptr;
  TUIText* StoryText = nullptr;
  std::vector<std::unique_ptr<TStoryScene>> Scenes;
  std::vector<TStoryScene*> PlayingScenes;  // still to play, next first
  TStoryScene* CurrScene = nullptr;
  int isStoryEnd = 0;
  int isSkiping = 0;
  int isSceneSwitching = 0;
  float Fade = 0;        // black of a scene change
  float GlobalFade = 0;  // black of a skip
  int TextNumber = 0;    // the scene on screen, from 1; also its narration line
  float MoviePer = 0, dMoviePer = 0;
  int timex = 0;
  float moviespeed = 0.01f;

  virtual void SetupUI();
  virtual void MakeStory() {}
  virtual void OnStoryEnd() {}
  virtual void DrawDarkMask();
  virtual void DrawMovieMask();
  virtual void DrawMovieLines();
  virtual void DrawStoryEffects();
  virtual void AddScene(std::unique_ptr<TStoryScene> scene);
  virtual void SwitchScreen();
  virtual void GetNextScene();
  virtual void SetStoryText();

  void OnDrawEnd() override;
  void OnFree() override;
  void OnDraw() override;
  void OnUpdate() override;
  void OnPrepare() override;
  void OnLeave() override;
  void Interface() override;

  // Whether the story has ended (its end has been handed on).
  bool Ended() const { return ended_; }

 protected:
  // The story data file of this story, read by MakeStory.
  TBlockFileRef ReadStoryData(const std::string& path);

 private:
  // The end, handed on once the screen runs: ending while the screen is still being
  // entered would change screens in the middle of the change that brings it in.
  void EndStory();
  bool preparing_ = false;
  bool endPending_ = false;
  bool ended_ = false;
};
