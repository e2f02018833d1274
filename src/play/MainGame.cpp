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
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "match3/SwapHint.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "play/Caption.h"
#include "play/FlyObject.h"
#include "play/FlyOutAndFlyInChip.h"
#include "play/FlyingCash.h"
#include "play/InGameMenu.h"
#include "play/LosePopUp.h"
#include "play/M3FlyingTile.h"
#include "play/PickMode.h"
#include "play/PlayPaths.h"
#include "play/Summary.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "scene/Mouse.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIStar.h"
#include "scene/UIText.h"

namespace {

int Now() { return GameMilliSecs(); }

// Pictures of the screen that only change the look: their random choices use the looks
// stream so that a replay of the same moves gives the same game.
int LooksRand(int lo, int hi) { return plat::Looks().Int(lo, hi); }
float LooksRnd(float lo, float hi) { return plat::Looks().Float(lo, hi); }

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
  float FrameA() const override { return g_->FrameA; }

 private:
  TMainGame* g_;
};

}  // namespace

TMainGame::TMainGame() {
  Init(1, "MainGame", 1);
  reports_ = std::make_unique<TMainGameReports>(this);
  // A coin counts for the level that is on when it lands.
  TFlyingCash::OnArrive = [this] { AddCash(); };
}

TMainGame::~TMainGame() { TFlyingCash::OnArrive = nullptr; }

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

void TMainGame::FreeBackground() {
  Background.reset();
  BackgroundIndex = -1;
}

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
  return !CurrProfile || BackgroundIndex != CurrProfile->CurrBG;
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
  int bg = CurrProfile ? std::clamp(CurrProfile->CurrBG, 0, 14) : 2;
  if (!Background || BackgroundIndex != bg) {
    Background.reset();
    BackgroundIndex = bg;
    // A level background is a folder; its still picture is "back.jpg" when there is one.
    for (const char* name : {"/back.jpg", "/back.png"}) {
      std::string path = plat::ResolvePath(BackgroundUrls[bg] + name);
      if (plat::GetFileKind(path) == plat::FileKind::File) {
        Background = plat::Gfx().LoadImage(path, plat::ImgNone);
        break;
      }
    }
  }
  LastLoadedBG = bg;
  return 0;
}

int TMainGame::PrepareClearings() {
  DropsList.clear();
  ClearFlyObjects();
  ClearCaptions();
  CurrHint.reset();
  return 0;
}

int TMainGame::PrepareMonster() {
  // Boss fights come with the monsters; until then their levels are played as ordinary
  // timed ones.
  Monster = nullptr;
  if (Game) Game->MoveLevelCenterToPosition(512, 410);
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
  if (Mode == MODE_Normal) {
    Game->CONTROL_INTERFACE();
    return 0;
  }
  if (Mode == MODE_Shuffle) Update_MODE_Shuffle();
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
  if (popUpShown_ || !OnlyParkedFlyObjects()) return 0;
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
  for (TM3Drop& d : DropsList) {
    if (!d.update()) d.draw();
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

int TMainGame::ReverseMode() {
  Mode = MODE_Normal;
  return 0;
}

// ---------------------------------------------------------------- endings

int TMainGame::WIN() {
  GlobalSnd::PlaySoundById(SND_LEVEL_WON);
  dFrameA = 0;
  if (Game) Game->ClearPairs();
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
  // Without a picture: the deep Aegean, darker towards the bottom.
  DrawBackdrop(Background, CreateRGB(22, 74, 120), CreateRGB(-2, -5, -7), 8);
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
  DrawFlyObjectsFirst();
  DrawDrops();
}

void TMainGame::OnDrawEnd() {
  DrawFlyObjects();
  UpdateAndDrawCaptions();
  DrawCursor();
}

int TMainGame::DrawCursor() { return 0; }

int TMainGame::Func_DrawTimeLine() { return 0; }
int TMainGame::Func_DrawLifeLine() { return 0; }

// ---------------------------------------------------------------- input

void TMainGame::Interface() {
  if (MenuButton && MenuButton->isPressed) {
    GoMenu();
    return;
  }
  if (!MarkerCheats || State != NORMAL) return;
  auto& in = plat::In();
  if (in.KeyHit('S')) NoMoreMoves();
  if (in.KeyHit('W')) CheatWin();
  if (State == NORMAL && in.KeyHit('L')) LOSE();
  if (in.KeyHit('H')) ShowHint();
  if (in.KeyHit('R')) ShowReds(2000);
  if (in.KeyHit('J')) ShowLights();
  if (in.KeyHit('U') && CurrProfile) CurrProfile->FLOW_CHEAT_NextLevel();
}

void TMainGame::OnLeave() {
  DropsList.clear();
  DestroyAllFlyObjects();
  ClearCaptions();
  CurrHint.reset();
  if (Level) Level->Free();
  // Played out: only a new SetData brings a level back.
  levelFreed_ = true;
}
