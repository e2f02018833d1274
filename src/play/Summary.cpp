/*
 * Runs the won-level summary pop-up. OnSetup builds the panel, the OK button, the four counters
 * and the particle package, and hooks the stars' appearance to star bursts. OnShow resets the
 * slide-in, queues one to three delayed stars, fills the screen with rising sparkles, fills the
 * counters and banks the level into the profile. OnUpdate then drives a three-state machine: the
 * panel slides down, waits for OK, then slides up and calls the profile's continue flow once. The
 * stars live in one shared vector, and their appearance handler is a single static callback.
 */
#include "play/Summary.h"

#include <algorithm>

#include "app/AllScreens.h"
#include "app/Crosser.h"
#include "app/DeltaTime.h"
#include "app/Markers.h"
#include "app/TextStyles.h"
#include "data/Log.h"
#include "data/MathUtil.h"
#include "effects/ParticlePresets.h"
#include "match3/M3Level.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/FlyObject.h"
#include "play/MainGame.h"
#include "play/PlayPaths.h"
#include "profile/Profile.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

// A counter whose text object was never created ignores the value.
void TGoldCounter::SetValue(const std::string& text) {
  if (Value) Value->SetText(text);
}

std::unique_ptr<TGoldCounter> CreateGoldCounter(const TTextClassRef& style, int x, int y,
                                                TAppObj* parent) {
  auto c = std::make_unique<TGoldCounter>();
  c->Value = CreateUIText("zffs", x + 204, y, 64, 52, parent, style);
  return c;
}

// Per steps toward 1 by 0.01 per unit of Delta, so at Delta 1 the star takes 100 frames to settle.
// k eases it through sin(90·per). At per 0.5, k≈0.707, so the star spins to about 509+0.707·dRot
// degrees and is drawn at 0.707 scale and alpha.
int TSummaryStar::Update() {
  per = StepToward(per, 1.0f, 0.01f * Delta);
  float k = SinD(90 * per);
  Rot = 720 * k + k * dRot;
  ScaleX = ScaleY = Alpha = k;
  return 0;
}

// Kept in a function-local static, so every caller shares one list; PrepareStars clears it on each
// showing.
std::vector<TSummaryStar>& SummaryStars() {
  static std::vector<TSummaryStar> stars;
  return stars;
}

// The star stays idle until GameMilliSecs passes StartTime, which is now plus the delay.
void AddSummaryStar(float x, float y, float tilt, int delay) {
  TSummaryStar s;
  s.x = x;
  s.y = y;
  s.dRot = tilt;
  s.StartTime = GameMilliSecs() + delay;
  SummaryStars().push_back(s);
}

namespace {
// Loaded on first use and kept; while loading fails, each call tries again. The mid handle makes
// rotation and scaling turn about the star's centre.
TImgRef& StarImage() {
  static TImgRef img;
  if (!img) {
    img = CreateImg(GamePath("gfx/effects/Star.png"));
    if (img) MidHandleImg(img.get());
  }
  return img;
}
}  // namespace

// Only one handler exists at a time: TSummary installs it in OnSetup and clears it in its
// destructor.
std::function<void(float, float)> TSummaryStar::OnAppear;

// Drawing also advances the star through Update, so it animates only while drawn. The handler gets
// the shifted y, so a burst follows the sliding panel.
int TSummaryStar::Draw(float dy) {
  if (GameMilliSecs() < StartTime) return 0;
  if (!Appeared) {
    Appeared = 1;
    if (OnAppear) OnAppear(x, y + dy);
  }
  Update();
  TImgRef& img = StarImage();
  if (!img) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(Alpha);
  g.SetRotation(Rot);
  g.SetScale(ScaleX, ScaleY);
  img->draw(x, y + dy);
  // Rotation, scale and alpha go back to neutral so that later draws are unaffected; colour and
  // blend are left as set.
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  return 0;
}

void DrawSummaryStars(float dy) {
  for (auto& s : SummaryStars()) s.Draw(dy);
}

TSummary::TSummary() { Init(106, "LevelSummary", 1); }

TSummary::~TSummary() {
  // The handler captures this, so it is removed here once the package exists.
  if (Package) TSummaryStar::OnAppear = nullptr;
}

