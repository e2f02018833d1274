#pragma once
// A war story's scene: two or three painted layers that zoom and drift over its lifetime,
// and the narration lines it shows one after another.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

class TAppSound;

// One narration line: its text and how long it stays (ms, counted from its fade-in).
class TWarStoryText {
 public:
  int Time = 0;
  std::string txt;
};

class TWarScene {
 public:
  virtual ~TWarScene();

  int LifeTime = 0;
  float Per = 0;
  float DonePer = 0;
  std::unique_ptr<TAppSound> Chat;  // none of the four has one
  int ByloShowed = 0;
  std::vector<TWarStoryText> Texts;  // still to show, next first
  float Alpha = 1;                   // the pop-up's opacity, for the layers

  virtual void Free();
  virtual void OnFree() {}
  virtual void InitChat(const std::string& name);
  // Reads "LifeTime" and the "Text" blocks of a war story file; the lines come from
  // lineText. A missing file is reported (a message box) and leaves no lines and no time.
  virtual void LoadStoryTexts(const std::string& path,
                              const std::function<std::string(int)>& lineText);
  virtual void Update();
  virtual void Draw();
  virtual void OnDraw() {}
  virtual int Showed() const { return 1; }
  virtual int Done() const { return DonePer >= 1 ? 1 : 0; }

 protected:
  // A layer picture under "gfx/story/", or null when it is missing.
  static plat::ImageRef Layer(const std::string& path);
  // Draws img with its handle at (x, y), scaled, at the scene's alpha.
  void DrawLayer(const plat::ImageRef& img, float x, float y, float scale) const;
};

// The battles: 1 the bandits in the woods, 2 the army on the plain, 3 the pirate fleet,
// 4 the sorcerer's crag.
class TWarSceneMarathon : public TWarScene {
 public:
  explicit TWarSceneMarathon(const std::function<std::string(int)>& lineText);
  plat::ImageRef Back, Front;
  void OnDraw() override;
};
class TWarScenePlaetea : public TWarScene {
 public:
  explicit TWarScenePlaetea(const std::function<std::string(int)>& lineText);
  plat::ImageRef Back, MIddle, Front;
  void OnDraw() override;
};
class TWarSceneSalamis : public TWarScene {
 public:
  explicit TWarSceneSalamis(const std::function<std::string(int)>& lineText);
  plat::ImageRef Back, Front;
  void OnDraw() override;
};
class TWarSceneThermopile : public TWarScene {
 public:
  explicit TWarSceneThermopile(const std::function<std::string(int)>& lineText);
  plat::ImageRef Back, MIddle, Front;
  void OnDraw() override;
};

// The scene of a war object's number (1..4); null for any other.
std::unique_ptr<TWarScene> MakeWarScene(int n, const std::function<std::string(int)>& lineText);
