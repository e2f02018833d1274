#pragma once
// The high-score pop-up: every profile's banked score, best first, padded with
// placeholder rows up to six.

#include <string>
#include <vector>

#include "app/AvalornPopUp.h"

class TUIImage;
class TUILightButton;

class TScoreRecord {
 public:
  std::string Name;
  int Score = 0;
};

class TScores : public TAvalornPopUp {
 public:
  TScores();

  // Rows: name at ListX in the window, score ending at ListX + RowW.
  static constexpr int ListX = 60, ListY = 108, RowH = 32, RowW = 280;
  static constexpr int kShownRows = 6;

  TUIImage* Panel = nullptr;
  TUILightButton* ButtonOk = nullptr;
  std::vector<TScoreRecord> ScoresList;

  // Builds the list from the profiles (see Scores.cpp) and sorts it.
  virtual void CreateHighScores();
  // Best first; rows of equal score keep their order.
  virtual void SortScores();
  static bool SortFunc(const TScoreRecord& a, const TScoreRecord& b);

  void OnSetup() override;
  void OnShow() override;
  void OnDrawEnd() override;
  void Interface() override;
};