void TSummary::OnSetup() {
  // Parent of the panel, and so of all the counters; PrepareState parks it above the frame.
  CenterPoint = CreateAppObj("Center", 512, 384, this);
  // The characters loader runs before the pop-ups are set up.
  Char = CreateChar(10);
  Panel =
      CreateUIImage(LocalisedPath("/gfx/Summary/StageResultWindow.png"), -203, -222, CenterPoint);
  // The same picture as the name entry's OK button, loaded here so that the summary does
  // not depend on the order in which the pop-ups are set up.
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/options/WindowOkButton.png"), 150, 398, Panel, 0.5f);
  CoinImg = CreateImg(GamePath("gfx/gui/summary/coin.png"));
  // Needs Panel already made, because the counters hang under it.
  SetupTimed();
  Package = CreateParticlePackage(kParticles);
  TSummaryStar::OnAppear = [this](float sx, float sy) {
    if (Package) EmitStarBurst(sx, sy, Package.get());
  };
}

int TSummary::SetupTimed() {
  TimedMode = CreateAppObj("TimedMode", 0, 0, Panel);
  TimedTime = CreateGoldCounter(TxtWhite24S25, 70, 196, TimedMode);
  TimedScore = CreateGoldCounter(TxtWhite24S25, 70, 236, TimedMode);
  TimedGold = CreateGoldCounter(TxtWhite24S25, 70, 278, TimedMode);
  TimedTotal = CreateGoldCounter(TxtYellow30S25, 70, 320, TimedMode);
  return 0;
}

// The order matters: the state is reset first, PrepareStars then queues stars that PrepareEffect's
// bursts will follow, and the stats bank last. Clearing continued lets this showing continue the
// flow again.
void TSummary::OnShow() {
  continued = false;
  PrepareState();
  PrepareStars();
  PrepareEffect();
  PrepareStats();
}

int TSummary::PrepareState() {
  state = 0;
  Per = 0;
  if (CenterPoint) {
    CenterPoint->SetRot(0);
    CenterPoint->SetS(1, 1);
    // Starts a full frame above its resting y of 384; Update_Begin slides it down.
    CenterPoint->SetXY(512, -384);
  }
  CharPer = dCharPer = 0;
  if (Char) Char->Reset();
  return 0;
}

int TSummary::PrepareStars() {
  SummaryStars().clear();
  int stars = MainGame ? MainGame->GetStars() : 1;
  // Delays of 500, 1000 and 1500 ms reveal the stars left to right. The middle one sits 9 px
  // higher, and the outer ones are tilted by ±15°.
  if (stars >= 1) AddSummaryStar(448, 302, -15, 500);
  if (stars >= 2) AddSummaryStar(515, 293, 0, 1000);
  if (stars >= 3) AddSummaryStar(581, 302, 15, 1500);
  return 0;
}

int TSummary::PrepareEffect() {
  if (!Package) return 0;
  // Drops what is left of the previous showing's particles before the new sparkles go in.
  Package->Clear();
  // Two glows a call: with three stars 1,200 of them, and the pool keeps the first 1,000.
  int stars = MainGame ? MainGame->GetStars() : 1;
  // Across the whole canvas, rising from its bottom edge.
  const int left = -static_cast<int>(plat::kWideFrameX), right = left + plat::kCanvasW;
  auto& r = plat::Looks();
  // One emit call per pass, 200 per star: 200, 400 or 600 calls, each at a random x and at the
  // frame's bottom y.
  for (int i = 0; i < stars * 200; ++i)
    EmitRisingSparkle(static_cast<float>(r.Int(left, right)), static_cast<float>(plat::kFrameH),
                      Package.get());
  return 0;
}

int TSummary::PrepareStats() {
  // The counters stay hidden for 500 ms, and then UpdateData fades them in.
  DataTime = GameMilliSecs() + 500;
  ShowAlpha = dShowAlpha = 0;
  if (TimedMode) TimedMode->Enable();
  TM3Level* level = MainGame ? MainGame->Level : nullptr;
  int score = level ? level->Score : 0;
  int cash = level ? level->Cash : 0;
  // Read before BankWonLevel runs, so the total is the level's gold plus the gold held before
  // banking. Level cash 50 with 200 held shows 250.
  int bankedCash = CurrProfile ? CurrProfile->Cash : 0;
  if (TimedScore) TimedScore->SetValue(std::to_string(score));
  if (TimedTime) TimedTime->SetValue(MainGame ? MainGame->GetTotalTimeString() : "0:00");
  if (TimedGold) TimedGold->SetValue(std::to_string(cash));
  if (TimedTotal) TimedTotal->SetValue(std::to_string(cash + bankedCash));
  if (CurrProfile) {
    // The stage and level are captured before banking moves them, so that the 'R' cheat can
    // restore them.
    banked = {score, cash, CurrProfile->CurrStageID, CurrProfile->CurrLevelId};
    // Paid and moved on in one step: quitting before the summary closes can neither
    // pay the level twice nor lose it.
    CurrProfile->BankWonLevel(score, cash);
  }
  return 0;
}

