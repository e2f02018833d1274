/*
 * Plays a scripted dialog as a list of steps: Reset makes the first step current, each Update runs
 * one frame of the current step, and a finished step hands over to the next, reset, until none is
 * left. Load reads the show condition and the steps, Matches tests a dialog against an event, and
 * LoadDialogs fills one process-wide list.
 */
#include "story/Dialog.h"

#include "data/TextUtil.h"

namespace {
// The file being read, for the messages about its steps.
std::string loadingPath;
}  // namespace

void TDialog::Draw() {
  if (CurrPart) CurrPart->Draw();
}

bool TDialog::Update() {
  if (!CurrPart) return true;
  // A step that returns false is still running, so the dialog is not done.
  if (!CurrPart->Update()) return false;
  // The next step becomes current in the same frame the previous one ends; only when no step is
  // left does Update report the dialog done.
  return !GetNextPart();
}

bool TDialog::GetNextPart() {
  if (currIndex_ + 1 >= Parts.size()) {
    CurrPart = nullptr;
    return false;
  }
  ++currIndex_;
  SetCurrPart(Parts[currIndex_].get());
  return true;
}

void TDialog::SetCurrPart(TDialogPart* part) {
  CurrPart = part;
  if (part) part->Reset();
}

void TDialog::Load(const TBlockFileRef& block) {
  id = BlockInt(block, "id");
  std::vector<std::string> words = SplitNonEmpty(BlockString(block, "ShowCondition"), ' ');
  std::string kind = words.empty() ? "" : UpperCase(words[0]);
  // A missing number reads as 0; for example, "BUILD" alone gives data {0, 0}.
  auto number = [&](size_t i) { return i < words.size() ? TextToInt(words[i]) : 0; };
  // An empty or unknown kind leaves ShowCondition as it was, which is LEVELBEGIN by default.
  if (kind == "LEVELBEGIN") {
    ShowCondition = DIALOG_LEVELBEGIN;
    ShowConditionData = {number(1), number(2)};
  } else if (kind == "BUILD") {
    ShowCondition = DIALOG_BUILD;
    ShowConditionData = {number(1), 0};
  } else if (kind == "LEVELFINISHED") {
    ShowCondition = DIALOG_LEVELFINISHED;
    ShowConditionData = {number(1), number(2)};
  } else if (kind == "CHAPTERSTART") {
    ShowCondition = DIALOG_CHAPTERSTART;
    // The file counts chapters from 1 and the data from 0: "CHAPTERSTART 2" stores 1.
    ShowConditionData = {number(1) - 1, 0};
  } else if (kind == "BACKGROUNDSHOWED") {
    ShowCondition = DIALOG_BACKGROUNDSHOWED;
    ShowConditionData = {number(1), 0};
  } else if (kind == "MAPENTER") {
    ShowCondition = DIALOG_MAPENTER;
  }
  Parts.clear();
  for (const TBlockFileRef& b : BlockChildren(block, "Part")) {
    std::unique_ptr<TDialogPart> part = LoadDialogPart(b);
    if (!part) {
      DataMessage(loadingPath + ": dialog " + std::to_string(id) + " has a step of type '" +
                  BlockString(b, "Type") + "'; it is skipped");
      continue;
    }
    Parts.push_back(std::move(part));
  }
}

void TDialog::Reset() {
  currIndex_ = 0;
  CurrPart = nullptr;
  // With no steps, CurrPart stays null and Update reports the dialog done at once.
  if (!Parts.empty()) SetCurrPart(Parts[0].get());
  for (auto& p : Parts) {
    // The voice of every talk step is loaded here, before play starts, rather than when each step
    // begins.
    if (auto* talk = dynamic_cast<TDialogShowTalk*>(p.get())) talk->Talk.LoadMySound();
  }
}

bool TDialog::isShowingCharAtLeft() const {
  auto* show = dynamic_cast<const TDialogShowChar*>(CurrPart);
  return show && show->Side == 0;
}

bool TDialog::isShowingCharAtRight() const {
  auto* show = dynamic_cast<const TDialogShowChar*>(CurrPart);
  return show && show->Side == 1;
}

bool TDialog::Matches(int cond, int a, int b) const {
  if (ShowCondition != cond) return false;
  switch (cond) {
    case DIALOG_LEVELBEGIN:
      return ShowConditionData[0] == a && ShowConditionData[1] == b;
    case DIALOG_MAPENTER:
      // MAPENTER has no data, so any a and b match.
      return true;
    default:
      return ShowConditionData[0] == a;
  }
}

std::vector<std::unique_ptr<TDialog>>& DialogList() {
  static std::vector<std::unique_ptr<TDialog>> list;
  return list;
}

TDialog* FindDialog(int id) {
  for (auto& d : DialogList()) {
    if (d->id == id) return d.get();
  }
  return nullptr;
}

void LoadDialogs(const std::string& path) {
  DialogList().clear();
  TBlockFileRef file = ReadBlockFile(path);
  if (!file) return;
  // Kept so that TDialog::Load can name the file in its messages about skipped steps.
  loadingPath = path;
  for (const TBlockFileRef& b : BlockChildren(file, "Dialog")) {
    auto d = std::make_unique<TDialog>();
    d->Load(b);
    DialogList().push_back(std::move(d));
  }
}
