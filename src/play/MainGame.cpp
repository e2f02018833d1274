#include "play/MainGame.h"

#include <algorithm>
#include <cmath>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/DeltaTime.h"
#include "app/GlobalSnd.h"
#include "app/Markers.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "app/Tunables.h"
#include "data/Log.h"
#include "data/MathUtil.h"
#include "effects/BoardEffects.h"
#include "effects/ParticlePresets.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3PowerUps.h"
#include "match3/M3Tile.h"
#include "match3/SwapHint.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/Caption.h"
#include "play/FlyAttackChip.h"
#include "play/FlyObject.h"
#include "play/FlyOutAndFlyInChip.h"
#include "play/FlyingCash.h"
#include "play/InGameMenu.h"
#include "play/LosePopUp.h"
#include "play/M3FlyingTile.h"
#include "play/Monster.h"
#include "play/PickMode.h"
#include "play/PlayPaths.h"
#include "play/PowerUpFlights.h"
#include "play/PowerUpObj.h"
#include "play/Summary.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIStar.h"
#include "scene/UIText.h"
#include "story/DialogsPopUp.h"
#include "tutorial/TutorialPopUp.h"

namespace {

int Now() { return GameMilliSecs(); }

// Pictures of the screen that only change the look: their random choices use the looks
// stream so that a replay of the same moves gives the same game.
int LooksRand(int lo, int hi) { return plat::Looks().Int(lo, hi); }
float LooksRnd(float lo, float hi) { return plat::Looks().Float(lo, hi); }

// How far the cross chip's fire runs from the cell's centre: over the four neighbours it
// breaks, a cell and a half.
constexpr float kCrossFireReach = 78;

class TMainGameReports : public TM3Listener {
 public:
  explicit TMainGameReports(TMainGame* g) : g_(g) {}
  void AddScore(float x, float y, int points) override { g_->AddScore(x, y, points); }
  void AddDrop(const TM3ChipData* kind, float x, float y) override { g_->AddDrop(kind, x, y); }
  void StartCoinFlight(float x, float y) override { AddFlyingCash(x, y); }
  void ChipFlyOut(const TM3ChipData* from, const TM3ChipData* to, float x, float y, int delayMs,
                  int durationMs) override {
    AddFlyOutAndFlyInChip(from, to, x, y, delayMs, durationMs);
  }
  void PlaySound(int id, float volume) override { GlobalSnd::PlaySoundById(id, volume); }
  void HideHint() override { g_->HideHint(); }

  // The board's break effects and blasts: pictures only, the engine has done the rest.
  void TileBreak(float x, float y, int fragmentImage) override {
    // Fragment pictures 1 and 2 are those of floor kinds 2 and 3.
    if (fragmentImage == 1 || fragmentImage == 2) EmitTileCrash(fragmentImage + 1, x, y);
  }
  void ObstacleBreak(int id, float x, float y) override {
    // Kinds 1 and 2 are the crate and the double crate; 3 is two chains crossed over the
    // cell, so both of its chains fly apart.
    if (id == 1 || id == 2) {
      EmitBoxBreak(x, y);
    } else if (id == 3) {
      EmitChainBreak(x, y);
      EmitMirroredChainBreak(x, y);
    }
  }
  void BombBlast(float x, float y) override {
    if (TParticlePackage* p = Main()) EmitRingBurst(x, y, 1, 0, 750, 10, 255, 150, 50, 2, p);
  }
  void CrossBlast(float x, float y) override {
    TParticlePackage* p = Main();
    if (!p) return;
    EmitStaggeredRingBurst(x, y, 0.25f, 0, 700, 10, 255, 150, 50, 0.75f, p);
    // Fire along the four arms, up, right, down, left, reaching over the neighbours the
    // cross breaks.
    for (float dir : {-90.0f, 0.0f, 90.0f, 180.0f})
      EmitCrossFire(x, y, dir, kCrossFireReach, 500, 64, 200, p);
  }
  void SmallBombBlast(float x, float y) override {
    if (TParticlePackage* p = Main())
      EmitStaggeredRingBurst(x, y, 64, 0, 750, 20, 255, 255, 0, 0.25f, p);
  }
  void LightningBolt(float x1, float y1, float x2, float y2, int g, int b, int holdMs) override {
    // The chips along the row break by themselves (heat), in the engine's time: the bolts
    // are the picture of it and strike nothing.
    g_->Lightnings.Add(x1, y1, x2, y2, 0.3f, 0, g, b, holdMs);
  }
  float FrameA() const override { return g_->FrameA; }

  // The fight: chips of the fight kind fly at the monster, which takes a hit as each lands.
  int FightChipId() const override { return ::FightChipId; }
  bool HasMonster() const override { return g_->Monster != nullptr; }
  void SendToMonster(const TM3ChipData* kind, float x, float y, int durationMs) override {
    TMonster* m = g_->Monster;
    if (!m) return;
    TDim at = m->GetRandHitDim();
    TMainGame* screen = g_;
    AddFlyAttackChip(kind, x, y, at.x, at.y, durationMs, [screen, m, at] {
      if (screen->SecondPackage)
        EmitStaggeredRingBurst(at.x, at.y, 1, 0, 500, 25, 0, 255, 255, 1,
                               screen->SecondPackage.get());
      m->Hit(1);
    });
  }

  // The power-ups: the engine keeps their time, the screen shows them.
  void CollectChip(const TM3ChipData* kind, float x, float y, int button, int flightMs) override {
    if (button >= 0 && button < kPowerUpCount)
      AddFlyCollectChip(kind, x, y, g_->PowerUp[button], flightMs);
  }
  void PowerUpCharged(int button) override {
    if (button < 0 || button >= kPowerUpCount) return;
    if (TPowerUpObj* b = g_->PowerUp[button]) b->Activate();
    GlobalSnd::PlaySoundById(SND_POWERUP_CHARGED);
  }
  void AmuletBolt(float x, float y, TM3ChipRef, int) override {
    // The chip breaks on the engine's clock; the bolt only shows it coming.
    const TPowerUpObj* b = g_->PowerUp[PWR_AMULET];
    if (!b) return;
    g_->Lightnings.Add(static_cast<float>(b->GetPwrX()), static_cast<float>(b->GetPwrY()), x, y,
                       0.2f, 255, 255, 0, 1000);
  }
  void ShieldBomb(float x, float y, int delayMs, int flightMs) override {
    const TPowerUpObj* b = g_->PowerUp[PWR_SHIELD];
    if (!b) return;
    AddFlyBomb(static_cast<float>(b->GetPwrX()), static_cast<float>(b->GetPwrY()), x, y, delayMs,
               flightMs, g_->SecondPackage.get());
  }

 private:
  // Null before SetupEffects: the blasts are then dropped, not sent to the default pool
  // that nothing on this screen draws.
  TParticlePackage* Main() const { return g_->MainPackage.get(); }
  TMainGame* g_;
};

}  // namespace

TMainGame::TMainGame() {
  Init(1, "MainGame", 1);
  reports_ = std::make_unique<TMainGameReports>(this);
  // A coin counts for the level that is on when it lands.
  TFlyingCash::OnArrive = [this] { AddCash(); };
  TFlyModeReverser::OnArrive = [this](int i) { ReversePowerUpNow(i); };
}

TMainGame::~TMainGame() {
  TFlyingCash::OnArrive = nullptr;
  TFlyModeReverser::OnArrive = nullptr;
  if (TFlyingCash::SparkPackage == SecondPackage.get()) TFlyingCash::SparkPackage = nullptr;
  if (SecondPackage) TUIStar::Burst = nullptr;
}

