#pragma once
// A boss fight for the headless autoplayer: the level screen's own monster, without its
// pictures, on the bot's clock. Fight chips reach it when their flight would land; its
// bolts strike when their reveal would reach the life panel; the player has the profile's
// 100 hit points, and loses once the shown value has run down too, as on the screen.

#include <cstdint>
#include <memory>

#include "effects/Lightning.h"
#include "match3/M3AutoPlayer.h"
#include "match3/M3Listener.h"
#include "platform/Clock.h"

class TMonster;
class TM3ChipData;

class TBotFight : public TM3Fight {
 public:
  explicit TBotFight(int monsterId);
  ~TBotFight() override;

  bool Valid() const { return monster_ != nullptr; }
  void Begin(int64_t nowMs) override;
  void Frame(int64_t nowMs) override;
  int Outcome() const override { return outcome_; }
  bool PlayerMayAct() const override;

  // A chip of the fight kind sent at the monster, landing in durationMs.
  void SendChip(int durationMs);
  int Hits() const { return hits_; }
  int PlayerHitPoints() const { return playerHp_; }

 private:
  std::unique_ptr<TMonster> monster_;
  plat::VirtualClock clock_;
  int64_t last_ = 0;
  TLightnings bolts_;
  std::vector<int> landing_;  // game ms each chip in the air lands
  int playerHp_ = 100, maxHp_ = 100;
  float shownHp_ = 100;
  int outcome_ = 0;
  int hits_ = 0;
};
