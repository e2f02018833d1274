/*
 * Implements the conditions a tip waits for and builds them from text. Each condition keeps the
 * screen or numbers it was made with and answers isChecked with 1 or 0 from the current screen,
 * profile, board or power-up state. For a known keyword, CreateTipCondition still makes the
 * condition when it reports a problem, so a bad entry stays in the list. Only an empty or unknown
 * keyword yields none.
 */
#include "tutorial/TipConditions.h"

#include "app/Control.h"
#include "match3/M3Game.h"
#include "match3/M3PowerUps.h"
#include "profile/Profile.h"
#include "tutorial/TipWords.h"
#include "tutorial/TutorialLinks.h"

// A null Screen never holds, so a name not found gives a condition that never passes.
int TCondScreen::isChecked() { return Screen && Control::CurrScreen == Screen ? 1 : 0; }

std::unique_ptr<TTipC> TCondScreen::CreateNew(const std::string& name) {
  auto c = std::make_unique<TCondScreen>();
  // Every screen is registered at start-up, before the tutorial is read.
  c->Screen = Control::GetScreenByName(name);
  return c;
}

int TCondLevelAndStage::isChecked() {
  return CurrProfile && CurrProfile->CurrLevelId == LevelId && CurrProfile->CurrStageID == StageId
             ? 1
             : 0;
}

std::unique_ptr<TTipC> TCondLevelAndStage::CreateNew(int level, int stage) {
  auto c = std::make_unique<TCondLevelAndStage>();
  c->LevelId = level;
  c->StageId = stage;
  return c;
}

int TCondChipPresent::isChecked() {
  TM3Game* g = TutorialLinks().Board ? TutorialLinks().Board() : nullptr;
  return g && g->isChipOnBoard(id) ? 1 : 0;
}

std::unique_ptr<TTipC> TCondChipPresent::CreateNew(int kind) {
  auto c = std::make_unique<TCondChipPresent>();
  c->id = kind;
  return c;
}

int TCondTipDone::isChecked() { return CurrProfile && CurrProfile->isTipDone(id) ? 1 : 0; }

std::unique_ptr<TTipC> TCondTipDone::CreateNew(int tipId) {
  auto c = std::make_unique<TCondTipDone>();
  c->id = tipId;
  return c;
}

int TCondPowerUpCharged::isChecked() {
  // An index outside the buttons, or a missing callback, never holds.
  if (n < 0 || n >= kPowerUpCount || !TutorialLinks().PowerUpActive) return 0;
  return TutorialLinks().PowerUpActive(n) ? 1 : 0;
}

std::unique_ptr<TTipC> TCondPowerUpCharged::CreateNew(int button) {
  auto c = std::make_unique<TCondPowerUpCharged>();
  // The file numbers buttons from 1 and the index starts at 0: button 1 becomes n 0, and button 0
  // becomes n -1, which isChecked rejects.
  c->n = button - 1;
  return c;
}

std::unique_ptr<TTipC> CreateTipCondition(const std::string& text, std::string* problem) {
  std::string why;
  std::unique_ptr<TTipC> c;
  const TTipWords w = ReadTipWords(text);
  if (w.keyword.empty()) {
    why = "an empty condition (skipped)";
  } else if (w.keyword == "SCREEN") {
    if (w.Word(0).empty()) why = "'" + text + "' names no screen (it never holds)";
    c = TCondScreen::CreateNew(w.Word(0));
  } else if (w.keyword == "LEVELSTAGE") {
    why = w.CheckNumbers(2, text);
    c = TCondLevelAndStage::CreateNew(w.Number(0), w.Number(1));
  } else if (w.keyword == "CHIPPRESENT") {
    why = w.CheckNumbers(1, text);
    c = TCondChipPresent::CreateNew(w.Number(0));
  } else if (w.keyword == "TIPDONE") {
    why = w.CheckNumbers(1, text);
    c = TCondTipDone::CreateNew(w.Number(0));
  } else if (w.keyword == "POWERUPCHARGED") {
    why = w.CheckNumbers(1, text);
    // The range message is given only when the numbers themselves read well, so each entry gets at
    // most one note.
    if (why.empty() && (w.Number(0) < 1 || w.Number(0) > kPowerUpCount))
      why = "'" + text + "': the power-up buttons are numbered 1 to " +
            std::to_string(kPowerUpCount) + " (it never holds)";
    c = TCondPowerUpCharged::CreateNew(w.Number(0));
  } else if (w.keyword == "CANAFFORDUPGRADE") {
    // CANAFFORDUPGRADE reads no words or numbers, so nothing after the keyword is checked.
    c = std::make_unique<TCondCanAffordUpgrade>();
  } else {
    why = "unknown condition '" + text + "' (skipped)";
  }
  if (problem) *problem = why;
  return c;
}
