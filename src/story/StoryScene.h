#pragma once
// One scene of a story cutscene: its painted layers (its children) pan and zoom over its
// lifetime while its narration is spoken.

#include <initializer_list>
#include <memory>
#include <string>

#include "data/BlockFile.h"
#include "scene/AppObj.h"

class TAppSound;

// One frame of a scene's progress over lifeTime ms (per) and over lifeTime - 1000 ms
// (done: the fade out starts at 1). A scene with no second before its end is done at its
// end: a negative time would never get there. Both are capped at 1.
void StepSceneProgress(int lifeTime, float* per, float* done);

// One layer of a scene's table: picture under "gfx/story/", handle, position from -> to,
// scale from -> to.
struct TStoryLayerRow {
  const char* path;
  float hx, hy, x1, y1, x2, y2, s1, s2;
};

class TStoryScene : public TAppObj {
 public:
  TStoryScene();
  ~TStoryScene() override;

  int LifeTime = 0;    // ms
  float Perf = 0;      // progress over LifeTime
  float DonePerf = 0;  // progress over LifeTime - 1000 ms: the fade out starts at 1
  std::unique_ptr<TAppSound> Chat;
  int byloShowed = 0;  // the voice-over was started

  // The voice-over BaseDir + "sfx/Story/" + name + ".ogg", when it exists; it is decoded
  // when the scene starts (LoadLayers).
  virtual void InitChat(const std::string& name);
  virtual float GetPer() const { return Perf; }
  virtual int Showed() const { return Alpha >= 1 ? 1 : 0; }
  // Done once DonePerf is 1. A scene of a second or less has no time before its fade:
  // it is done when its progress is 1.
  virtual int Done() const { return DonePerf >= 1 ? 1 : 0; }
  void OnFree() override;
  void OnUpdate() override;
  // The pictures of its layers and its voice-over: loaded when the scene starts, given
  // back when it ends (the voice once it has finished, else when the story is left).
  void LoadLayers();
  void FreeLayers();

 protected:
  std::string chatPath_;  // the voice-over's file, resolved; "" without one
  // Reads the scene's block ("Time") of the story data file.
  void ReadTime(const TBlockFileRef& data, const std::string& block);
  // The layers, the time of the block and the voice-over.
  void Build(const TBlockFileRef& data, const std::string& block, const std::string& chat,
             std::initializer_list<TStoryLayerRow> rows);
};

class IntroScene1 : public TStoryScene {
 public:
  explicit IntroScene1(const TBlockFileRef& data);
};
class IntroScene2 : public TStoryScene {
 public:
  explicit IntroScene2(const TBlockFileRef& data);
};
class IntroScene3 : public TStoryScene {
 public:
  explicit IntroScene3(const TBlockFileRef& data);
};
class IntroScene4 : public TStoryScene {
 public:
  explicit IntroScene4(const TBlockFileRef& data);
};
class IntroScene5 : public TStoryScene {
 public:
  explicit IntroScene5(const TBlockFileRef& data);
};
class IntroScene6 : public TStoryScene {
 public:
  explicit IntroScene6(const TBlockFileRef& data);
};
class IntroScene7 : public TStoryScene {
 public:
  explicit IntroScene7(const TBlockFileRef& data);
};
class IntroScene8 : public TStoryScene {
 public:
  explicit IntroScene8(const TBlockFileRef& data);
};
class IntroScene9 : public TStoryScene {
 public:
  explicit IntroScene9(const TBlockFileRef& data);
};
class IntroScene10 : public TStoryScene {
 public:
  explicit IntroScene10(const TBlockFileRef& data);
};
class OutroScene1 : public TStoryScene {
 public:
  explicit OutroScene1(const TBlockFileRef& data);
};
class OutroScene2 : public TStoryScene {
 public:
  explicit OutroScene2(const TBlockFileRef& data);
};
class OutroScene3 : public TStoryScene {
 public:
  explicit OutroScene3(const TBlockFileRef& data);
};
class OutroScene4 : public TStoryScene {
 public:
  explicit OutroScene4(const TBlockFileRef& data);
};
class OutroScene5 : public TStoryScene {
 public:
  explicit OutroScene5(const TBlockFileRef& data);
};

// The fifteen scenes. Each reads its time from data and builds its layers.
std::unique_ptr<TStoryScene> MakeIntroScene(int n, const TBlockFileRef& data);  // n 1..10
std::unique_ptr<TStoryScene> MakeOutroScene(int n, const TBlockFileRef& data);  // n 1..5
