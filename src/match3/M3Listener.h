#pragma once
// What the engine reports to the screen that plays a level: score, coins, collected
// chips, monster attacks, board effects and sounds. The level play screen implements
// it; TM3NullListener serves tests and the autoplayer, where nothing is shown.

#include "match3/M3Chip.h"

class TM3ChipData;
class TM3Game;
class TM3Character;

class TM3Listener {
 public:
  virtual ~TM3Listener() = default;

  // Ten points for every chip destroyed the ordinary way.
  virtual void AddScore(float x, float y, int points) = 0;
  // A coin flies from (x, y) to the gold counter; the screen adds it on arrival.
  virtual void StartCoinFlight(float x, float y) = 0;
  // A destroyed chip flies from (x, y) to power-up button `button`; the engine counts it
  // when the flight lands, flightMs later.
  virtual void CollectChip(const TM3ChipData* /*kind*/, float /*x*/, float /*y*/, int /*button*/,
                           int /*flightMs*/) {}
  // Power-up button `button` has filled up: it lights up and can be used.
  virtual void PowerUpCharged(int /*button*/) {}
  // The amulet's bolt from its button to the chip at (x, y), which breaks strikeMs later.
  virtual void AmuletBolt(float /*x*/, float /*y*/, TM3ChipRef /*chip*/, int /*strikeMs*/) {}
  // The shield's bomb flies from its button to (x, y): it leaves delayMs from now and
  // lands flightMs after that.
  virtual void ShieldBomb(float /*x*/, float /*y*/, int /*delayMs*/, int /*flightMs*/) {}
  // Chips of the fight kind attack the monster instead of scoring.
  virtual int FightChipId() const { return 0; }
  virtual bool HasMonster() const { return false; }
  virtual void SendToMonster(const TM3ChipData* /*kind*/, float /*x*/, float /*y*/,
                             int /*durationMs*/) {}
  // A destroyed chip falling off the board in the screen's own drop list.
  virtual void AddDrop(const TM3ChipData* /*kind*/, float /*x*/, float /*y*/) {}
  // Board effects, all pictures only: a cleared floor breaks into fragments (image 0
  // none, 1 or 2), an obstacle breaks (kind id), the blasts of the bomb, the cross and
  // the small bomb at a cell's centre, a lightning bolt.
  virtual void TileBreak(float /*x*/, float /*y*/, int /*fragmentImage*/) {}
  virtual void ObstacleBreak(int /*obstacleId*/, float /*x*/, float /*y*/) {}
  virtual void BombBlast(float /*x*/, float /*y*/) {}
  virtual void CrossBlast(float /*x*/, float /*y*/) {}
  virtual void SmallBombBlast(float /*x*/, float /*y*/) {}
  virtual void LightningBolt(float /*x1*/, float /*y1*/, float /*x2*/, float /*y2*/, int /*g*/,
                             int /*b*/, int /*holdMs*/) {}
  // A chip flies out and comes back as another kind (the reshuffle); visual only, the
  // engine keeps the timing.
  virtual void ChipFlyOut(const TM3ChipData* /*from*/, const TM3ChipData* /*to*/, float /*x*/,
                          float /*y*/, int /*delayMs*/, int /*durationMs*/) {}
  // id: one of the SoundId names of data/SoundIds.h.
  virtual void PlaySound(int /*id*/, float /*volume*/) {}
  // The walking board character stepped into the cell where `met` stands. The engine
  // only reports it; what a meeting does is the screen's to decide.
  virtual void EnemyEncounter(TM3Character* /*met*/) {}
  // The screen's current hint fades out.
  virtual void HideHint() {}
  // Opacity of the board frame.
  virtual float FrameA() const { return 1.0f; }
};

// Scores into the level and banks coins at once, as the screen would on arrival.
class TM3NullListener : public TM3Listener {
 public:
  explicit TM3NullListener(TM3Game* game = nullptr) : game_(game) {}
  void SetGame(TM3Game* game) { game_ = game; }
  void AddScore(float x, float y, int points) override;
  void StartCoinFlight(float x, float y) override;
  int scoreCalls = 0;
  int coinFlights = 0;
  int sounds = 0;
  int drops = 0;

  void PlaySound(int, float) override { ++sounds; }
  void AddDrop(const TM3ChipData*, float, float) override { ++drops; }

 private:
  TM3Game* game_;
};
