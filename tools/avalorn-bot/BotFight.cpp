/*
 * Runs a boss fight for the headless bot. The constructor installs clock_ as the platform clock
 * and builds the monster without pictures. Begin resets the fight and points the monster's links
 * (bolts, player hits, win) at this object. Frame then advances clock_ by the elapsed real
 * milliseconds, lands due chips as hits, runs the shown life down, and updates the monster and its
 * bolts. Begin must come before the first Frame, since it sets last_ and the links.
 */
#include "BotFight.h"

#include <algorithm>

#include "app/Tunables.h"
#include "data/Approach.h"
#include "data/GameClock.h"
#include "platform/Platform.h"
#include "play/Monster.h"

TBotFight::TBotFight(int monsterId) {
  plat::Install(nullptr, nullptr, nullptr, nullptr, &clock_);
  TMonster::LoadPictures = false;
  monster_ = MakeMonster(monsterId);
}

TBotFight::~TBotFight() {
  TMonster::Links() = TMonster::TLinks{};
  plat::Uninstall();
}

void TBotFight::Begin(int64_t nowMs) {
  last_ = nowMs;
  GameClock = TGameClock{};
  GameMilliSecs();
  bolts_.Clear();
  landing_.clear();
  playerHp_ = maxHp_;
  shownHp_ = static_cast<float>(maxHp_);
  outcome_ = 0;
  hits_ = 0;
  TMonster::TLinks& l = TMonster::Links();
  l = TMonster::TLinks{};
  l.Bolt = [this](float x, float y, float thickness, int r, int g, int b,
                  std::function<void()> onStrike) {
    FireMonsterBolt(bolts_, x, y, thickness, r, g, b, std::move(onStrike));
  };
  l.HitPlayer = [this](int points) { playerHp_ = std::max(0, playerHp_ - points); };
  l.LevelNormal = [this] { return outcome_ == 0; };
  l.Win = [this] {
    if (outcome_ == 0) outcome_ = 1;
  };
  if (monster_) monster_->Reset();
}

void TBotFight::SendChip(int durationMs) { landing_.push_back(GameMilliSecs() + durationMs); }

bool TBotFight::PlayerMayAct() const { return !monster_ || monster_->State != 2; }

void TBotFight::Frame(int64_t nowMs) {
  if (!monster_ || outcome_) return;
  clock_.Advance(static_cast<double>(nowMs - last_));
  last_ = nowMs;
  const int now = GameMilliSecs();
  // Chips that have landed hit, in the order they land.
  size_t kept = 0;
  // Compacts landing_ in place, keeping its order: chips that are due hit the monster, and the
  // rest move to the front. For example, {100, 300, 200} at now 200 makes two hits and leaves
  // {300}.
  for (int at : landing_) {
    if (at <= now) {
      monster_->Hit(1);
      ++hits_;
    } else {
      landing_[kept++] = at;
    }
  }
  landing_.resize(kept);
  // The life panel as the level screen runs it, then the monster, then the bolts.
  shownHp_ = ApproachValue(shownHp_, static_cast<float>(playerHp_), PlayerHitPointsSpeed);
  // The fight is lost only once the real hit points are 0 and the shown value has also run down,
  // so a killing bolt ends the fight a few frames later.
  if (shownHp_ <= 0 && playerHp_ == 0) {
    outcome_ = -1;
    return;
  }
  monster_->Update();
  bolts_.Update(now);
}
