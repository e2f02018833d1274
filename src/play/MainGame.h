#pragma once
// The level play screen: owns the board engine and the level being played, frames the
// board with four sliding panels, shows the level number, score, coins and the time
// line, and runs a level from its fly-in to a win or a loss. A win hands over to the
// summary, a loss to the lose pop-up.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Screen.h"
#include "data/Img.h"
#include "effects/Background.h"
#include "effects/Lightning.h"
#include "effects/Particles.h"
#include "match3/M3Drop.h"
#include "match3/M3Listener.h"

class TM3ChipData;
class TM3Game;
class TM3Level;
class TSwapHint;
class TUIImage;
class TUILightButton;
class TUIStar;
class TUIText;
class TMonster;
class TPowerUpObj;
class TM3Tile;

// The level screen's settings (PowerUpsAvailableDuringFight, FightChipId,
// PlayerHitPointsSpeed) are tunables, kept with the others in app/Tunables.h.
class MainGameSettings : public TScreen {};

class TMainGame : public MainGameSettings {
 public:
  TMainGame();
  ~TMainGame() override;

  enum { NORMAL = 0, BEGIN = 1, WIN_STATE = 2, LOSE_STATE = 3 };
  enum {
    MODE_Normal = 0,
    MODE_Hammer = 1,
    MODE_Potion = 2,
    MODE_Shuffle = 5,
    MODE_DeletePicked = 6,
    MODE_Hammer_Slam = 7
  };

  std::unique_ptr<TM3Game> Game;
  TM3Level* Level = nullptr;  // the level being played; the profile owns it
  // The animated background of the current level (its index is the profile's CurrBG it
  // was made for); without its description file the plain sea is drawn instead.
  std::unique_ptr<TBackground> Background;
  std::array<std::string, 15> BackgroundUrls;
  TUIImage* UpperPanel = nullptr;
  TUIImage* LeftPanel = nullptr;
  TUIImage* TimePanel = nullptr;
  TUIImage* LifePanel = nullptr;
  TUIImage* LowerPanel = nullptr;
  TUIImage* TimeLine = nullptr;
  TUIImage* LifeLine = nullptr;
  std::array<TUIStar*, 3> Star{};
  TUILightButton* MenuButton = nullptr;
  TUIText* LevelText = nullptr;
  TUIText* ScoreText = nullptr;
  TUIText* GoldText = nullptr;
  // What the two texts show now: they are laid out again only when a number changes.
  int shownScore_ = -1, shownCash_ = -1, shownTotalCoins_ = -1;
  // Particle pools, made once by SetupEffects (null before): under the panels, over the
  // panels, and the time line's sparks.
  static constexpr int kMainParticles = 4000, kSecondParticles = 2000, kTimeLineParticles = 150;
  std::unique_ptr<TParticlePackage> MainPackage, SecondPackage, TimeLinePackage;
  // Bolts of the lightning chip and the amulet, drawn over the board; the monster's bolts,
  // drawn over the panels.
  TLightnings Lightnings;
  TLightnings LightningsAtEnd;
  int State = 0;
  int Mode = 0;
  TMonster* Monster = nullptr;  // the boss of a monster level, else null
  float FrameA = 1.0f, dFrameA = 0;
  float HammerPer = 0;  // the engine's hammer swing, 0..1, as last read
  // The six power-up buttons of the left panel (its children).
  std::array<TPowerUpObj*, 6> PowerUp{};
  // Pointer pictures of the tool modes, index mode - 1: hammer (0), potion (1), book (5).
  std::array<plat::ImageRef, 6> Cursor{};
  TM3Tile* HammerSlamTile = nullptr;  // the cell under the falling hammer, or none
  int ByloHammerSlam = 0;             // the hammer has struck during this blow (bool)
  int HighlightTime = 0;  // game-clock ms of the next sparks on the chips a tool points at
  int LastLoadedBG = -1;
  float CurrHitPoints = 0;
  int HintTime = 0;
  std::unique_ptr<TSwapHint> CurrHint;
  // Chips destroyed the ordinary way hop off the board here. The list is reserved once
  // (kMaxDrops) so that a cascade allocates nothing; a drop beyond it is not shown.
  static constexpr size_t kMaxDrops = 512;
  std::vector<TM3Drop> DropsList;
  TImgRef HintArrow;
  int NextLightTime = 0;
  float TimeLineCurrPer = 1.0f;
  int TimeLinePart = 0;
  int64_t NextSecond = 0;
  int CurAdX = 70, curAdY = 0;

  // Screen events.
  void OnDrawEnd() override;
  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void OnPrepare() override;
  void OnLeave() override;
  void Interface() override;

