#pragma once
// What the engine reports to the screen that plays a level: score, coins, collected
// chips, monster attacks, board effects and sounds. The level play screen implements
// it; TM3NullListener serves tests and the autoplayer, where nothing is shown.

class TM3ChipData;
class TM3Game;

class TM3Listener {
 public:
  virtual ~TM3Listener() = default;

  // Ten points for every chip destroyed the ordinary way.
  virtual void AddScore(float x, float y, int points) = 0;
  // A coin flies from (x, y) to the gold counter; the screen adds it on arrival.
  virtual void StartCoinFlight(float x, float y) = 0;
  // True when a power-up button collects this kind; CollectChip then starts the flight.
  virtual bool isChipToBeCollected(const TM3ChipData* /*kind*/) { return false; }
  virtual void CollectChip(const TM3ChipData* /*kind*/, float /*x*/, float /*y*/) {}
  // Chips of the fight kind attack the monster instead of scoring.
  virtual int FightChipId() const { return 0; }
  virtual bool HasMonster() const { return false; }
  virtual void SendToMonster(const TM3ChipData* /*kind*/, float /*x*/, float /*y*/,
                             int /*durationMs*/) {}
  // A destroyed chip falling off the board in the screen's own drop list.
  virtual void AddDrop(const TM3ChipData* /*kind*/, float /*x*/, float /*y*/) {}
  // Board effects: a cleared floor breaks into fragments (image 0 none, 1 or 2), an
  // obstacle breaks (kind id), a particle burst, a lightning bolt.
  virtual void TileBreak(float /*x*/, float /*y*/, int /*fragmentImage*/) {}
  virtual void ObstacleBreak(int /*obstacleId*/, float /*x*/, float /*y*/) {}
  virtual void ParticleBurst(float /*x*/, float /*y*/, int /*r*/, int /*g*/, int /*b*/,
                             int /*lifeMs*/, int /*size*/) {}
  virtual void LightningBolt(float /*x1*/, float /*y1*/, float /*x2*/, float /*y2*/, int /*g*/,
                             int /*b*/, int /*holdMs*/) {}
  // A chip flies out and comes back as another kind (the reshuffle); visual only, the
  // engine keeps the timing.
  virtual void ChipFlyOut(const TM3ChipData* /*from*/, const TM3ChipData* /*to*/, float /*x*/,
                          float /*y*/, int /*delayMs*/, int /*durationMs*/) {}
  // id: one of the SoundId names of data/SoundIds.h.
  virtual void PlaySound(int /*id*/, float /*volume*/) {}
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
