/*
 * Implements the steps of a tip's script and builds them from text. CreateTipAction reads the
 * keyword with ReadTipWords, makes the matching action, fills in its numbers and hands back a
 * problem text that is empty when there is none. An action touches the tip through Run, adding
 * arrows or setting its fade. It reaches the game only through the TutorialLinks callbacks, each
 * checked before it is called.
 */
#include "tutorial/TipActions.h"

#include "data/GameClock.h"
#include "match3/M3Game.h"
#include "match3/M3Tile.h"
#include "tutorial/Tip.h"
#include "tutorial/TipWords.h"
#include "tutorial/TutorialLinks.h"

void TActShow::Run(TTip& tip) { tip.dAlpha = 1; }

void TActShowHint::Run(TTip&) {
  if (TutorialLinks().ShowHint) TutorialLinks().ShowHint();
}

// The end time is fixed when the action starts, so the delay counts from the step before it
// finishing, not from loading.
void TActDelay::Run(TTip&) { StartTime = GameMilliSecs() + MyTime; }

int TActDelay::isDone() { return GameMilliSecs() >= StartTime ? 1 : 0; }

void TActArrow::Run(TTip& tip) { tip.Arrows.emplace_back(x, y, static_cast<float>(rot)); }

void TActLightUpReds::Run(TTip&) {
  if (TutorialLinks().ShowReds) TutorialLinks().ShowReds(kMs);
}

void TActChipArrow::Run(TTip& tip) {
  // Both the board callback and the chip are checked; if either is missing, no arrow is added.
  TM3Game* g = TutorialLinks().Board ? TutorialLinks().Board() : nullptr;
  TM3Tile* t = g ? g->isChipOnBoard(idek) : nullptr;
  if (!t) return;
  t->CountDrawPosition();
  tip.Arrows.emplace_back(static_cast<int>(t->ActDrawX), static_cast<int>(t->actDrawY) - kAbove,
                          0.0f);
}

std::unique_ptr<TTipA> CreateTipAction(const std::string& text, std::string* problem) {
  std::string why;
  std::unique_ptr<TTipA> a;
  const TTipWords w = ReadTipWords(text);
  if (w.keyword.empty()) {
    why = "an empty action (skipped)";
  } else if (w.keyword == "SHOW") {
    a = std::make_unique<TActShow>();
  } else if (w.keyword == "SHOWHINT") {
    a = std::make_unique<TActShowHint>();
  } else if (w.keyword == "DELAY") {
    // A count problem still builds the action, with whatever Number gives for the missing or bad
    // values.
    why = w.CheckNumbers(1, text);
    auto d = std::make_unique<TActDelay>();
    d->MyTime = w.Number(0);
    a = std::move(d);
  } else if (w.keyword == "ARROW") {
    why = w.CheckNumbers(3, text);
    auto r = std::make_unique<TActArrow>();
    r->x = w.Number(0);
    r->y = w.Number(1);
    r->rot = w.Number(2);
    a = std::move(r);
  } else if (w.keyword == "LIGHTUPREDS") {
    a = std::make_unique<TActLightUpReds>();
  } else if (w.keyword == "CHIPARROW") {
    why = w.CheckNumbers(1, text);
    auto c = std::make_unique<TActChipArrow>();
    c->idek = w.Number(0);
    a = std::move(c);
  } else {
    // Unknown and empty keywords return null, and LoadActions then only keeps the note.
    why = "unknown action '" + text + "' (skipped)";
  }
  if (problem) *problem = why;
  return a;
}
