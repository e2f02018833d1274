#pragma once
// The city map: the player's town panorama, four buy slots offering the next buildings
// of the building queue, the progress bar, the Play button to the next level and a Menu
// button back to the main menu. Buying spends gold, fades the building in (or a ruin
// out), may lead to a dialog, a background change or a war story, and moves the queue on
// to its next row once a row is bought.

#include <array>
#include <memory>
#include <string>

#include "app/Screen.h"

class TMap;
class TMapBuyButton;
class TMapBuyWindow;
class TMapObject;
class TUIImage;
class TUILightButton;
class TUIText;

constexpr int kBuyQueueRows = 8;
constexpr int kBuySlots = 4;
using TBuyQueue = std::array<std::array<int, kBuySlots>, kBuyQueueRows>;

// Reads the building queue (entries "Chapter1".."Chapter8", four ids each; a missing
// value is 0). Ids that name no catalogue object are set to 0 — an empty slot, already
// done — with one message naming the file. A missing file gives an empty queue, with a
// message.
TBuyQueue LoadBuyQueue(const std::string& path);

class TMapScreen : public TScreen {
 public:
  TMapScreen();
  ~TMapScreen() override;

  TMapBuyWindow* BuyWindow = nullptr;
  std::unique_ptr<TMap> Map;  // the current profile's map, read from its "Map" block
  TUIImage* PlayPanel = nullptr;
  TUILightButton* ButtonPlay = nullptr;
  std::array<std::unique_ptr<TMapBuyButton>, kBuySlots> ButtonMap;
  TAppObj* UpperPanel = nullptr;
  TUILightButton* MoveLeft = nullptr;
  TUILightButton* MoveRight = nullptr;
  TUILightButton* ButtonMenu = nullptr;
  TUIText* ProgressText = nullptr;
  TUIImage* ProgressBarBack = nullptr;
  TUIImage* ProgressBar = nullptr;
  TUIImage* ProgressPanel = nullptr;
  TUIText* Notice = nullptr;  // the end-of-campaign message
  TBuyQueue BuyQueue{};
  float ProgressPer = 0, dProgressPer = 0;
  int ThereWillBeDialog = 0;
  int CheckNextChapterDialog = 0;
  int CheckTimeWait = 0;
  int NoticeUntil = 0;

  virtual void SetupBuyWindow();
  virtual void SetupUI();
  virtual void SetupMap();
  virtual void SetupBuyButtonsObjects();
  virtual void SetupMapEffects();
  virtual void DrawMap();
  virtual void DrawBuyButtons();
  virtual void UpdateScroll();
  virtual void UpdateBuyButtons();
  virtual void UpdateMapInfo();
  virtual void PrepareUI();
  virtual void PrepareMap();
  virtual void PrepareBuyButtons();
  virtual void PrepareFinish();
  virtual void HideUI();
  virtual void ShowUI();
  virtual void BuyWindowShow(TMapObject* object, TMapBuyButton* button);
  virtual void Buy(TMapObject* object);
  virtual void BuyButtonsCheckShow();
  virtual void IncProgress();
  virtual void FinishObjectHiding(TMapObject* object);
  virtual bool isSomethingBuildNow() const;
  // Writes the map into the current profile's "Map" block and saves the profiles.
  void SaveMap();

  void OnSetup() override;
  void OnPrepare() override;
  void OnLeave() override;
  void OnUpdate() override;
  void OnDraw() override;
  void Interface() override;
};

// Run by the buy window once it has faded out after a battle was bought: the war story
// of CurrentWarObject.
void StartWarStoryCallback();

// Gives the profile its map queries (power-up unlocks, progress, the start map), which
// read the profile's stored "Map" block through the catalogue.
void LinkProfileToMap();
