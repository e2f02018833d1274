/*
 * Drives the game through synthesised left-mouse input. Each frame Step resets per-state counters,
 * takes screenshots, and watches for level ends. When its queue of pending pointer operations is
 * empty, it asks Decide what to do from the current screen and the topmost pop-up. Click and Swap
 * expand one decision into a queue of Move, Press, Release and Wait ops, and one op is consumed
 * per frame, so every press lasts at least a frame and the screen gets frames to react. Frame
 * counters delay decisions and time the screenshots.
 */
#include "play/AutoPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "app/AllScreens.h"
#include "app/Control.h"
#include "app/Crosser.h"
#include "data/Log.h"
#include "map/MapBuyButton.h"
#include "map/MapBuyWindow.h"
#include "map/MapObject.h"
#include "map/MapScreen.h"
#include "match3/M3AutoPlayer.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Platform.h"
#include "play/LosePopUp.h"
#include "play/MainGame.h"
#include "play/PickMode.h"
#include "play/Summary.h"
#include "profile/EnterName.h"
#include "profile/MainMenu.h"
#include "profile/Profile.h"
#include "scene/UILightButton.h"
#include "scene/UIObject.h"
#include "scene/UITextButton.h"
#include "story/Dialog.h"
#include "story/DialogsPopUp.h"
#include "story/Story.h"
#include "story/WarStory.h"

TAutoPlayer* AutoPlayer = nullptr;

// Only one autoplayer is ever made; a second call returns at once. The mouse reads of the input
// layer then go to it, and Step runs as the frame hook.
void StartAutoPlayer(int mode) {
  if (AutoPlayer) return;
  AutoPlayer = new TAutoPlayer(&plat::In());
  AutoPlayer->PickedMode = mode;
  plat::Install(nullptr, nullptr, AutoPlayer, nullptr, nullptr);
  Control::FrameHook = [] { AutoPlayer->Step(); };
}

TAutoPlayer::TAutoPlayer(plat::Input* real) : real_(real) {
  if (const char* dir = std::getenv("AVALORN_AUTOPLAY_SHOTS")) ShotDir = dir;
}

// Reports the presses counted since the last call and resets the count, so each Press op is seen
// once. Any button but the left one always reads 0.
int TAutoPlayer::MouseHit(int button) {
  if (button != plat::MouseLeft) return 0;
  int h = hits_;
  hits_ = 0;
  return h;
}

bool TAutoPlayer::MouseDown(int button) const { return button == plat::MouseLeft && down_; }

// Pending synthetic presses are dropped along with the real input's, but down_ is kept, so a held
// drag stays held.
void TAutoPlayer::Flush() {
  hits_ = 0;
  real_->Flush();
}

// One click fills 25 frames: move, wait, press, wait, release and 20 waits. Decide is not asked
// again until all of them have run.
void TAutoPlayer::Click(float x, float y) {
  ops_.push_back({Op::Move, x, y});
  ops_.push_back({Op::Wait});
  ops_.push_back({Op::Press, x, y});
  ops_.push_back({Op::Wait});
  ops_.push_back({Op::Release, x, y});
  // Give the screen time to answer before the next decision.
  for (int i = 0; i < 20; ++i) ops_.push_back({Op::Wait});
}

// The pointer is pressed on the first tile and dragged in quarter steps. From (100,200) to
// (164,200) the moves land at x = 116, 132, 148 and 164, then it is released. The whole swap takes
// 13 frames.
void TAutoPlayer::Swap(float x1, float y1, float x2, float y2) {
  ops_.push_back({Op::Move, x1, y1});
  ops_.push_back({Op::Press, x1, y1});
  for (int i = 1; i <= 4; ++i)
    ops_.push_back({Op::Move, x1 + (x2 - x1) * i / 4.0f, y1 + (y2 - y1) * i / 4.0f});
  ops_.push_back({Op::Release, x2, y2});
  for (int i = 0; i < 6; ++i) ops_.push_back({Op::Wait});
}

