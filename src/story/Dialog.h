#pragma once
// One scripted dialog: when it may start (its show condition) and its steps, played in
// order, one at a time.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "story/DialogPart.h"

// The show conditions.
enum TDialogCondition {
  DIALOG_LEVELBEGIN = 0,        // a level begins: level, stage
  DIALOG_BUILD = 1,             // a map object has finished appearing or vanishing: its id
  DIALOG_LEVELFINISHED = 2,     // kept from the file; nothing checks for it
  DIALOG_CHAPTERSTART = 3,      // the building queue is at a row: the row from 0
  DIALOG_BACKGROUNDSHOWED = 4,  // a new level background was shown: its index
  DIALOG_MAPENTER = 5,          // a frame of the map screen
};

class TDialog {
 public:
  virtual ~TDialog() = default;

  int id = 0;
  int ShowCondition = DIALOG_LEVELBEGIN;
  std::array<int, 2> ShowConditionData = {0, 0};
  std::vector<std::unique_ptr<TDialogPart>> Parts;
  TDialogPart* CurrPart = nullptr;

  virtual void Draw();
  // One frame of the current step; true when the last step is done.
  virtual bool Update();
  // The step after the current one becomes current (reset); false when there is none.
  virtual bool GetNextPart();
  virtual void SetCurrPart(TDialogPart* part);
  // One "Dialog" block. Unknown step types are skipped with a message naming the file.
  virtual void Load(const TBlockFileRef& block);
  // Back to the first step, with every voice loaded afresh.
  virtual void Reset();
  virtual bool isShowingCharAtLeft() const;
  virtual bool isShowingCharAtRight() const;

  // Whether the show condition is cond with these numbers (only as many as it has).
  bool Matches(int cond, int a = 0, int b = 0) const;

 private:
  size_t currIndex_ = 0;
};

// Every dialog of the dialogs file, in file order.
std::vector<std::unique_ptr<TDialog>>& DialogList();
TDialog* FindDialog(int id);
// Reads a compiled dialogs file into DialogList (replacing what was there). A missing or
// damaged file leaves no dialogs, with a message naming it.
void LoadDialogs(const std::string& path);