int TSummary::DrawChar() {
  if (!Char) return 0;
  // The character fades out as the panel leaves.
  float alpha = state == 2 ? 1 - Per : 1.0f;
  // Slides in from the right to x 680 and sways by 8 px either way.
  float charX = 1680 - 1000 * SinD(90 * CharPer) + CosD(180 * PulsarValue) * 8;
  Char->Draw(charX, 0, 1, 0.75f, alpha);
  plat::Gfx().SetAlpha(1);
  return 0;
}

int TSummary::UpdateChar() {
  if (Char) Char->Update();
  // The target dCharPer becomes 1 only when the panel has landed, so the character enters after
  // it.
  CharPer = ApproachValue(CharPer, dCharPer, 0.025f);
  // At Delta 1 the sway takes 200 frames each way.
  PulsarValue += PulsarDir * 0.005f * Delta;
  if (PulsarValue >= 1) PulsarValue = 1, PulsarDir = -1;
  if (PulsarValue <= 0) PulsarValue = 0, PulsarDir = 1;
  return 0;
}

int TSummary::UpdateData() {
  ShowAlpha = ApproachValue(ShowAlpha, dShowAlpha, 0.025f);
  // Before DataTime the target stays 0, so ShowAlpha holds at 0.
  if (GameMilliSecs() > DataTime) dShowAlpha = 1;
  if (TimedMode) TimedMode->SetA(ShowAlpha);
  return 0;
}

void TSummary::OnUpdate() {
  UpdateChar();
  UpdateData();
  if (state == 0)
    Update_Begin();
  else if (state == 2)
    Update_End();
}

int TSummary::Update_Begin() {
  // The state is checked before the step, so it switches one frame after Per reaches 1.
  if (Per >= 1) {
    state = 1;
    dCharPer = 1;
  }
  Per = StepToward(Per, 1.0f, 0.05f * Delta);
  // Per runs 0→1, taking y from -384 to -384+kFrameH along a sine ease.
  if (CenterPoint) CenterPoint->SetXY(512, -384 + plat::kFrameH * SinD(90 * Per));
  return 0;
}

int TSummary::Update_End() {
  if (Per >= 1) {
    // Update_End keeps running while Per stays 1, so continued lets the flow be called only once.
    // The 'R' cheat also sets it to block the call.
    if (!continued && CurrProfile) {
      continued = true;
      CurrProfile->FLOW_ContinueFromSummary();
    }
    return 0;
  }
  Per = StepToward(Per, 1.0f, 0.05f * Delta);
  // The panel slides up by kFrameH from its resting y.
  if (CenterPoint) CenterPoint->SetXY(512, 384 - plat::kFrameH * SinD(90 * Per));
  return 0;
}

int TSummary::GoHide() {
  state = 2;
  // Resetting Per restarts the slide, now in Update_End.
  Per = 0;
  return 0;
}

void TSummary::OnDrawEnd() {
  // While leaving, the stars rise with the panel by kFrameH·Per.
  DrawSummaryStars(state == 2 ? -plat::kFrameH * Per : 0);
  DrawChar();
  if (Package) DrawParticlesAndReset(Package.get());
}

void TSummary::Interface() {
  // OK counts only in state 1, never while the panel is moving.
  if (ButtonOk && ButtonOk->isPressed && state == 1) {
    GoHide();
    return;
  }
  // The cheat keys work only with MarkerCheats, a profile and the panel at rest.
  if (!MarkerCheats || !CurrProfile || state != 1) return;
  auto& in = plat::In();
  if (in.KeyHit('N')) {
    static const int kBeforeMonster[5] = {13, 19, 20, 21, 22};
    // Clamped to 1..5 to index the five-entry table. A banked stage of 7 becomes 5, which gives
    // level 22.
    int stage = std::clamp(banked.stage, 1, 5);
    LogLine("Profile.CurrStageId = %d", stage);
    CurrProfile->CurrStageID = stage;
    CurrProfile->CurrLevelId = kBeforeMonster[stage - 1];
    CurrProfile->WonLevelBanked = false;  // closing moves on to the monster level
    GoHide();
  } else if (in.KeyHit('R')) {
    // Subtracts the recorded score and gold, then puts back the stage and level captured before
    // banking.
    CurrProfile->Score -= banked.score;
    CurrProfile->Cash -= banked.cash;
    CurrProfile->CurrStageID = banked.stage;
    CurrProfile->CurrLevelId = banked.level;
    CurrProfile->WonLevelBanked = false;
    CurrProfile->SetCurrScreen(MainGame);  // banking had moved the resume point to the map
    // Set so that Update_End never calls the continue flow for this showing.
    continued = true;
    ChangeScreen(MainGame, RestartFunction);
  }
}
