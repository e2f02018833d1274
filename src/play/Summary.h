#pragma once
// The level summary after a won level: the time, score and gold of the level, the gold
// banked so far, one to three stars. It banks the level into the profile and moves the
// campaign on when it appears; closing it leads to the map.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PopUp.h"
#include "data/Img.h"
#include "data/TextClass.h"
#include "effects/Particles.h"
#include "story/Char.h"

class TUIImage;
class TUILightButton;
class TUIText;

class TGoldCounter {
 public:
  TUIText* Value = nullptr;
  void SetValue(const std::string& text);
};
// A counter whose text shows the placeholder "zffs" at (x + 204, y), 64 x 52, in parent.
std::unique_ptr<TGoldCounter> CreateGoldCounter(const TTextClassRef& style, int x, int y,
                                                TAppObj* parent);

class TSummaryStar {
 public:
  float ScaleX = 1, ScaleY = 1;
  float Rot = 0;
  float Alpha = 1;
  float x = 0, y = 0;
  float dRot = 0;
  float per = 0;
  int StartTime = 0;
  int Appeared = 0;  // 1 once its start time has come and OnAppear has run
  virtual ~TSummaryStar() = default;
  virtual int Update();
  virtual int Draw(float dy);

  // Run once as each star appears, at its centre (the summary's burst of stars).
  static std::function<void(float, float)> OnAppear;
};
std::vector<TSummaryStar>& SummaryStars();
void AddSummaryStar(float x, float y, float tilt, int delay);
void DrawSummaryStars(float dy);

class TSummary : public TPopUp {
 public:
  TSummary();
  ~TSummary() override;

  TAppObj* CenterPoint = nullptr;
  TUIImage* Panel = nullptr;
  TUILightButton* ButtonOk = nullptr;
  float PulsarValue = 0;  // 0 -> 1 -> 0, sways the character
  float PulsarDir = 1;
  int state = 0;  // 0 coming in, 1 shown, 2 going out
  float Per = 0;
  std::unique_ptr<TChar> Char;  // the priestess who congratulates the player
  float CharPer = 0, dCharPer = 0;
  TAppObj* TimedMode = nullptr;
  std::unique_ptr<TGoldCounter> TimedScore, TimedTime, TimedGold, TimedTotal;
  TImgRef CoinImg;
  float ShowAlpha = 0, dShowAlpha = 0;
  int DataTime = 0;
  // The rising sparkles and the stars' bursts; made by OnSetup (null before).
  static constexpr int kParticles = 1000;
  std::unique_ptr<TParticlePackage> Package;

  virtual int SetupTimed();
  virtual int DrawChar();
  virtual int UpdateChar();
  virtual int Update_Begin();
  virtual int Update_End();
  virtual int UpdateData();
  virtual int PrepareState();
  virtual int PrepareStars();
  virtual int PrepareEffect();
  virtual int PrepareStats();
  virtual int GoHide();

  void OnSetup() override;
  void OnDrawEnd() override;
  void OnUpdate() override;
  void OnShow() override;
  void Interface() override;

  // What the level paid, kept so that the replay cheat can take it back.
  struct Banked {
    int score = 0, cash = 0, stage = 0, level = 0;
  } banked;
  bool continued = false;
};
