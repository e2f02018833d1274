#pragma once
// The rules of the six power-ups, shared by the level screen and the headless
// autoplayer: which chip kind charges which button, the charges and what each power-up
// does to the board. The level screen adds the buttons, the pointers and the flights;
// everything that changes the game happens here, on the engine's clock, so that a game
// played on the screen and one played headless are the same game.
//
// A chip of a button's kind destroyed the ordinary way flies to the button and counts
// when it lands; a full button can be used once. Hammer, Potion and Book are tools the
// player takes from the button and applies to a cell (or hands back); Amulet, Shield and
// Crystal act at once.

#include <array>
#include <cstdint>
#include <vector>

#include "match3/M3Chip.h"

class TM3ChipData;
class TM3Game;
class TM3Tile;

enum TM3PowerUpId : int {
  PWR_HAMMER = 0,
  PWR_POTION = 1,
  PWR_AMULET = 2,
  PWR_SHIELD = 3,
  PWR_CRYSTAL = 4,
  PWR_BOOK = 5,
};
constexpr int kPowerUpCount = 6;

class TM3PowerUps {
 public:
  TM3PowerUps();

  // The charges. By default the model's own; the level screen binds the profile's, so
  // that charge carries over from level to level and through restarts.
  std::array<int, kPowerUpCount> ownCharge{};
  std::array<int, kPowerUpCount>* charge = &ownCharge;
  // Chips each power-up needs; at least 1 (a need of 0 in the tunables means 1).
  std::array<int, kPowerUpCount> need{};
  // The chip kind that charges each button in this level (none: it never charges).
  std::array<const TM3ChipData*, kPowerUpCount> kind{};
  // Unlocked for this player (power-up 0 always is).
  std::array<bool, kPowerUpCount> available{};
  // Full and ready to be clicked (not in use).
  std::array<bool, kPowerUpCount> active{};

  void Bind(std::array<int, kPowerUpCount>* charges) { charge = charges ? charges : &ownCharge; }
  void SetNeeds(const std::array<int, kPowerUpCount>& needs);

  // Every level start: forgets flights and strikes under way, takes the level's chip
  // kinds (button i the i-th available kind) and makes every full available button
  // active. Charges are clamped to the need.
  void Prepare(TM3Game& g);
  bool isFull(int i) const;
  // Displayed fill 0..1.
  float Fill(int i) const;

  // The button a destroyed chip of this kind flies to: the first available, inactive,
  // not full button of that kind; -1 for none. (During a monster fight the engine does
  // not ask: the chips go to the monster.)
  int CollectorFor(const TM3ChipData* chipKind) const;
  // A chip of the button's kind was destroyed at (r, c): its flight lands after the
  // returned number of milliseconds, when the charge counts. The time depends only on
  // the clock and the cell, so it draws on no random stream.
  int StartCollect(int button, int r, int c, int64_t now);
  // Counts one landed chip; when it fills the button the button becomes active and the
  // listener hears PowerUpCharged. A full button ignores further chips.
  void AddCollect(TM3Game& g, int button);
  // Counts every chip still in the air at once (the level ended before they landed).
  void LandAllCollects(TM3Game& g);
  int CollectsInFlight() const { return static_cast<int>(collects_.size()); }

  // The engine's pass: landed chips, due bombs and the hammer's swing.
  void Update(TM3Game& g);
  // Something of a power-up is still to happen to the board (a swing, a bomb in the air).
  bool isBusy() const { return hammerTile_ != nullptr || !bombs_.empty(); }

  // Tools (Hammer, Potion, Book): taking one from an active button leaves the charge in
  // place until the tool is applied; handing it back makes the button active again.
  bool TakeTool(int i);
  void ReturnTool(int i);
  // Hammer: the swing starts on this cell; the blow lands when the swing passes 0.8,
  // and when it ends the charge is spent and sound 13 plays. False without a cell.
  bool StartHammer(TM3Game& g, TM3Tile* t);
  float HammerPer() const { return hammerPer_; }
  TM3Tile* HammerTile() const { return hammerTile_; }
  // Potion: every cell of the cross of radius 1 around t that holds a chip is struck.
  bool ApplyPotion(TM3Game& g, TM3Tile* t);
  // Book: every chip of the kind of t's chip falls out of the board.
  bool ApplyBook(TM3Game& g, TM3Tile* t);

  // Immediate power-ups; each spends the charge of an active button.
  // Amulet: up to 12 random chips, each struck by a bolt from the button; the chip
  // breaks when its bolt is gone (kAmuletStrikeMs later).
  bool FireAmulet(TM3Game& g);
  // Shield: up to 5 bombs fly to random chips, the k-th leaving 150 x k ms later and
  // flying 1500 ms; each lands as a small bomb.
  bool FireShield(TM3Game& g);
  // Crystal: the reshuffle of a board without moves, with its flights.
  bool FireCrystal(TM3Game& g);

  static constexpr int kAmuletTargets = 12;
  static constexpr int kAmuletStrikeMs = 1100;  // bolt held 1000 ms, then erased
  static constexpr int kShieldBombs = 5;
  static constexpr int kShieldFlightMs = 1500;
  static constexpr int kShieldStaggerMs = 150;

 private:
  struct Collect {
    int button;
    int64_t at;
  };
  struct Bomb {
    int r, c;
    int64_t at;
  };
  // Spends the charge and leaves the button inactive.
  void Spend(int i);
  bool CanFire(int i) const;
  std::vector<Collect> collects_;
  std::vector<Bomb> bombs_;
  TM3Tile* hammerTile_ = nullptr;
  float hammerPer_ = 0;
  bool hammerStruck_ = false;
};