namespace {
// The centre of a widget's mouse rectangle, in frame units.
bool CentreOf(const TUIObject* w, float* x, float* y) {
  // False for null, disabled or zero-sized widgets, so callers just skip the click. The widget's x
  // and y are its handle point: with x = 100, HandleX = 50 and w = 100, the centre is 100 - 50 +
  // 50 = 100.
  if (!w || !w->isEnabled || w->w <= 0 || w->h <= 0) return false;
  *x = w->x - static_cast<float>(w->HandleX) + static_cast<float>(w->w) / 2.0f;
  *y = w->y - static_cast<float>(w->HandleY) + static_cast<float>(w->h) / 2.0f;
  return true;
}

// The last shown pop-up is taken as the one on top.
TPopUp* TopPopUp() {
  TScreen* s = Control::CurrScreen;
  if (!s || s->ShowedPopUps.empty()) return nullptr;
  return s->ShowedPopUps.back();
}
}  // namespace

// Reports each level once. reported_ is re-armed on BEGIN, or when NORMAL is the first state seen
// after entering the game. Leaving the game screen sets lastState_ to -1, so coming back counts as
// a fresh entry.
void TAutoPlayer::WatchLevel() {
  if (!MainGame || Control::CurrScreen != MainGame) {
    lastState_ = -1;
    return;
  }
  int state = MainGame->State;
  if (state == lastState_) return;
  if (state == TMainGame::BEGIN || (lastState_ == -1 && state == TMainGame::NORMAL)) {
    reported_ = false;
  }
  if ((state == TMainGame::WIN_STATE || state == TMainGame::LOSE_STATE) && !reported_ &&
      MainGame->Level && CurrProfile) {
    reported_ = true;
    ++LevelsPlayed;
    LogLine("AUTOPLAY stage %d level %d %s score %d seconds %d", CurrProfile->CurrStageID,
            CurrProfile->CurrLevelId, state == TMainGame::WIN_STATE ? "won" : "lost",
            MainGame->Level->Score, MainGame->Level->Seconds);
    std::fflush(stdout);
  }
  lastState_ = state;
}

// partFrames_ restarts whenever the dialog moves to another part. It only counts on parts that
// wait for a click and while YPer is not above zero. Because the test is for equality, exactly one
// click is queued per part.
void TAutoPlayer::DecideInDialog() {
  TDialog* d = Dialogs->CurrDialog;
  const TDialogPart* part = d ? d->CurrPart : nullptr;
  if (part != lastPart_) {
    lastPart_ = part;
    partFrames_ = 0;
  }
  // Each speech is read, then a click anywhere but on the skip button brings the next.
  if (!dynamic_cast<const TDialogWaitForClick*>(part) || Dialogs->YPer > 0) return;
  if (++partFrames_ == kSpeechFrames) Click(512, 560);
}

// Pop-ups are handled before the screen beneath them, and nothing is done while the crossing
// screen is current.
void TAutoPlayer::Decide() {
  float x = 0, y = 0;
  TScreen* screen = Control::CurrScreen;
  if (!screen || screen == Crosser) return;
  // Forgetting the last pop-up when none is up means a pop-up shown again later is read again from
  // zero.
  if (!TopPopUp()) lastPopUp_ = nullptr;
  if (TPopUp* top = TopPopUp()) {
    if (top->isLocked) return;
    if (top == static_cast<TPopUp*>(Dialogs)) {
      DecideInDialog();
      return;
    }
    // A person reads a window before answering it.
    if (top != lastPopUp_) {
      lastPopUp_ = top;
      popUpFrames_ = 0;
    }
    // popUpFrames_ goes on counting after a click. If the pop-up is still up once the click's 25
    // frames have run, it is clicked again.
    if (++popUpFrames_ < kReadFrames) return;
    if (top == static_cast<TPopUp*>(LevelSummary)) {
      if (LevelSummary->state == 1 && CentreOf(LevelSummary->ButtonOk, &x, &y)) Click(x, y);
    } else if (top == static_cast<TPopUp*>(Lose)) {
      if (CentreOf(Lose->ButtonReplay, &x, &y)) Click(x, y);
    } else if (top == static_cast<TPopUp*>(EnterName)) {
      // The first start asks for a name; an empty one gives the default name.
      if (EnterName->PopUpStatus == 2 && CentreOf(EnterName->ButtonOk, &x, &y)) Click(x, y);
    } else if (top == static_cast<TPopUp*>(PickMode)) {
      // PickedMode 1 picks the timed button; any other value picks the relaxed one.
      const TUIObject* b = PickedMode == 1 ? static_cast<const TUIObject*>(PickMode->ButtonTImed)
                                           : static_cast<const TUIObject*>(PickMode->ButtonRelaxed);
      if (PickMode->PopUpStatus == 2 && CentreOf(b, &x, &y)) Click(x, y);
    }
    return;
  }
  if (screen == static_cast<TScreen*>(MainMenu)) {
    if (CentreOf(MainMenu->ButtonPlay, &x, &y)) Click(x, y);
    return;
  }
  if (auto* story = dynamic_cast<TStory*>(screen)) {
    // The first two scenes are watched (and photographed); then the story is skipped.
    if (story->TextNumber >= 3 && !story->isSkiping && CentreOf(story->ButtonSkip, &x, &y)) {
      LogLine("AUTOPLAY skips the story at scene %d", story->TextNumber);
      Click(x, y);
    }
    return;
  }
  if (screen == static_cast<TScreen*>(MapScreen)) {
    DecideOnMap();
    return;
  }
  // The move is only made when the board accepts one. rng_ starts from the fixed seed 1, and the
  // swap runs between the two tiles' current draw positions.
  if (screen == MainGame && MainGame->isReadyForMove() && MainGame->Game) {
    TM3Game* g = MainGame->Game.get();
    // The engine's own player picks the move; this one only carries it out by hand.
    TM3Move move;
    if (!TM3AutoPlayer::ChooseMove(*g, TM3BotPolicy::Greedy, rng_, &move) || !move.a || !move.b)
      return;
    Swap(move.a->ActDrawX, move.a->actDrawY, move.b->ActDrawX, move.b->actDrawY);
  }
}

