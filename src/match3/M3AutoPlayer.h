#pragma once
// The autoplayer: drives the engine alone, headless, on a virtual clock with a fixed
// frame delta, acting through select and swap like a player. It plays a level to a win
// or a loss, records the (frame, action) list as a replay, replays one, and can check
// the board's invariants on every frame.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Random.h"

enum class TM3BotPolicy { Random = 0, Greedy = 1 };

// The game clock as the headless game runs it: a millisecond clock that a 60 Hz frame
// (times delta) moves on by whole milliseconds, its fraction carried over (16, 17, 17,
// ...), and the frame factor worked out from the whole milliseconds as the frame timer
// does. The autoplayer steps the engine with it so that its games are those of the level
// screen.
struct TM3PlayClock {
  explicit TM3PlayClock(float frameDelta = 1.0f) : frameMs(1000.0 / 60.0 * frameDelta) {}
  void Step() {
    carry += frameMs;
    const auto whole = static_cast<int64_t>(carry);
    carry -= static_cast<double>(whole);
    now += whole;
    delta = static_cast<float>(whole) / (1000.0f / 60.0f);
  }
  double frameMs;
  double carry = 0;
  int64_t now = 0;     // game milliseconds since play began
  float delta = 1.0f;  // this frame's factor
};

// A boss fight the autoplayer plays against (the level screen's monster, driven on the
// bot's clock). The bot's listener sends it the fight chips; the bot runs it once a frame
// after the engine's pass and asks how the fight stands. With a fight a cleared board wins
// nothing: only the monster's end does.
class TM3Fight {
 public:
  virtual ~TM3Fight() = default;
  // A new game starts at game time nowMs.
  virtual void Begin(int64_t nowMs) = 0;
  // One frame at game time nowMs.
  virtual void Frame(int64_t nowMs) = 0;
  // 0 while it goes on, 1 won, -1 lost.
  virtual int Outcome() const = 0;
  // False while the beaten monster sinks: the player's swaps are ignored then.
  virtual bool PlayerMayAct() const { return true; }
};

struct TM3BotConfig {
  std::string defsDir = "Game/data/Match3Engine";
  std::string levelPath;
  // Board-character kinds to load beside the definitions (none when empty): the level
  // screen loads none, so only the bot plays levels whose characters stay.
  std::string charactersPath;
  uint64_t seed = 1;
  TM3BotPolicy policy = TM3BotPolicy::Greedy;
  bool timed = false;
  float delta = 1.0f;         // frame factor: 1.0 is a 60 Hz frame
  float thinkSeconds = 1.0f;  // game seconds between the board settling and the next move
  int maxSeconds = 900;       // a relaxed game ends here (counted a loss)
  bool checkInvariants = false;
  int settleFrames = 3600;  // a board left alone must settle within this many frames
  // The power-ups the player has unlocked (none: the bot plays without them), the chips
  // each needs, and the charges the game starts with.
  std::array<bool, kPowerUpCount> powerUps{};
  std::array<int, kPowerUpCount> powerUpNeeds{1, 1, 1, 1, 1, 1};
  std::array<int, kPowerUpCount> startCharges{};
  TM3Fight* fight = nullptr;  // a boss level's fight (not owned), or none
};

// A swap of (r1, c1) with (r2, c2); or, with power >= 0, that power-up used on (r1, c1)
// (the immediate ones ignore the cell).
struct TM3BotAction {
  int64_t frame = 0;
  int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  int power = -1;
};

struct TM3BotResult {
  bool ok = false;  // the level loaded and no invariant failed
  bool win = false;
  double seconds = 0;
  int moves = 0;
  int reshuffles = 0;
  std::array<int, kPowerUpCount> powerUpsUsed{};
  int64_t frames = 0;
  uint64_t hash = 0;
  std::string error;  // loading problem or the first broken invariant
  // Where the player's board character stood when the game ended (-1: the level has
  // none).
  int playerR = -1, playerC = -1;
};

struct TM3Replay {
  std::string level;
  uint64_t seed = 1;
  bool timed = false;
  float delta = 1.0f;
  int64_t endFrame = 0;
  // The power-up set-up the game was played with (written only when any is unlocked).
  std::array<bool, kPowerUpCount> powerUps{};
  std::array<int, kPowerUpCount> powerUpNeeds{1, 1, 1, 1, 1, 1};
  std::array<int, kPowerUpCount> startCharges{};
  std::vector<TM3BotAction> actions;
  uint64_t hash = 0;  // the final board's, when recorded

  std::string ToText() const;
  bool FromText(const std::string& text, std::string* error);
};

class TM3AutoPlayer {
 public:
  // Loads the definitions once (no pictures).
  bool Setup(const TM3BotConfig& config, std::string* error);

  // Plays one game with the policy and records it.
  TM3BotResult Run(uint64_t seed);
  // Plays the recorded actions at their frames (no policy) to the recorded end.
  TM3BotResult Play(const TM3Replay& replay);

  const TM3Replay& LastReplay() const { return replay_; }
  TM3Game& Game() { return game_; }
  TM3BotConfig config;

  static uint64_t BoardHash(const TM3Game& game);
  // "" when the board is sound, else what is wrong.
  static std::string CheckBoard(TM3Game& game);
  // The move the policy picks, or false when there is none.
  static bool ChooseMove(TM3Game& game, TM3BotPolicy policy, plat::Random& rng, TM3Move* out);
  // The power-up a careful player uses now, if any: the blasts (Shield, Amulet) as soon
  // as they are charged; Hammer and Potion on the cells where they clear the most, once
  // that is worth it; Book and Crystal when no swap clears anything. False when none.
  static bool ChoosePowerUp(TM3Game& game, TM3BotAction* out);
  // Uses power-up a.power as the screen would (a tool is taken and applied at once).
  static bool UsePowerUp(TM3Game& game, const TM3BotAction& a);

 private:
  // One game: per frame the engine's pass (Tick), the invariants, the engine's
  // end-of-pass decision (Decide), the pointer (Act) and the level clock, in the level
  // screen's order.
  struct TGameRun;
  TM3BotResult Loop(uint64_t seed, const TM3Replay* script);
  // Loads the level and seeds the game; false with the error in run.res.
  bool Begin(TGameRun& run, uint64_t seed, const TM3Replay* script);
  void Tick(TGameRun& run);
  // False (with the error in run.res) when a rule of the board is broken.
  bool CheckInvariants(TGameRun& run);
  // False when the game is over (won); starts a reshuffle on a board without moves.
  bool Decide(TGameRun& run);
  void Act(TGameRun& run);
  static void Swap(TM3Game& g, TM3Tile* a, TM3Tile* b);
  // "" when the frame is sound: the board, uncleared tiles and score only move one way.
  static std::string CheckFrame(TM3Game& g, int lastUncleared, int lastScore);

  TM3Game game_;
  TM3Replay replay_;
};
