#pragma once
// Big word images over the level: get ready, go, completed, no match, time is up, lives
// are up. Each has a scripted entrance, hold and exit driven by its progress; live
// captions sit in one global list that the level screen draws over everything.

#include <array>
#include <memory>
#include <vector>

#include "data/Img.h"

class TCaption {
 public:
  TCaption();
  virtual ~TCaption();

  int StartTime = 0;
  int LifeTime = 0;
  int BeginTime = 0;
  int n = 0;
  float x = 0, y = 0;
  float rot = 0;
  float scalex = 1.0f, scaley = 1.0f;
  float alpha = 1.0f;
  float per = 0;

  virtual int draw();
  virtual int update() { return 0; }
  // False while the caption waits for its start time.
  virtual int CheckAvailable();
  virtual int CountPer();
  virtual int Destroy();
  virtual int Start() { return 0; }

  bool started = false;
  bool removed = false;
};

// A caption whose life is cut into three phases, each with its own progress.
class TPhasedCaption : public TCaption {
 public:
  std::array<float, 3> PhasePer{};
  int update() override;
  virtual int _Update_Begin(float /*t*/) { return 0; }
  virtual int _Update_Normal(float /*t*/) { return 0; }
  virtual int _Update_End(float /*t*/) { return 0; }
  // True when from <= per <= to; then stores the phase's own progress.
  virtual int CheckPer(int phase, float p, float from, float to);
  virtual std::array<float, 4> PhaseLimits() const = 0;
};

class TBeginCaption : public TPhasedCaption {
 public:
  TBeginCaption();
  int _Update_Begin(float t) override;
  int _Update_Normal(float t) override;
  int _Update_End(float t) override;
  std::array<float, 4> PhaseLimits() const override { return {0.0f, 0.25f, 0.75f, 1.0f}; }
};

class TBeginGoCaption : public TPhasedCaption {
 public:
  TBeginGoCaption();
  int LastUpdated = -1;
  int update() override;
  int _Update_Begin(float t) override;
  int _Update_Normal(float t) override;
  int _Update_End(float t) override;
  std::array<float, 4> PhaseLimits() const override { return {0.0f, 0.5f, 0.7f, 1.0f}; }
};

class TWinCaption : public TPhasedCaption {
 public:
  TWinCaption();
  int update() override;
  int _Update_Begin(float t) override;
  int _Update_Normal(float t) override;
  int _Update_End(float t) override;
  std::array<float, 4> PhaseLimits() const override { return {0.0f, 0.33f, 0.66f, 1.0f}; }
};

class TNoMovesCaption : public TCaption {
 public:
  TNoMovesCaption();
  int update() override;
  int Destroy() override { return 0; }  // stays, faded out, until the list is cleared
};

class TLoseCaption : public TCaption {
 public:
  TLoseCaption();
  int update() override;
  int Destroy() override { return 0; }  // the word stays on screen under the lose pop-up
};

class TLoseMonsterCaption : public TLoseCaption {
 public:
  TLoseMonsterCaption();
};

// Caption pictures by index n; loaded once by the captions loader.
std::array<TImgRef, 6>& CaptionImages();
void LoadCaptionImages();

std::vector<std::unique_ptr<TCaption>>& Captions();
void AddBeginCaptions();
void AddWinCaption();
void AddLoseCaption();
void AddLoseMonsterCaption();
void AddNoMovesCaption();
void UpdateAndDrawCaptions();
void ClearCaptions();
