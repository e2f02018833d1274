#pragma once
// The steps of a dialog script. A step runs from per 0 to 1 (20 frames at the default
// speed) and hands over to the next in the frame it ends. The steps that show a portrait
// or a speech cloud own it; the steps that hide one take it from the stage.

#include <memory>

#include "data/BlockFile.h"
#include "story/Char.h"
#include "story/Talk.h"

class TDialogPart {
 public:
  virtual ~TDialogPart() = default;

  float per = 0;
  float Speed = 0.05f;  // progress per frame at 60 frames per second
  float x = 0, y = 0;   // where the step draws its cloud

  // True once the step is done.
  virtual bool UpdatePer();
  virtual void OnUpdate() {}
  virtual bool Update();
  virtual void OnDraw() {}
  virtual void Draw() { OnDraw(); }
  virtual void OnReset() {}
  virtual void Reset();
  virtual void Load(const TBlockFileRef&) {}
};

// "LEFT"/"L" is 0, "RIGHT"/"R" is 1; anything else keeps fallback.
int ReadDialogSide(const TBlockFileRef& block, int fallback);

// A speech cloud fades in; when it is full its voice starts.
class TDialogShowTalk : public TDialogPart {
 public:
  TTalk Talk;
  int Side = 0;
  void OnUpdate() override;
  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFileRef& block) override;
};

// The side's speech cloud fades out.
class TDialogHideTalk : public TDialogPart {
 public:
  int Side = 0;
  TTalk* Talk = nullptr;  // taken from the stage
  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFileRef& block) override;
};

// A portrait fades in on its side.
class TDialogShowChar : public TDialogPart {
 public:
  std::unique_ptr<TChar> Char;
  int CharX = 0;
  int Side = 0;
  void OnUpdate() override;
  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFileRef& block) override;

 private:
  void Place();
};

// The side's portrait fades out.
class TDialogHideChar : public TDialogPart {
 public:
  TChar* Char = nullptr;  // taken from the stage
  int CharX = 0;
  int Side = 0;
  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFileRef& block) override;
};

// Waits for a click anywhere but on the skip button; the click also ends the speech.
class TDialogWaitForClick : public TDialogPart {
 public:
  bool UpdatePer() override;
};

// Waits DelayTime ms of game time.
class TDialogDelay : public TDialogPart {
 public:
  int DelayTime = 0;
  int CurrTime = 0;
  bool Update() override;
  void OnReset() override;
  void Load(const TBlockFileRef& block) override;
};

// A step of the type named in the block ("SHOWTALK", "WAITFORCLICK", ...), loaded; null
// for an unknown type.
std::unique_ptr<TDialogPart> LoadDialogPart(const TBlockFileRef& block);