  virtual int SetupM3Game();
  virtual int SetupUI();
  virtual int SetupBGUrls();
  virtual int SetupPowerUps();
  virtual int SetupEffects();
  virtual int Func_DrawTimeLine();
  virtual int Func_DrawLifeLine();
  virtual int AddCash();
  virtual int GetStars() const;
  virtual std::string GetTotalTimeString() const;
  virtual int ShowReds(int ms);
  virtual int ShowLights();
  virtual int ShowHint();
  virtual int HideHint();
  virtual int ReverseMode();
  // The power-ups. UsePowerUp is a click on ready button `index`: a tool is taken (Hammer,
  // Potion, Book) or the power-up fires at once (Amuleth, Shield, Cristal).
  virtual int UsePowerUp_Amuleth();
  virtual int UsePowerUp_Shield();
  virtual int UsePowerUp_Cristal();
  virtual int UsePowerUp(int index);
  // A handed-back tool has reached its button: the button is ready again (no glow).
  virtual int ReversePowerUpNow(int index);
  virtual int RevealPowerUp(int index);
  // The button a destroyed chip of this kind would charge, or none.
  virtual TPowerUpObj* isChipToBeCollected(const TM3ChipData* kind) const;
  // Developer keys: fills button `index` at once, as if its last chip had landed.
  int ChargePowerUp(int index);
  // The button whose tool the pointer mode holds (0, 1, 5), or -1.
  static int ToolButton(int mode);
  // The profile hands the loaded level over here.
  virtual int SetData(TM3Level* level);
  virtual int SetState(int state);
  virtual int SetMode(int mode);
  virtual bool isStateGameNormal() const { return State == NORMAL; }
  virtual bool isNeedToLoadBackground() const;
  virtual int DrawM3Game();
  virtual int DrawPowerUps();
  virtual int DrawCursor();
  // Each draws its bolts; finished bolts leave the list.
  virtual int DrawLightnings();
  virtual int DrawLightnigsAtEnd();
  virtual int UpdateMode();
  virtual int UpdateTime();
  // Sparks rising in the filled part of the time (life) line, h pixels high.
  virtual int UpdateTimeLineParticles(int h);
  virtual int UpdateLifeLineParticles(int h);
  virtual int Update_MODE_Hammer_Slam();
  virtual int Update_MODE_Hammer();
  virtual int Update_MODE_Potion();
  virtual int Update_MODE_Shuffle();
  virtual int Update_MODE_DeletePicked();
  virtual int UpdateHint();
  virtual int UpdateState_NORMAL();
  virtual int UpdateState_BEGIN();
  virtual int UpdateState_WIN();
  virtual int UpdateState_LOSE();
  virtual int UpdateFrame();
  virtual int Begin_One();
  virtual int Begin_Two();
  virtual int Begin_Three();
  virtual int Begin_Four();
  virtual int Begin_Five();
  virtual int PrepareBackground();
  // The profile's level background loaded (when it is not yet) without entering the level.
  virtual int LoadBackground();
  // The level background alone at alpha (the background pop-up shows it over the map).
  virtual int DrawBackgroundAt(float alpha);
  virtual int PrepareClearings();
  virtual int PrepareBegin();
  virtual int PrepareGame();
  virtual int PrepareMonster();
  virtual int UpdateMonster();
  // Gives the monsters this screen's pools, bolts, sounds, the player's hit points and
  // the win.
  void LinkMonster();
  virtual int DrawMonster();
  virtual int PrepareStars();
  virtual int PrepareHint();
  virtual int PreparePowerUps();
  virtual int GoMenu();
  virtual int Win_One();
  virtual int Win_Two();
  virtual int Win_Three();
  virtual int CheatWin();
  virtual int WIN();
  virtual int LOSE();
  virtual int LOSE_MONSTER();
  // What both losses share: the state, the music and the board falling away.
  void EnterLoseState();
  virtual int Shuffle();
  virtual int NoMoreMoves();
  virtual int HitPlayer(int points);

  // The level file at path, loaded for this screen's engine. Null with *error naming
  // the file when it cannot be played.
  std::unique_ptr<TM3Level> LoadLevel(const std::string& path, std::string* error);
  // Forgets the level background so that the next level loads its own (a new game).
  void FreeBackground();

  // The rules behind the summary's stars and clock, shared with the tests.
  static int CountStars(int seconds, int maxSeconds, bool monster);
  static std::string TimeString(int seconds);

  // Ten points for a chip destroyed the ordinary way (x, y are not used).
  virtual int AddScore(float x, float y, int points);
  // A destroyed chip of this kind starts to fall off the board from (x, y).
  virtual int AddDrop(const TM3ChipData* kind, float x, float y);
  // Moves every drop one frame on and draws it; finished drops leave the list.
  int DrawDrops();

  // A level is loaded into the engine and has cells.
  bool isLevelPlayable() const;
  // Whether the engine takes the pointer this frame (the autoplayer waits for it).
  bool isReadyForMove() const;
  int levelMusicCounter = 0;

 private:
  // What the engine reports reaches the screen through this.
  std::unique_ptr<TM3Listener> reports_;
  bool popUpShown_ = false;
  bool leaveUnplayable_ = false;
  bool levelFreed_ = false;
  // Runs the engine's pass with this frame's clock, delta and pointer.
  void FeedEngine();
  // The orders the tile flights walk the board in: rows top or bottom first, each from
  // the left; or columns from the left, each top or bottom first.
  enum class TileWalk { RowsTopFirst, RowsBottomFirst, ColumnsTopFirst, ColumnsBottomFirst };
  // Calls f for every tile with a floor, in the walk's order, with the tile's line (row or
  // column) counted in the walk's order and its place along that line.
  void ForEachTile(TileWalk walk, const std::function<void(class TM3Tile*, int, int)>& f);
};

// Fills the profile's links (TProfileLinks) to level play: the level screen, MainGame,
// through which the profile loads, shows and lets go of its levels, and the pick-mode
// pop-up that starts a new game. Start-up calls it once the screens are made.
void LinkProfileToPlay();