int TMainGame::CountStars(int seconds, int maxSeconds, bool monster) {
  if (monster) return 3;
  if (seconds <= 0.4 * maxSeconds) return 3;
  if (seconds <= 0.65 * maxSeconds) return 2;
  return 1;
}

std::string TMainGame::TimeString(int seconds) {
  int m = seconds / 60;
  int s = std::abs(m * 60 - seconds);
  return std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

int TMainGame::GetStars() const {
  if (!Level) return 1;
  return CountStars(Level->Seconds, Level->MaxSeconds, Monster != nullptr);
}

std::string TMainGame::GetTotalTimeString() const { return TimeString(Level ? Level->Seconds : 0); }

// ---------------------------------------------------------------- set-up

void TMainGame::OnSetup() {
  SetupM3Game();
  SetupUI();
  SetupBGUrls();
  SetupPowerUps();
  SetupEffects();
}

int TMainGame::SetupM3Game() {
  Game = std::make_unique<TM3Game>();
  Game->BaseDir = BaseDir;
  Game->BoardBorder = plat::Gfx().LoadAnimImage(
      plat::ResolvePath(GamePath("gfx/Match3/BoardBorder.png")), 72, 72, 0, 24);
  if (Game->BoardBorder) plat::Gfx().MidHandleImage(*Game->BoardBorder);
  Game->SetupArrays();
  // All four files are read even when one fails, so the message names every one that is
  // missing; the engine remembers them and refuses levels until they are whole.
  std::string error;
  if (!Game->LoadDefinitions(GamePath("data/Match3Engine/"), &error)) {
    plat::Win().MessageBox(
        "Avalorn", "The board definitions cannot be read:\n" + error + "\nNo level can be played.");
  }
  for (auto& w : Game->warnings) LogLine("%s", w.c_str());
  Game->scr = reports_.get();
  Game->ChipLight = CreateImg(GamePath("gfx/gui/mainGame/ChipLight.png"));
  if (Game->ChipLight) MidHandleImg(Game->ChipLight.get());
  Game->PickRing = CreateImg(GamePath("gfx/Match3/Chips.png") + "|Select");
  if (Game->PickRing) MidHandleImg(Game->PickRing.get());
  HintArrow = CreateImg(GamePath("gfx/gui/mainGame/HintArrow.png"));
  if (HintArrow) MidHandleImg(HintArrow.get());
  return 0;
}

int TMainGame::SetupUI() {
  UpperPanel = CreateUIImage(LocalisedPath("/gfx/MainGame/TopPanel.png"), -75, 0, this);
  UpperPanel->h = 200;
  LeftPanel =
      CreateUIImage(GamePath("gfx/gui/mainGame/LeftPanel.png"), -plat::kWideFrameX, 90, this);
  TimePanel = CreateUIImage(LocalisedPath("/gfx/mainGame/BonusPanel.png"), 1061, 194, this);
  LifePanel = CreateUIImage(LocalisedPath("/gfx/mainGame/BonusPanel2.png"), 1061, 194, this);
  LowerPanel =
      CreateUIImage(GamePath("gfx/gui/mainGame/BottomPanel.png"), -plat::kWideFrameX, 727, this);
  TimeLine = CreateUIImage(GamePath("gfx/gui/mainGame/timeline.png"), 90, 53, TimePanel);
  TimeLine->SetSpecialDrawFunction([this] { Func_DrawTimeLine(); });
  LifeLine = CreateUIImage(GamePath("gfx/gui/mainGame/Lifeline.png"), 90, 53, LifePanel);
  LifeLine->SetSpecialDrawFunction([this] { Func_DrawLifeLine(); });
  MenuButton = CreateUILightButton(LocalisedPath("/gfx/mainGame/InGameMenuButton.png"), 24, 8,
                                   UpperPanel, 0.5f);
  LevelText = CreateUIText("", 1024, 26, 60, 20, UpperPanel, TxtWhite16S);
  LevelText->SetAlign(1);
  ScoreText = CreateUIText("", 900, 26, 60, 20, UpperPanel, TxtWhite16S);
  ScoreText->SetAlign(1);
  // Coins over coins, up to "999/999", in the socket right of the coin picture.
  GoldText = CreateUIText("", 544, 22, 98, 26, UpperPanel, TxtYellow24S);
  GoldText->SetAlign(1);
  const int starX[3] = {500, 560, 620};
  for (int i = 0; i < 3; ++i)
    Star[i] = CreateUIStar(GamePath("gfx/effects/smallstar.png"), starX[i], 8, UpperPanel);
  return 0;
}

int TMainGame::SetupBGUrls() {
  for (int i = 0; i < 15; ++i)
    BackgroundUrls[i] = GamePath("gfx/Backgrounds/Background-" + std::to_string(i + 1));
  return 0;
}

int TMainGame::SetupEffects() {
  DropsList.reserve(kMaxDrops);
  // The pictures are shared by every pool of the game; the first screen to need them
  // reads the list.
  if (ParticleImages.empty()) LoadParticleImages("gfx/Effects/Particles/ParticlesList.txt");
  MainPackage = CreateParticlePackage(kMainParticles);
  SecondPackage = CreateParticlePackage(kSecondParticles);
  TimeLinePackage = CreateParticlePackage(kTimeLineParticles);
  SetupBoardEffects();
  SetupLightning();
  // The top panel's stars shower over the panels; coins trail sparks there too.
  TUIStar::Burst = [this](int sx, int sy) {
    if (SecondPackage)
      EmitStarBurst(static_cast<float>(sx), static_cast<float>(sy), SecondPackage.get());
  };
  TFlyingCash::SparkPackage = SecondPackage.get();
  return 0;
}

// ---------------------------------------------------------------- levels

std::unique_ptr<TM3Level> TMainGame::LoadLevel(const std::string& path, std::string* error) {
  if (!Game) {
    if (error) *error = "the level screen is not set up";
    return nullptr;
  }
  return CreateM3Level(path, Game.get(), 1, error);
}

int TMainGame::SetData(TM3Level* level) {
  Level = level;
  levelFreed_ = false;
  if (Game) {
    Game->SetLevel(level);
    Game->MoveLevelCenterToPosition(512, 384);
  }
  return 0;
}

void TMainGame::FreeBackground() { Background.reset(); }

void LinkProfileToPlay() {
  // Through the globals, not screens bound here: the links reach whatever level screen
  // and pop-up are registered when the profile calls, or none.
  TProfileLinks& links = ProfileLinks();
  links.LoadLevel = [](const std::string& path, std::string* error) -> std::unique_ptr<TM3Level> {
    if (!MainGame) return nullptr;
    return MainGame->LoadLevel(path, error);
  };
  links.ShowLevel = [](TM3Level* level) {
    if (MainGame) MainGame->SetData(level);
  };
  links.LevelGone = [](const TM3Level* level) {
    if (MainGame && MainGame->Level == level) MainGame->SetData(nullptr);
  };
  links.ForgetLevelBackground = [] {
    if (MainGame) MainGame->FreeBackground();
  };
  links.PickNewGameMode = [] {
    if (PickMode) PickMode->GoShow();
  };
}

bool TMainGame::isNeedToLoadBackground() const {
  return !CurrProfile || !Background || Background->index != CurrProfile->CurrBG;
}

bool TMainGame::isLevelPlayable() const {
  return Level && !levelFreed_ && Game && Game->level == Level && Level->rows > 0 &&
         Level->cols > 0 && !Level->tile.empty();
}

void TMainGame::OnPrepare() {
  popUpShown_ = false;
  leaveUnplayable_ = false;
  if (!isLevelPlayable()) {
    // The level file could not be loaded: nothing to play and nothing to win. The
    // player is sent back as soon as this screen runs.
    leaveUnplayable_ = true;
    PrepareClearings();
    if (CurrProfile)
      LogLine("The level %d-%d cannot be played.", CurrProfile->CurrStageID,
              CurrProfile->CurrLevelId);
    ResetFrameTime();
    return;
  }
  PrepareGame();
  PrepareBackground();
  PrepareClearings();
  PrepareMonster();
  PrepareStars();
  PrepareHint();
  PreparePowerUps();
  Calculate();
  Draw();
  if (!Monster) {
    LogLine("PLAY MUSIC");
    GlobalSnd::PlayLevelMusic();
  } else {
    GlobalSnd::PlayMusicById(MUS_MONSTER);
  }
  PrepareBegin();
  if (Profiles) Profiles->Save();
  ResetFrameTime();
}

int TMainGame::PrepareGame() {
  Mode = MODE_Normal;
  TimeLineCurrPer = 1.0f;
  if (CurrProfile && LevelText)
    LevelText->SetText(std::to_string(CurrProfile->CurrStageID) + " - " +
                       std::to_string(CurrProfile->CurrLevelId) + " ");
  NextLightTime = Now() + 10000;
  return 0;
}

int TMainGame::PrepareBackground() {
  if (CurrProfile) CurrProfile->SetCurrScreen(this);
  return LoadBackground();
}

int TMainGame::DrawBackgroundAt(float alpha) {
  auto& g = plat::Gfx();
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(255, 255, 255);
  g.SetAlpha(alpha);
  if (Background && Background->isFound) {
    Background->Draw();
  } else {
    g.SetColor(22, 74, 120);
    g.DrawRect(-plat::kWideFrameX, 0, plat::kCanvasW, plat::kCanvasH);
    g.SetColor(255, 255, 255);
  }
  g.SetAlpha(1);
  return 0;
}

int TMainGame::LoadBackground() {
  int bg = CurrProfile ? std::clamp(CurrProfile->CurrBG, 0, 14) : 2;
  if (!Background || Background->index != bg) {
    // The old pictures go before the new ones load, so that two never share the memory.
    Background.reset();
    Background = CreateBackground(BackgroundUrls[bg]);
    Background->index = bg;
  }
  if (!Background->isLoaded) Background->Load();
  LastLoadedBG = bg;
  return 0;
}

int TMainGame::PrepareClearings() {
  // Nothing of the last level's effects may show in this one. The time line's pool goes
  // too: its risers would otherwise stand at the last level's height.
  for (TParticlePackage* p : {MainPackage.get(), SecondPackage.get(), TimeLinePackage.get()})
    if (p) p->Clear();
  ClearBoardEffects();
  DropsList.clear();
  Lightnings.Clear();
  if (Game) Game->fantomList.clear();
  ClearCaptions();
  ClearFlyObjects();
  LightningsAtEnd.Clear();
  CurrHint.reset();
  return 0;
}

int TMainGame::PrepareMonster() {
  Monster = nullptr;
  if (CurrProfile)
    Monster = FindMonster(MonsterIdForLevel(CurrProfile->CurrStageID, CurrProfile->CurrLevelId));
  if (!Monster) {
    if (Game) Game->MoveLevelCenterToPosition(512, 410);
    return 0;
  }
  LinkMonster();
  Monster->Reset();
  if (CurrProfile) CurrProfile->HitPoints = CurrProfile->MaxHitPoints;
  CurrHitPoints = CurrProfile ? static_cast<float>(CurrProfile->MaxHitPoints) : 0;
  TimeLineCurrPer = 1.0f;
  if (Game) Game->MoveLevelCenterToPosition(512, 240);
  return 0;
}

void TMainGame::LinkMonster() {
  TMonster::TLinks& l = TMonster::Links();
  l.GatherBurst = [this](float px, float py, int r, int g, int b) {
    if (SecondPackage) EmitGatherBurst(px, py, r, g, b, SecondPackage.get());
  };
  l.DeathBurst = [this](float px, float py) {
    if (SecondPackage) EmitMonsterDeath(px, py, SecondPackage.get());
  };
  l.Bolt = [this](float px, float py, float thickness, int r, int g, int b,
                  std::function<void()> onStrike) {
    // The damage lands with the strike.
    FireMonsterBolt(LightningsAtEnd, px, py, thickness, r, g, b, std::move(onStrike));
  };
  l.HitPlayer = [this](int points) { HitPlayer(points); };
  l.PlaySound = [](int id) { GlobalSnd::PlaySoundById(id); };
  l.LevelNormal = [this] { return State == NORMAL; };
  l.Win = [this] { WIN(); };
}

int TMainGame::UpdateMonster() {
  if (!Monster || !CurrProfile) return 0;
  const float hp = static_cast<float>(CurrProfile->HitPoints);
  CurrHitPoints = ApproachValue(CurrHitPoints, hp, PlayerHitPointsSpeed);
  if (State == NORMAL && CurrHitPoints <= 0 && CurrProfile->HitPoints == 0) {
    LOSE_MONSTER();
    return 0;
  }
  const float maxHp = static_cast<float>(std::max(1, CurrProfile->MaxHitPoints));
  TimeLineCurrPer = ApproachValue(TimeLineCurrPer, CurrHitPoints / maxHp, 0.02f);
  Monster->Update();
  if (LifeLine && LifeLine->obj) {
    float h = std::floor(304.0f * std::clamp(TimeLineCurrPer, 0.0f, 1.0f));
    LifeLine->SetRect(24, h, 0, 304 - h, 24, h);
    plat::Gfx().SetImageHandle(*LifeLine->obj, 0, -(304 - h));
    UpdateLifeLineParticles(static_cast<int>(h));
  }
  return 0;
}

int TMainGame::DrawMonster() {
  if (Monster) Monster->Draw();
  return 0;
}

int TMainGame::PrepareStars() {
  for (TUIStar* s : Star)
    if (s) s->Hide();
  return 0;
}

int TMainGame::PrepareHint() {
  HintTime = Now() + 12000;
  CurrHint.reset();
  return 0;
}

int TMainGame::PrepareBegin() {
  State = BEGIN;
  if (Game) Game->Calculate();
  FrameA = dFrameA = 0;
  for (TUIImage* p : {UpperPanel, LeftPanel, TimePanel, LifePanel, LowerPanel})
    if (p) p->Disable();
  switch (LooksRand(1, 5)) {
    case 1:
      Begin_One();
      break;
    case 2:
      Begin_Two();
      break;
    case 3:
      Begin_Three();
      break;
    case 4:
      Begin_Four();
      break;
    default:
      Begin_Five();
      break;
  }
  AddBeginCaptions();
  Calculate();
  return 0;
}

void TMainGame::ForEachTile(TileWalk walk, const std::function<void(TM3Tile*, int, int)>& f) {
  if (!Level) return;
  int rows = Level->rows, cols = Level->cols;
  if (walk == TileWalk::ColumnsTopFirst || walk == TileWalk::ColumnsBottomFirst) {
    for (int c = 0; c < cols; ++c)
      for (int k = 0; k < rows; ++k) {
        int r = walk == TileWalk::ColumnsBottomFirst ? rows - 1 - k : k;
        TM3Tile* t = Level->GetTileByPosition(r, c);
        if (t && t->td[0]) f(t, c, k);
      }
    return;
  }
  for (int k = 0; k < rows; ++k) {
    int r = walk == TileWalk::RowsBottomFirst ? rows - 1 - k : k;
    for (int c = 0; c < cols; ++c) {
      TM3Tile* t = Level->GetTileByPosition(r, c);
      if (t && t->td[0]) f(t, k, c);
    }
  }
}

namespace {
// A flight into place, fading in and growing from nothing, with its control points at a
// third and two thirds of the way.
void FlyIn(TM3Tile* t, float sx, float sy, int delay, int time) {
  float x = t->ActDrawX, y = t->actDrawY;
  auto* f = AddFlyingTile(t, {.startX = sx,
                              .startY = sy,
                              .endX = x,
                              .endY = y,
                              .control1X = sx + (x - sx) * 0.33f,
                              .control1Y = sy + (y - sy) * 0.33f,
                              .control2X = sx + (x - sx) * 0.66f,
                              .control2Y = sy + (y - sy) * 0.66f,
                              .delay = delay,
                              .flyTime = time,
                              .startAlpha = 0,
                              .startScale = 0});
  f->isSin = 0;
}

// The flights of a win or a loss leave from the tile's place along the path given,
// fading out and turning a quarter in two seconds, and stay parked where they end.
void FlyAway(TM3Tile* t, TTileFlight path) {
  path.startX = t->ActDrawX;
  path.startY = t->actDrawY;
  path.flyTime = 2000;
  path.endAlpha = 0;
  path.endRotation = -90;
  auto* f = AddFlyingTile(t, path);
  f->DontDestroy = 1;
}
}  // namespace

int TMainGame::Begin_One() {
  int delay = 0;
  ForEachTile(TileWalk::ColumnsTopFirst, [&](TM3Tile* t, int, int) {
    float sx = 1500, sy = static_cast<float>(LooksRand(0, plat::kFrameH));
    float tx = t->ActDrawX, ty = t->actDrawY;
    // Drawn from the looks stream second control point first, the order it has always
    // been read in, so that the same seed flies the tiles in the same way.
    float my2 = LooksRnd(0.6f, 0.9f), mx2 = LooksRnd(0.6f, 0.9f);
    float my1 = LooksRnd(0.1f, 0.4f), mx1 = LooksRnd(0.1f, 0.4f);
    auto* f = AddFlyingTile(t, {.startX = sx,
                                .startY = sy,
                                .endX = tx,
                                .endY = ty,
                                .control1X = sx + (tx - sx) * mx1,
                                .control1Y = sy + (ty - sy) * my1,
                                .control2X = sx + (tx - sx) * mx2,
                                .control2Y = sy + (ty - sy) * my2,
                                .delay = delay,
                                .flyTime = 1000,
                                .startAlpha = 0,
                                .startScale = 0});
    f->isSin = 0;
    delay += 15;
  });
  return 0;
}

int TMainGame::Begin_Two() {
  int delay = 0;
  ForEachTile(TileWalk::RowsBottomFirst, [&](TM3Tile* t, int, int) {
    FlyIn(t, t->ActDrawX, t->actDrawY - plat::kFrameH, delay, 750);
    delay += 10;
  });
  return 0;
}

int TMainGame::Begin_Three() {
  ForEachTile(TileWalk::RowsBottomFirst, [&](TM3Tile* t, int k, int) {
    FlyIn(t, t->ActDrawX, t->actDrawY - plat::kFrameH, 250 * k + LooksRand(0, 250), 750);
  });
  return 0;
}

int TMainGame::Begin_Four() {
  ForEachTile(TileWalk::RowsBottomFirst, [&](TM3Tile* t, int k, int) {
    FlyIn(t, t->ActDrawX + (k % 2 == 0 ? plat::kCanvasW : -plat::kCanvasW), t->actDrawY, 75 * k,
          1500);
  });
  return 0;
}

int TMainGame::Begin_Five() {
  ForEachTile(TileWalk::ColumnsBottomFirst, [&](TM3Tile* t, int k, int) {
    FlyIn(t, t->ActDrawX, t->actDrawY + (k % 2 == 0 ? plat::kFrameH : -plat::kFrameH), 75 * k,
          1500);
  });
  return 0;
}

int TMainGame::Win_One() {
  int delay = 1100;
  ForEachTile(TileWalk::RowsTopFirst, [&](TM3Tile* t, int, int) {
    float tx = t->ActDrawX, ty = t->actDrawY;
    FlyAway(t, {.endX = tx - plat::kCanvasW,
                .endY = ty - 512,
                .control1X = tx,
                .control1Y = ty - 512,
                .control2X = tx - plat::kCanvasW,
                .control2Y = ty,
                .delay = delay});
    delay += 10;
  });
  return 0;
}

int TMainGame::Win_Two() {
  int delay = 1100;
  ForEachTile(TileWalk::RowsBottomFirst, [&](TM3Tile* t, int, int) {
    float tx = t->ActDrawX, ty = t->actDrawY;
    float e = LooksRand(0, 1) ? static_cast<float>(plat::kCanvasW) : tx - plat::kCanvasW;
    FlyAway(t, {.endX = e,
                .endY = ty + 512,
                .control1X = tx,
                .control1Y = ty + 512,
                .control2X = e,
                .control2Y = ty,
                .delay = delay});
    delay += 10;
  });
  return 0;
}

int TMainGame::Win_Three() {
  int delay = 1100;
  ForEachTile(TileWalk::RowsBottomFirst, [&](TM3Tile* t, int, int) {
    float tx = t->ActDrawX, ty = t->actDrawY;
    float d = static_cast<float>(LooksRand(-128, 128));
    FlyAway(t, {.endX = tx + d,
                .endY = ty + plat::kFrameH,
                .control1X = tx,
                .control1Y = ty,
                .control2X = tx,
                .control2Y = ty + plat::kFrameH,
                .delay = delay});
    delay += 10;
  });
  return 0;
}

// ---------------------------------------------------------------- per frame

void TMainGame::OnUpdate() {
  if (leaveUnplayable_) {
    leaveUnplayable_ = false;
    if (CurrProfile && CurrProfile->CurrScreen == this) {
      CurrProfile->SetCurrScreen(Control::GetScreenByName("MapScreen"));
      if (CurrProfile->CurrStageID == 1 && CurrProfile->CurrLevelId == 1)
        CurrProfile->SetCurrScreen(nullptr);
    }
    LevelNotPlayable(CurrProfile);
    return;
  }
  if (Level) {
    int score = (CurrProfile ? CurrProfile->Score : 0) + Level->Score;
    if (ScoreText && score != shownScore_) {
      shownScore_ = score;
      ScoreText->SetText(std::to_string(score));
    }
    if (GoldText && (Level->Cash != shownCash_ || Level->TotalCoins != shownTotalCoins_)) {
      shownCash_ = Level->Cash;
      shownTotalCoins_ = Level->TotalCoins;
      GoldText->SetText(std::to_string(Level->Cash) + "/" + std::to_string(Level->TotalCoins));
    }
  }
  UpdateMonster();
  UpdateFrame();
  switch (State) {
    case NORMAL:
      UpdateState_NORMAL();
      break;
    case BEGIN:
      UpdateState_BEGIN();
      break;
    case WIN_STATE:
      UpdateState_WIN();
      break;
    case LOSE_STATE:
      UpdateState_LOSE();
      break;
    default:
      break;
  }
}

int TMainGame::UpdateFrame() {
  FrameA = ApproachValue(FrameA, dFrameA, 0.05f);
  return 0;
}

int TMainGame::UpdateState_BEGIN() {
  if (!FlyObjects().empty()) return 0;
  dFrameA = 1;
  UpperPanel->Enable();
  bool timed = CurrProfile && CurrProfile->Mode == 1;
  if (!Monster) {
    if (timed) {
      TimePanel->Enable();
      TimePanel->MoveIn(TUIDirection::Right, 0.02f, 0);
    }
    LeftPanel->Enable();
    LeftPanel->MoveIn(TUIDirection::Left, 0.02f, 0);
  } else {
    if (PowerUpsAvailableDuringFight) {
      LeftPanel->Enable();
      LeftPanel->MoveIn(TUIDirection::Left, 0.02f, 0);
    }
    LifePanel->Enable();
    LifePanel->MoveIn(TUIDirection::Right, 0.02f, 0);
  }
  LowerPanel->Enable();
  LowerPanel->MoveIn(TUIDirection::Down, 0.02f, 0);
  UpperPanel->MoveIn(TUIDirection::Up, 0.02f, 0);
  State = NORMAL;
  if (Dialogs) Dialogs->CheckDialogs_Level_Begin();
  // The level clock starts with play, not with the fly-in: the first second is counted
  // on the first frame of play.
  NextSecond = Now();
  return 0;
}

void TMainGame::FeedEngine() {
  Game->Delta = Delta;
  Game->GameMs = Now();
  Game->MarkerCheats = MarkerCheats;
  Game->pointer.x = Mouse.x;
  Game->pointer.y = Mouse.y;
  Game->pointer.leftHit = Mouse.leftPressed > 0;
  Game->pointer.leftDown = Mouse.leftHolded != 0;
  Game->pointer.rightHit = Mouse.rightPressed > 0;
}

int TMainGame::UpdateState_NORMAL() {
  UpdateTutorial();
  if (!Game || !Level) return 0;
  FeedEngine();
  Game->update();
  if (Now() > NextLightTime) {
    ShowLights();
    // The light-up only changes the look: its timing comes from the looks stream, so a
    // replay of the same moves gives the same game.
    NextLightTime = Now() + 15000 + 2000 * LooksRand(1, 5);
  }
  // The engine decides what the pass left, for this screen and the autoplayer alike.
  switch (Game->BoardOutcome(Mode == MODE_Normal)) {
    case TM3Game::M3BOARD_CLEARED:
      if (!Monster && isLevelPlayable()) WIN();
      break;
    case TM3Game::M3BOARD_NOMOVES:
      NoMoreMoves();
      break;
    default:
      break;
  }
  if (State != NORMAL) return 0;
  UpdateMode();
  UpdateTime();
  if (State != NORMAL) return 0;
  UpdateHint();
  // The engine's developer keys, only with the cheat marker.
  if (MarkerCheats) {
    for (int key : {'E', 'N', '1', '2', '3'})
      if (plat::In().KeyHit(key)) Game->CHEATS(key);
  }
  return 0;
}

bool TMainGame::isReadyForMove() const {
  return State == NORMAL && Mode == MODE_Normal && Game && Game->level && Game->isSettled() &&
         Game->ChipsAreMoving == 0 && Game->pairsList.empty();
}

int TMainGame::UpdateMode() {
  if (Mode == MODE_Hammer_Slam) return Update_MODE_Hammer_Slam();
  // A beaten monster takes the board out of the player's hands while it sinks.
  if (Monster && Monster->State == 2) return 0;
  const int tool = ToolButton(Mode);
  if (tool >= 0) {
    // A right press hands the tool back (it flies home); a press on its own button puts
    // it back at once.
    if (Mouse.rightPressed > 0) {
      ReverseMode();
      Mode = MODE_Normal;
      return 0;
    }
    TPowerUpObj* b = PowerUp[tool];
    if (Mouse.leftPressed > 0 && b && b->isOverAlways()) {
      if (Game) Game->powerUps.ReturnTool(tool);
      b->ActivateBack();
      // The release of this press must not take the tool again.
      b->IgnoreHeldPress();
      Mode = MODE_Normal;
      plat::In().Flush();
      Mouse.clear();
      return 0;
    }
  }
  switch (Mode) {
    case MODE_Normal:
      Game->CONTROL_INTERFACE();
      break;
    case MODE_Hammer:
      Update_MODE_Hammer();
      break;
    case MODE_Potion:
      Update_MODE_Potion();
      break;
    case MODE_Shuffle:
      Update_MODE_Shuffle();
      break;
    case MODE_DeletePicked:
      Update_MODE_DeletePicked();
      break;
    default:
      break;
  }
  return 0;
}

int TMainGame::Update_MODE_Shuffle() {
  // The engine keeps the reshuffle's timing (the flights on screen follow it), so the
  // autoplayer, which has no flights, waits exactly as long.
  if (Game->FlyingChips() == 0) Mode = MODE_Normal;
  return 0;
}

int TMainGame::UpdateTime() {
  int now = Now();
  bool timed = CurrProfile && CurrProfile->Mode == 1;
  if (Level->UpdateClock(now, &NextSecond, timed && !Monster)) LOSE();
  if (!Monster) {
    float r = static_cast<float>(std::max<int64_t>(0, NextSecond - now));
    float target = 1.0f;
    if (Level->MaxSeconds > 0)
      target = std::max(0.0f, 1.0f - (r + 1000.0f * Level->Seconds) /
                                         (1000.0f * static_cast<float>(Level->MaxSeconds)));
    // A plain step: the bar is cut to whole pixels, where a snap could show.
    TimeLineCurrPer = StepToward(TimeLineCurrPer, target, 0.001f * Delta);
  }
  if (timed && TimeLine && TimeLine->obj) {
    float h = std::floor(304.0f * TimeLineCurrPer);
    TimeLine->SetRect(24, h, 0, 304 - h, 24, h);
    plat::Gfx().SetImageHandle(*TimeLine->obj, 0, -(304 - h));
    UpdateTimeLineParticles(static_cast<int>(h));
  }
  return 0;
}

int TMainGame::UpdateTimeLineParticles(int h) {
  int now = Now();
  if (!TimeLinePackage || now <= TimeLinePart) return 0;
  TimeLinePart = now + LooksRand(50, 100);
  TParticlePackage* pool = TimeLinePackage.get();
  // Positions are the line's own: its bottom is at 300, the top of the fill at 300 - h.
  // One spark rises from the bottom to the top of the fill, slowing over its upper half
  // ...
  int rx = LooksRand(4, 20);
  EmitRouteParticle(0, 15, rx, 300, rx, 300 - h, rx, 300, rx, 300 - h / 2, 255, 255, 255, 255, 255,
                    255, 1, 0, 0.1f, 0.5f, 0.1f, 0.5f, 0, 0, kBlendLight, 0, 2500, pool, 1);
  // ... and four flicker briefly on the fill's edge.
  for (int k = 0; k < 4; ++k) {
    int sx = LooksRand(2, 22), sy = 300 - h + 6 + LooksRand(-2, 2);
    EmitRouteParticle(0, 2, sx, sy, sx, sy, sx, sy, sx, sy, 255, 255, 255, 255, 255, 255, 1, 0,
                      0.25f, 0.5f, 0.25f, 0.5f, 0, 0, kBlendLight, 0, 250, pool, -1);
  }
  return 0;
}

int TMainGame::UpdateLifeLineParticles(int h) { return UpdateTimeLineParticles(h); }

int TMainGame::UpdateHint() {
  if (Now() > HintTime) ShowHint();
  return 0;
}

int TMainGame::ShowHint() {
  HintTime = Now() + 18000;
  if (!Game) return 0;
  CurrHint = Game->GetSwapHint();
  LogLine("isAnyMoveAvailable_SWAP() = %d", Game->isAnyMoveAvailable_SWAP());
  if (!CurrHint) LogLine("NO HINT!");
  return 0;
}

int TMainGame::HideHint() {
  if (CurrHint) CurrHint->Hide();
  return 0;
}

int TMainGame::ShowReds(int ms) { return Game ? Game->LightUpTiles(ms) : 0; }
int TMainGame::ShowLights() { return Game ? Game->LightUpBoard() : 0; }

int TMainGame::UpdateState_WIN() {
  // A cleared board is won at once, as the engine decides it (the clock stops, no move
  // is taken); the level ends only once the last broken piece has flown off as well.
  if (popUpShown_ || !OnlyParkedFlyObjects() || !BoardEffectList().empty()) return 0;
  popUpShown_ = true;
  if (LevelSummary) LevelSummary->Show();
  return 0;
}

int TMainGame::UpdateState_LOSE() {
  if (popUpShown_ || !OnlyParkedFlyObjects()) return 0;
  popUpShown_ = true;
  if (Lose) {
    Lose->SetNormal(Monster ? 0 : 1);
    Lose->Show();
  }
  return 0;
}

int TMainGame::AddScore(float, float, int points) {
  if (Level) Level->Score += points;
  return 0;
}

int TMainGame::AddDrop(const TM3ChipData* kind, float fromX, float fromY) {
  if (!kind || !Game || DropsList.size() >= DropsList.capacity()) return 0;
  TM3Drop& d = DropsList.emplace_back();
  d.myM3Game = Game.get();
  d.myM3Level = Level;
  d.obj = kind;
  d.x = fromX;
  d.y = fromY;
  // A hop sideways, left or right alike; only the look depends on it.
  d.ax = LooksRnd(0.5f, 2.0f) * (LooksRand(0, 1) ? 1.0f : -1.0f);
  d.update();
  return 0;
}

int TMainGame::DrawDrops() {
  // Drops step with the frame's delta in every state: they go on falling while the
  // board flies away.
  if (Game) Game->Delta = Delta;
  const int now = Now();
  for (TM3Drop& d : DropsList) {
    if (d.update()) continue;
    // A falling chip sheds sparks until it starts to fade.
    if (MainPackage && d.Alpha >= 0.75f && now >= d.PartTime) {
      d.PartTime = now + 25;
      EmitChipSpark(d.x + static_cast<float>(LooksRand(-8, 8)),
                    d.y + static_cast<float>(LooksRand(-8, 8)), 16, 500, 0, MainPackage.get());
    }
    d.draw();
  }
  std::erase_if(DropsList, [](const TM3Drop& d) { return d.dead; });
  return 0;
}

int TMainGame::AddCash() {
  if (Level) Level->Cash += 1;
  return 0;
}

int TMainGame::HitPlayer(int points) {
  if (CurrProfile) CurrProfile->HitPoints = std::max(0, CurrProfile->HitPoints - points);
  return 0;
}

int TMainGame::SetState(int state) {
  State = state;
  return 0;
}

int TMainGame::SetMode(int mode) {
  Mode = mode;
  return 0;
}

// ---------------------------------------------------------------- endings

int TMainGame::WIN() {
  GlobalSnd::PlaySoundById(SND_LEVEL_WON);
  dFrameA = 0;
  if (Game) {
    Game->ClearPairs();
    // Chips still flying to their buttons count: the summary saves the profile.
    Game->powerUps.LandAllCollects(*Game);
  }
  State = WIN_STATE;
  popUpShown_ = false;
  AddWinCaption();
  GlobalSnd::PlayMusicById(MUS_WIN);
  switch (LooksRand(1, 3)) {
    case 1:
      Win_One();
      break;
    case 2:
      Win_Two();
      break;
    default:
      Win_Three();
      break;
  }
  UpperPanel->MoveOut(TUIDirection::Up, 0.02f, 0);
  LeftPanel->MoveOut(TUIDirection::Left, 0.02f, 0);
  if (Monster) LifePanel->MoveOut(TUIDirection::Right, 0.02f, 0);
  if (CurrProfile && CurrProfile->Mode == 1) TimePanel->MoveOut(TUIDirection::Right, 0.02f, 0);
  LowerPanel->MoveOut(TUIDirection::Down, 0.02f, 0);
  return 0;
}

int TMainGame::CheatWin() {
  if (Level) Level->Cash = Level->TotalCoins;
  return WIN();
}

int TMainGame::LOSE() {
  GlobalSnd::PlaySoundById(SND_LOST_ON_TIME);
  AddLoseCaption();
  EnterLoseState();
  return 0;
}

int TMainGame::LOSE_MONSTER() {
  AddLoseMonsterCaption();
  EnterLoseState();
  return 0;
}

void TMainGame::EnterLoseState() {
  if (Game) Game->powerUps.LandAllCollects(*Game);
  State = LOSE_STATE;
  popUpShown_ = false;
  GlobalSnd::PlayMusicById(MUS_LOSE);
  dFrameA = 0;
  // Bottom row first: the board crumbles from below.
  int delay = 100;
  ForEachTile(TileWalk::RowsBottomFirst, [&](TM3Tile* t, int, int) {
    float tx = t->ActDrawX, ty = t->actDrawY;
    float d = static_cast<float>(LooksRand(-128, 128));
    FlyAway(t, {.endX = tx + d,
                .endY = ty + plat::kFrameH,
                .control1X = tx + d,
                .control1Y = ty,
                .control2X = tx + d,
                .control2Y = ty + plat::kFrameH,
                .delay = delay++});
  });
}

int TMainGame::NoMoreMoves() {
  AddNoMovesCaption();
  return Shuffle();
}

int TMainGame::Shuffle() {
  if (Game) Game->Reshuffle(1);
  Mode = MODE_Shuffle;
  GlobalSnd::PlaySoundById(SND_SHUFFLE);
  return 0;
}

int TMainGame::GoMenu() {
  if (InGameMenu) InGameMenu->GoShow();
  return 0;
}

// ---------------------------------------------------------------- drawing

int TMainGame::DrawM3Game() {
  auto& g = plat::Gfx();
  g.SetRotation(0);
  g.SetScale(1, 1);
  g.SetAlpha(1);
  if (Background && Background->isFound) {
    Background->Draw();
  } else {
    // Without a background: the deep Aegean, darker towards the bottom.
    DrawBackdrop(nullptr, CreateRGB(22, 74, 120), CreateRGB(-2, -5, -7), 8);
  }
  g.SetBlend(plat::Blend::Alpha);
  if (isLevelPlayable()) Game->draw();
  if (CurrHint && Game) {
    if (CurrHint->Draw(Game.get(), HintArrow, Mouse.leftPressed > 0)) CurrHint.reset();
  }
  return 0;
}

void TMainGame::OnDraw() {
  DrawM3Game();
  if (Game) Game->DrawFantoms();
  DrawLightnings();
  DrawFlyObjectsFirst();
  DrawBoardEffects();
  if (MainPackage) DrawParticlesAndReset(MainPackage.get());
  DrawDrops();
  DrawMonster();
}

void TMainGame::OnDrawEnd() {
  DrawPowerUps();
  DrawFlyObjects();
  DrawLightnigsAtEnd();
  if (SecondPackage) DrawParticlesAndReset(SecondPackage.get());
  UpdateAndDrawCaptions();
  DrawTutorial();
  DrawCursor();
}

int TMainGame::DrawLightnings() {
  Lightnings.Draw();
  return 0;
}

int TMainGame::DrawLightnigsAtEnd() {
  LightningsAtEnd.Draw();
  return 0;
}

namespace {
// The line's sparks over the line, in its own coordinates.
void DrawLineSparks(TParticlePackage* pool, const TUIImage* line) {
  if (!pool || !line) return;
  pool->Ax = line->x;
  pool->Ay = line->y;
  pool->PackageAlpha = line->Alpha;
  if (pool) DrawParticlesAndReset(pool);
}
}  // namespace

int TMainGame::Func_DrawTimeLine() {
  DrawLineSparks(TimeLinePackage.get(), TimeLine);
  return 0;
}

int TMainGame::Func_DrawLifeLine() {
  DrawLineSparks(TimeLinePackage.get(), LifeLine);
  return 0;
}

// ---------------------------------------------------------------- power-ups

int TMainGame::SetupPowerUps() {
  TPowerUpObj::LoadClassImages();
  for (int i = 0; i < kPowerUpCount; ++i) {
    PowerUp[i] = CreatePowerUpButton(i, GamePath("gfx/gui/mainGame/PowerUp" + std::to_string(i)), 0,
                                     106 * i, LeftPanel);
    PowerUp[i]->Screen = this;
  }
  Cursor[0] = LoadWidgetImage(GamePath("gfx/gui/mainGame/Mode_Hammer.png"), -1);
  if (Cursor[0]) plat::Gfx().SetImageHandle(*Cursor[0], 70, 80);
  Cursor[1] = LoadWidgetImage(GamePath("gfx/gui/mainGame/Mode_Potion.png"), -1);
  Cursor[5] = LoadWidgetImage(GamePath("gfx/gui/mainGame/Mode_Book.png"), -1);
  if (Cursor[5]) plat::Gfx().MidHandleImage(*Cursor[5]);
  // The book's rays get their pool now rather than in the middle of a level.
  TFlyTool6Effect::Rays();
  return 0;
}

int TMainGame::PreparePowerUps() {
  if (!Game) return 0;
  TM3PowerUps& pw = Game->powerUps;
  // The charge is the profile's: it carries over from level to level and through
  // restarts, and is saved with it.
  pw.Bind(CurrProfile ? &CurrProfile->CurrPowerUp : nullptr);
  TPowerUpObj::ReadCollectNeeds();
  pw.SetNeeds(TPowerUpObj::CollectNeed);
  for (int i = 0; i < kPowerUpCount; ++i)
    pw.available[i] = CurrProfile ? CurrProfile->isPowerUpAvailable(i) : i == PWR_HAMMER;
  pw.Prepare(*Game);
  HammerPer = 0;
  HammerSlamTile = nullptr;
  ByloHammerSlam = 0;
  for (int i = 0; i < kPowerUpCount; ++i) {
    TPowerUpObj* b = PowerUp[i];
    if (!b) continue;
    b->SetMyChip(pw.kind[i]);
    b->Prepare();
    b->Deactivate();
    if (pw.active[i]) b->ActivateBack();
  }
  return 0;
}

int TMainGame::ToolButton(int mode) {
  switch (mode) {
    case MODE_Hammer:
      return PWR_HAMMER;
    case MODE_Potion:
      return PWR_POTION;
    case MODE_DeletePicked:
      return PWR_BOOK;
    default:
      return -1;
  }
}

TPowerUpObj* TMainGame::isChipToBeCollected(const TM3ChipData* kind) const {
  if (Monster || !Game) return nullptr;
  const int i = Game->powerUps.CollectorFor(kind);
  return i >= 0 ? PowerUp[i] : nullptr;
}

int TMainGame::UsePowerUp(int index) {
  // Only in play: a board flying away at a win or a loss takes no power-up.
  if (!Game || index < 0 || index >= kPowerUpCount || Mode != MODE_Normal || State != NORMAL)
    return 0;
  switch (index) {
    case PWR_HAMMER:
    case PWR_POTION:
    case PWR_BOOK:
      // The charge stays until the tool is applied: handing it back loses nothing.
      if (!Game->powerUps.TakeTool(index)) return 0;
      if (PowerUp[index]) PowerUp[index]->Deactivate();
      HammerPer = 0;
      Mode = index == PWR_BOOK ? MODE_DeletePicked : index + 1;
      break;
    case PWR_AMULET:
      UsePowerUp_Amuleth();
      break;
    case PWR_SHIELD:
      UsePowerUp_Shield();
      break;
    default:
      UsePowerUp_Cristal();
      break;
  }
  return 0;
}

int TMainGame::UsePowerUp_Amuleth() {
  // The bolts come back through the listener, one per struck chip.
  if (Game && Game->powerUps.FireAmulet(*Game) && PowerUp[PWR_AMULET])
    PowerUp[PWR_AMULET]->Deactivate();
  return 0;
}

int TMainGame::UsePowerUp_Shield() {
  if (Game && Game->powerUps.FireShield(*Game) && PowerUp[PWR_SHIELD])
    PowerUp[PWR_SHIELD]->Deactivate();
  return 0;
}

int TMainGame::UsePowerUp_Cristal() {
  if (!Game || !Game->powerUps.FireCrystal(*Game)) return 0;
  if (PowerUp[PWR_CRYSTAL]) PowerUp[PWR_CRYSTAL]->Deactivate();
  // The pointer waits for the chips to come back, as after a board without moves.
  Mode = MODE_Shuffle;
  return 0;
}

int TMainGame::ReverseMode() {
  const int i = ToolButton(Mode);
  Mode = MODE_Normal;
  if (i < 0 || !PowerUp[i]) return 0;
  // The tool leaves from where its picture was drawn.
  float px = Mouse.x, py = Mouse.y;
  if (i == PWR_HAMMER) {
    px += static_cast<float>(CurAdX);
    py += static_cast<float>(curAdY);
  }
  AddFlyModeReverser(i, Cursor[i], px, py, *PowerUp[i]);
  return 0;
}

int TMainGame::ReversePowerUpNow(int index) {
  if (index < 0 || index >= kPowerUpCount) return 0;
  if (Game) Game->powerUps.ReturnTool(index);
  if (PowerUp[index] && (!Game || Game->powerUps.active[index])) PowerUp[index]->ActivateBack();
  return 0;
}

int TMainGame::RevealPowerUp(int index) { return ReversePowerUpNow(index); }

int TMainGame::ChargePowerUp(int index) {
  if (!Game || index < 0 || index >= kPowerUpCount) return 0;
  TM3PowerUps& pw = Game->powerUps;
  if (!pw.available[index]) return 0;
  // Chip by chip as they would land, so that the button lights up as it does in play.
  for (int n = 0; n < pw.need[index] && !pw.isFull(index); ++n) pw.AddCollect(*Game, index);
  return 0;
}

namespace {
enum class TTool { Hammer, Potion, Book };

// Sparks around a chip a tool points at: the hammer's red, the potion's green, the book's
// violet; the hammer's are the densest.
void HighlightChip(const TM3Chip* ch, TTool tool, TParticlePackage* pool) {
  if (!ch || !pool) return;
  const int count = tool == TTool::Hammer ? 12 : tool == TTool::Potion ? 6 : 2;
  for (int k = 0; k < count; ++k) {
    const float x = ch->actDrawX + static_cast<float>(LooksRand(-24, 24));
    const float y = ch->actDrawY + static_cast<float>(LooksRand(-24, 24));
    switch (tool) {
      case TTool::Hammer:
        EmitHammerSpark(x, y, 16, 500, 0, pool);
        break;
      case TTool::Potion:
        EmitPotionSpark(x, y, 16, 500, 0, pool);
        break;
      case TTool::Book:
        EmitBookSpark(x, y, 16, 500, 0, pool);
        break;
    }
  }
}
}  // namespace

int TMainGame::Update_MODE_Hammer() {
  TM3Tile* t = Game->oTile;
  if (!t) return 0;
  if (Now() >= HighlightTime) {
    HighlightTime = Now() + 50;
    HighlightChip(t->chip, TTool::Hammer, MainPackage.get());
  }
  if (!Game->pointer.leftHit || !Game->powerUps.StartHammer(*Game, t)) return 0;
  // The engine swings it and strikes; the screen draws the swing.
  Mode = MODE_Hammer_Slam;
  HammerSlamTile = t;
  HammerPer = 0;
  ByloHammerSlam = 0;
  return 0;
}

int TMainGame::Update_MODE_Hammer_Slam() {
  const TM3PowerUps& pw = Game->powerUps;
  if (pw.HammerTile()) {
    HammerPer = pw.HammerPer();
    if (HammerPer > 0.8f) ByloHammerSlam = 1;
    return 0;
  }
  // The blow is over: the engine has spent the charge and sounded it.
  Mode = MODE_Normal;
  HammerPer = 0;
  HammerSlamTile = nullptr;
  return 0;
}

int TMainGame::Update_MODE_Potion() {
  TM3Tile* t = Game->oTile;
  if (!t) return 0;
  if (Now() >= HighlightTime) {
    HighlightTime = Now() + 50;
    for (TM3Tile* n : Game->GetCrossTiles(t->r, t->c, 1))
      if (n->chip) HighlightChip(n->chip, TTool::Potion, MainPackage.get());
  }
  if (!Game->pointer.leftHit) return 0;
  const float tx = t->ActDrawX, ty = t->actDrawY;
  if (!Game->powerUps.ApplyPotion(*Game, t)) return 0;
  Mode = MODE_Normal;
  if (PowerUp[PWR_POTION]) PowerUp[PWR_POTION]->Deactivate();
  if (MainPackage)
    EmitStaggeredRingBurst(tx, ty, 64, 0, 500, 10, 0, 255, 0, 0.5f, MainPackage.get());
  return 0;
}

int TMainGame::Update_MODE_DeletePicked() {
  TM3Tile* t = Game->oTile;
  if (!t || !t->chip || !t->chip->cd) return 0;
  if (Now() >= HighlightTime) {
    HighlightTime = Now() + 50;
    for (TM3Tile* n : Game->GetAllChipsOfType(t->chip->cd, 0))
      if (n->chip) HighlightChip(n->chip, TTool::Book, MainPackage.get());
  }
  if (!Game->pointer.leftHit || !Game->powerUps.ApplyBook(*Game, t)) return 0;
  Mode = MODE_Normal;
  if (PowerUp[PWR_BOOK]) PowerUp[PWR_BOOK]->Deactivate();
  AddFlyTool6Effect(Mouse.x, Mouse.y, Cursor[5]);
  return 0;
}

int TMainGame::DrawPowerUps() {
  if (Monster && !PowerUpsAvailableDuringFight) return 0;
  // The buttons ride on the left panel: hidden with it, sliding with it.
  if (!LeftPanel || !LeftPanel->isEnabled) return 0;
  for (TPowerUpObj* b : PowerUp)
    if (b) b->OnDrawOutside();
  return 0;
}

int TMainGame::DrawCursor() {
  // A tool is shown only in play; one still in hand when a level ends is back on its
  // button at the next start.
  const int i = Mode == MODE_Hammer_Slam ? PWR_HAMMER : ToolButton(Mode);
  if (i < 0 || !Cursor[i] || State != NORMAL || !isLevelPlayable()) return 0;
  auto& g = plat::Gfx();
  g.SetColor(255, 255, 255);
  g.SetBlend(plat::Blend::Alpha);
  g.SetAlpha(1);
  g.SetRotation(0);
  g.SetScale(1, 1);
  if (Mode != MODE_Hammer_Slam) {
    float px = Mouse.x, py = Mouse.y;
    if (Mode == MODE_Hammer) {
      px += static_cast<float>(CurAdX);
      py += static_cast<float>(curAdY);
    }
    g.DrawImage(*Cursor[i], px, py);
    return 0;
  }
  if (!HammerSlamTile) return 0;
  // Raised, swung down past the level to -32 degrees, and gone once it has struck.
  const float p = HammerPer;
  float rot = -32, alpha = 1;
  if (p <= 0.5f) {
    rot = 64.0f * SinD(90.0f * p / 0.5f);
  } else if (p <= 0.8f) {
    rot = 64.0f - (1.0f - CosD(90.0f * (p - 0.5f) / 0.3f)) * 96.0f;
  } else {
    alpha = std::max(0.0f, 1.0f - (p - 0.8f) / 0.2f);
  }
  g.SetRotation(rot);
  g.SetAlpha(alpha);
  g.DrawImage(*Cursor[i], HammerSlamTile->ActDrawX + static_cast<float>(CurAdX),
              HammerSlamTile->actDrawY + static_cast<float>(curAdY));
  g.SetRotation(0);
  g.SetAlpha(1);
  return 0;
}

// ---------------------------------------------------------------- input

void TMainGame::Interface() {
  auto& in = plat::In();
  // Escape is the menu button's key.
  const bool escape = in.KeyHit(plat::KeyEscape) > 0;
  if (escape || (MenuButton && MenuButton->isPressed)) {
    GoMenu();
    return;
  }
  if (!MarkerCheats || State != NORMAL) return;
  if (in.KeyHit('S')) NoMoreMoves();
  if (in.KeyHit('W')) CheatWin();
  if (State == NORMAL && in.KeyHit('L')) LOSE();
  if (in.KeyHit('H')) ShowHint();
  if (in.KeyHit('R')) ShowReds(2000);
  // A hit of J a power-up button took this frame (it filled) is gone here.
  if (in.KeyHit('J')) ShowLights();
  for (int i = 0; i < kPowerUpCount; ++i)
    if (in.KeyHit(plat::KeyF1 + i)) ChargePowerUp(i);
  if (in.KeyHit('U') && CurrProfile) CurrProfile->FLOW_CHEAT_NextLevel();
  if (Monster && in.KeyHit(' ')) Monster->AtackEffect();
  if (Monster && in.KeyHit('M')) Monster->Hit(10000);
}

void TMainGame::OnLeave() {
  DropsList.clear();
  DestroyAllFlyObjects();
  ClearCaptions();
  CurrHint.reset();
  if (Level) Level->Free();
  // Played out: only a new SetData brings a level back.
  levelFreed_ = true;
  // The map, a story or the menu comes next; the next level reads its background again.
  FreeBackground();
}
