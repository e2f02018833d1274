#pragma once
// A power-up button of the level screen's left panel. The rules behind it (charge, need,
// whether it is unlocked, full or ready) are the engine's (TM3PowerUps); the button shows
// them: locked, filling from the bottom as chips land, lit and clickable when full, with
// a glow that plays once when it fills. A click hands the button's index to the level
// screen, which takes the tool or fires the power-up.

#include <array>
#include <string>

#include "platform/Graphics.h"
#include "scene/UIObject.h"

class TM3ChipData;
class TM3PowerUps;
class TMainGame;
class TUIImage;

class TPowerUpObj : public TUIObject {
 public:
  TPowerUpObj();
  ~TPowerUpObj() override;

  // 0 normal ("-Normal.png"), 1 highlighted ("-Over.png"), 2 disabled ("-Disabled.png").
  std::array<plat::ImageRef, 3> Image;
  float OverA = 0, dOverA = 0;          // highlight alpha and its target
  float ActivePer = 0, dActivePer = 0;  // progress of the activation glow and its target
  float Rot = 0;                        // rotation of the glow, degrees
  const TM3ChipData* Chip = nullptr;    // the kind that charges it in this level, or none
  TUIImage* ResBack = nullptr;          // the socket showing the charging kind
  TUIImage* ResIcon = nullptr;          // that kind's icon inside the socket
  float CurrP = 0;                      // displayed charge, 0..1
  TMainGame* Screen = nullptr;          // the level screen it belongs to

  // Class-level pictures: the 16 chip-kind icons (index = kind id - 1), the socket, the
  // lock and the glow (the last two centre-handled).
  static std::array<plat::ImageRef, 16> ChipIcons;
  static plat::ImageRef ResImage;
  static plat::ImageRef LockImage;
  static plat::ImageRef LightImage;
  static constexpr float kLightAlpha = 0.2f;
  static constexpr int kLightX = 70, kLightY = 52;  // glow centre inside the button
  // Chips each power-up needs, as the tunables PowerUp1CollectNeed..PowerUp6CollectNeed
  // give them (0 where one is missing); the rules count at least one.
  static std::array<int, 6> CollectNeed;
  // Reads CollectNeed from the tunables.
  static void ReadCollectNeeds();
  // Loads the chip icons, the socket and the lock (the screen's set-up); the glow comes
  // with the first button.
  static void LoadClassImages();

  // The mouse is inside the button, whether or not it is active.
  virtual bool isOverAlways() const;
  virtual bool isFull() const;
  // Where effects start and end: the glow centre, in whole pixels.
  virtual int GetPwrX() const;
  virtual int GetPwrY() const;
  // At a level start: the displayed charge jumps to the charge.
  virtual void Prepare();
  virtual void DrawCollectingPer();
  // The button itself, drawn by the screen over the panels.
  virtual void OnDrawOutside();
  virtual void UpdateActivation();
  // Active again without the glow (a tool handed back, full at a level start).
  virtual void ActivateBack();
  virtual void SetMyChip(const TM3ChipData* kind);

  // The glow, drawn with the panel under the button.
  void OnDraw() override;
  void UpdateUI() override;
  void Deactivate() override;
  // Active with the glow: the button has just filled.
  void Activate() override;
  void UpdateObjectType() override;

  // The press that is going on now began elsewhere (it cancelled this button's tool): its
  // release must not click the button.
  void IgnoreHeldPress() { staleHold_ = true; }
  // Unlocked for this player.
  bool isAvailable() const;

 private:
  const TM3PowerUps* Rules() const;
  bool staleHold_ = false;
};

// Makes button `index` from the pictures path + "-Normal.png", "-Over.png" and
// "-Disabled.png", clickable, placed at (x, y) in parent, sized as its highlighted
// picture, with its socket at (90, 75) and the socket's icon, both drawn by the button.
TPowerUpObj* CreatePowerUpButton(int index, const std::string& path, int x, int y, TAppObj* parent);