// mapWait_ is reset after every decision, so map steps are at least kReadFrames apart. While
// something is being built it is not reset, so the next step comes on the first frame after the
// build.
void TAutoPlayer::DecideOnMap() {
  // A look at the city between two steps, and the whole of a building's fade.
  if (++mapWait_ < kReadFrames) return;
  TMapScreen* m = MapScreen;
  if (!CurrProfile || m->isSomethingBuildNow()) return;
  float x = 0, y = 0;
  TMapBuyWindow* w = m->BuyWindow;
  if (w->isShown()) {
    // The buy window is only answered once ShowPer has reached exactly 1.
    if (w->ShowPer != 1) return;
    // The window is bought when it can be, and cancelled otherwise.
    const TUIObject* answer = w->BuyButton->isEnabled
                                  ? static_cast<const TUIObject*>(w->BuyButton)
                                  : static_cast<const TUIObject*>(w->CancelButton);
    if (w->BuyButton->isEnabled && w->CurrMapObj)
      LogLine("AUTOPLAY bought %d for %d gold", w->CurrMapObj->id, w->CurrMapObj->Price);
    if (CentreOf(answer, &x, &y)) Click(x, y);
    mapWait_ = 0;
    return;
  }
  // The cheapest building the gold pays for, once its slot is up.
  TMapBuyButton* best = nullptr;
  bool rising = false;
  // Any slot with dpf 1 that is not yet up marks the map as rising. Slots that are not up, are
  // still moving, hold no object or cost more than the cash are passed over.
  for (auto& b : m->ButtonMap) {
    if (b->dpf == 1 && !b->isUp()) rising = true;
    if (!b->isUp() || b->MovePer != 0 || !b->MapObject) continue;
    if (b->MapObject->Price > CurrProfile->Cash) continue;
    // On equal prices the slot met first in ButtonMap wins.
    if (!best || b->MapObject->Price < best->MapObject->Price) best = b.get();
  }
  mapWait_ = 0;
  if (best) {
    // The slot is clicked at a fixed offset from its position, not through CentreOf.
    Click(best->x + 64, best->y + 48);
    return;
  }
  if (rising) return;
  // Play is clicked only when nothing is affordable and no slot is still rising.
  if (CentreOf(m->ButtonPlay, &x, &y)) Click(x, y);
}

// Each kind is taken once per run, since shotsTaken_ is never cleared. With ShotDir /tmp/s, stage
// 2, level 3 and kind win, the path is /tmp/s/2-3-win.png.
void TAutoPlayer::Shot(const std::string& kind) {
  if (ShotDir.empty() || shotsTaken_.count(kind)) return;
  shotsTaken_.insert(kind);
  // Named after the level played, which the summary has already moved past.
  std::string level = std::to_string(playedStage_) + "-" + std::to_string(playedLevel_);
  std::string path = ShotDir + "/" + level + "-" + kind + ".png";
  // Taken at the start of a frame: the picture is the frame just presented.
  if (plat::Gfx().Screenshot(path)) LogLine("AUTOPLAY screenshot %s", path.c_str());
}

