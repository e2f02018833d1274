#pragma once
// The autoplayer: plays the real game through the pointer, as a person would. It stands
// in for the input layer's mouse (keys still come from the keyboard), looks at the
// screen that is current, and clicks the name entry's OK (the default name), the menu's
// Play button, the pick-mode choice, on the map the cheapest building its gold pays for
// and then Play, swaps on the board, and the buttons of the summary and the lose pop-up. It prints
// one line per level played and one per building bought.

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "platform/Input.h"
#include "platform/Random.h"

class TAutoPlayer : public plat::Input {
 public:
  // real: the input layer it stands in for (keys, text and Flush go there).
  explicit TAutoPlayer(plat::Input* real);

  // One step a frame, before the system step polls the mouse.
  void Step();

  // Relaxed (0) or timed (1) play for a new game.
  int PickedMode = 1;
  int LevelsPlayed = 0;
  // Where to save pictures of the first fly-in, play, win, summary, time-out and lose
  // pop-up (AVALORN_AUTOPLAY_SHOTS); none when empty.
  std::string ShotDir;

  float MouseX() const override { return x_; }
  float MouseY() const override { return y_; }
  int MouseZ() const override { return 0; }
  int MouseHit(int button) override;
  bool MouseDown(int button) const override;
  int KeyHit(int key) override { return real_->KeyHit(key); }
  int KeyHitWithAlt(int key) override { return real_->KeyHitWithAlt(key); }
  bool KeyDown(int key) const override { return real_->KeyDown(key); }
  std::string TakeTextInput() override { return real_->TakeTextInput(); }
  void Flush() override;

 private:
  struct Op {
    enum Kind { Move, Press, Release, Wait } kind;
    float x = 0, y = 0;
  };
  void Click(float x, float y);
  void Swap(float x1, float y1, float x2, float y2);
  void Decide();
  // In a dialog: reads each speech, then clicks for the next.
  void DecideInDialog();
  void WatchLevel();
  // On the map: buys the cheapest building the gold pays for, then plays on.
  void DecideOnMap();
  void TakeShots();
  void Shot(const std::string& kind);

  plat::Input* real_;
  std::deque<Op> ops_;
  float x_ = -1000, y_ = -1000;
  bool down_ = false;
  int hits_ = 0;
  int lastState_ = -1;
  bool reported_ = false;
  plat::Random rng_{1};
  const void* lastPopUp_ = nullptr;
  int popUpFrames_ = 0;
  static constexpr int kReadFrames = 90;
  // Frames a speech of a dialog is read for before the click to the next.
  static constexpr int kSpeechFrames = 45;
  const void* lastPart_ = nullptr;
  int partFrames_ = 0;
  int shotDialog_ = 0;  // the dialog last photographed
  int storyScene_ = 0, storyFrames_ = 0, warFrames_ = 0;
  std::set<std::string> shotsTaken_;
  int shotState_ = -1;
  int stateFrames_ = 0;
  int playedStage_ = 0, playedLevel_ = 0;
  int mapFrames_ = 0;
  int mapWait_ = 0;
};

// Set by --autoplay; the main loop steps it once a frame.
extern TAutoPlayer* AutoPlayer;
// Installs the autoplayer in front of the input layer.
void StartAutoPlayer(int mode);