// The checks run in a fixed order, and each match returns early. A screen's counter only advances
// while that screen is the one seen. popUpFrames_ is Decide's counter; it is read here, not
// advanced.
void TAutoPlayer::TakeShots() {
  if (ShotDir.empty() || !MainGame) return;
  if (PickMode && TopPopUp() == static_cast<TPopUp*>(PickMode)) {
    if (popUpFrames_ == 60) Shot("pickmode");
    return;
  }
  // The first speech of each dialog, once its cloud is up.
  if (Dialogs && TopPopUp() == static_cast<TPopUp*>(Dialogs) && Dialogs->CurrDialog &&
      (Dialogs->LeftTalk || Dialogs->RightTalk) && shotDialog_ != Dialogs->CurrDialog->id) {
    shotDialog_ = Dialogs->CurrDialog->id;
    Shot("dialog-" + std::to_string(shotDialog_));
  }
  if (auto* story = dynamic_cast<TStory*>(Control::CurrScreen)) {
    // Each watched scene once its picture and words are up.
    if (story->TextNumber != storyScene_) {
      storyScene_ = story->TextNumber;
      storyFrames_ = 0;
    }
    // Only scenes 1 and 2 are photographed, 150 frames into each.
    if (++storyFrames_ == 150 && storyScene_ <= 2)
      Shot(story->Name + "-scene-" + std::to_string(storyScene_));
    return;
  }
  if (WarStory && TopPopUp() == static_cast<TPopUp*>(WarStory)) {
    if (++warFrames_ == 150) Shot("war-story");
    return;
  }
  // Frame counts restart whenever the war story or the map is not up, so each showing counts from
  // zero.
  warFrames_ = 0;
  if (MapScreen && Control::CurrScreen == static_cast<TScreen*>(MapScreen)) {
    if (++mapFrames_ == 30) Shot("map");
    return;
  }
  mapFrames_ = 0;
  if (Control::CurrScreen != MainGame) return;
  // Step has already zeroed stateFrames_ on a state change, so the first frame of a new state
  // counts as 1.
  ++stateFrames_;
  TPopUp* top = TopPopUp();
  if (top && top == static_cast<TPopUp*>(LevelSummary)) {
    if (LevelSummary->state == 1 && popUpFrames_ == 60) Shot("summary");
    return;
  }
  if (top && top == static_cast<TPopUp*>(Lose)) {
    if (popUpFrames_ == 60) Shot("lose");
    return;
  }
  if (top) return;
  switch (MainGame->State) {
    case TMainGame::BEGIN:
      // The level is noted on the first frame of BEGIN, before the summary moves the profile on to
      // the next level.
      if (stateFrames_ == 1 && CurrProfile) {
        playedStage_ = CurrProfile->CurrStageID;
        playedLevel_ = CurrProfile->CurrLevelId;
      }
      if (stateFrames_ == 30) Shot("flyin");
      break;
    case TMainGame::NORMAL:
      if (stateFrames_ == 40) Shot("play");
      break;
    case TMainGame::WIN_STATE:
      if (stateFrames_ == 45) Shot("win");
      break;
    case TMainGame::LOSE_STATE:
      if (stateFrames_ == 90) Shot("timeout");
      break;
    default:
      break;
  }
}

// Shots and level reports come before the decision, so they see this frame's state. Decide only
// runs when the queue is empty, and exactly one op is consumed per frame. A Press raises hits_ for
// the game's next MouseHit.
void TAutoPlayer::Step() {
  if (MainGame && MainGame->State != shotState_) {
    shotState_ = MainGame->State;
    stateFrames_ = 0;
  }
  TakeShots();
  WatchLevel();
  if (ops_.empty()) Decide();
  if (ops_.empty()) return;
  Op op = ops_.front();
  ops_.pop_front();
  switch (op.kind) {
    case Op::Move:
      x_ = op.x;
      y_ = op.y;
      break;
    case Op::Press:
      x_ = op.x;
      y_ = op.y;
      down_ = true;
      ++hits_;
      break;
    case Op::Release:
      x_ = op.x;
      y_ = op.y;
      down_ = false;
      break;
    case Op::Wait:
      break;
  }
}
