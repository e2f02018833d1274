/*
 * Runs the steps of a dialog script and builds them from blocks through LoadDialogPart. Each step
 * advances per toward 1, and its subclass hooks position and draw a speech cloud or a portrait at
 * that fraction. The steps share state through the global DialogStage's per-side slots. A show
 * step owns its cloud or portrait and places a pointer to it in the slot for its side. A hide
 * step's OnReset takes that pointer out of the slot and fades the item out. A hide therefore finds
 * something only after a show on the same side has filled the slot.
 */
#include "story/DialogPart.h"

#include <algorithm>

#include "app/TextStyles.h"
#include "app/Tunables.h"
#include "data/Approach.h"
#include "data/DataPaths.h"
#include "data/GameClock.h"
#include "data/TextUtil.h"
#include "scene/Mouse.h"
#include "story/Character.h"
#include "story/DialogStage.h"

namespace {

// Where the cloud of the portrait standing on that side goes; false when nobody stands
// there (the cloud then stays where it was).
bool TalkPlace(int side, float* px, float* py) {
  TDialogStage* stage = DialogStage();
  TChar* c = stage ? stage->CharOn(side) : nullptr;
  if (!c || !c->Character) return false;
  *px = static_cast<float>(side == 1 ? c->Character->TalkRightX : c->Character->TalkLeftX);
  *py = static_cast<float>(side == 1 ? c->Character->TalkRightY : c->Character->TalkLeftY);
  return true;
}

int CharXOf(const TChar* c, int side) {
  if (!c || !c->Character) return 0;
  return side == 1 ? c->Character->CharRightX : c->Character->CharLeftX;
}

void DrawPortrait(TChar* c, int x, int side, float alpha) {
  if (!c || !c->Character) return;
  c->Draw(static_cast<float>(x), static_cast<float>(c->Character->CharY), side, 1, alpha);
}

}  // namespace

bool TDialogPart::UpdatePer() {
  // per is clamped at 1; for example, 0.98 plus 0.05 gives 1.0, not 1.03.
  per = std::min(1.0f, per + Speed * Delta);
  return per >= 1;
}

bool TDialogPart::Update() {
  UpdatePer();
  // OnUpdate runs after per has advanced, so a subclass sees per reach 1 in the same frame the
  // step finishes.
  OnUpdate();
  return per >= 1;
}

void TDialogPart::Reset() {
  per = 0;
  OnReset();
}

int ReadDialogSide(const TBlockFileRef& block, int fallback) {
  // The key is trimmed and upper-cased, so "Left", " l " and "RIGHT" are all accepted.
  std::string s = UpperCase(Trim(BlockString(block, "Side")));
  if (s == "LEFT" || s == "L") return 0;
  if (s == "RIGHT" || s == "R") return 1;
  return fallback;
}

// --- speech clouds ----------------------------------------------------------------------

void TDialogShowTalk::Load(const TBlockFileRef& block) {
  Side = ReadDialogSide(block, 0);
  Talk.Side = Side;
  Talk.SoundUrl = BaseDir + "sfx/Chats/" + BlockString(block, "Sound");
  std::string words;
  // Text is a line number into the stage's speech texts; without a stage the cloud gets empty
  // words.
  if (TDialogStage* stage = DialogStage()) words = stage->DialogText(BlockInt(block, "Text"));
  plat::FontRef font = TxtBlack18 ? TxtBlack18->Font : nullptr;
  Talk.Text = FormatText(words, font, DialogTextWidth, 0);
}

void TDialogShowTalk::OnReset() {
  // Emptying the slot keeps the stage from drawing a cloud on this side while this step draws its
  // own fade-in.
  if (TDialogStage* stage = DialogStage()) stage->TalkOn(Side) = nullptr;
}

void TDialogShowTalk::OnUpdate() {
  // Runs every update so the cloud follows the portrait; with no portrait on the side, x and y
  // keep their last values.
  TalkPlace(Side, &x, &y);
  if (per >= 1) {
    // Once full, the cloud is handed to the stage, which draws it from then on.
    if (TDialogStage* stage = DialogStage()) stage->TalkOn(Side) = &Talk;
    Talk.Play();
  }
}

void TDialogShowTalk::OnDraw() {
  // Once full the cloud is the stage's and is drawn by it.
  if (per < 1) Talk.Draw(x, y, per, 1);
}

void TDialogHideTalk::Load(const TBlockFileRef& block) { Side = ReadDialogSide(block, 0); }

void TDialogHideTalk::OnReset() {
  TalkPlace(Side, &x, &y);
  TDialogStage* stage = DialogStage();
  // Takes the cloud the stage holds for the side and empties the slot, so only this step draws it
  // while it fades out from a position fixed at reset.
  Talk = stage ? stage->TalkOn(Side) : nullptr;
  if (stage) stage->TalkOn(Side) = nullptr;
}

void TDialogHideTalk::OnDraw() {
  if (Talk) Talk->Draw(x, y, 1 - per, 1);
}

// --- portraits --------------------------------------------------------------------------

void TDialogShowChar::Load(const TBlockFileRef& block) {
  Side = ReadDialogSide(block, 0);
  // The step owns the created portrait; the stage and any later hide step only hold plain pointers
  // to it.
  Char = CreateChar(BlockInt(block, "Char"));
}

void TDialogShowChar::OnReset() {
  if (Char) Char->Reset();
}

void TDialogShowChar::Place() {
  // Publishes the portrait to the stage and works out its x; it runs on every draw and again once
  // the step is full.
  if (TDialogStage* stage = DialogStage()) stage->CharOn(Side) = Char.get();
  CharX = CharXOf(Char.get(), Side);
  // The two speakers look at each other: one drawn looking outward is turned round.
  if (Char && Char->Character)
    Char->Mirrored = Char->Character->Faces == (Side == 0 ? -1 : 1) ? 1 : 0;
}

void TDialogShowChar::OnUpdate() {
  if (per >= 1) Place();
}

void TDialogShowChar::OnDraw() {
  Place();
  // The portrait's alpha is per, so it fades in as the step runs.
  DrawPortrait(Char.get(), CharX, Side, per);
}

void TDialogHideChar::Load(const TBlockFileRef& block) { Side = ReadDialogSide(block, 0); }

void TDialogHideChar::OnReset() {
  TDialogStage* stage = DialogStage();
  // Takes the portrait without owning it; it belongs to the show step that created it.
  Char = stage ? stage->CharOn(Side) : nullptr;
  if (stage) stage->CharOn(Side) = nullptr;
  CharX = CharXOf(Char, Side);
}

void TDialogHideChar::OnDraw() { DrawPortrait(Char, CharX, Side, 1 - per); }

// --- waiting ----------------------------------------------------------------------------

bool TDialogWaitForClick::UpdatePer() {
  TDialogStage* stage = DialogStage();
  // A click counts only when the stage is fully open (YPer 0), the left button is pressed and the
  // pointer is not over the skip button; this UpdatePer ignores Speed, so the step can only end
  // through a click.
  if (stage && stage->YPer == 0 && Mouse.leftPressed && !stage->OverSkipButton()) {
    TTalk::StopPlay();
    per = 1;
    Mouse.clear();
  }
  return per >= 1;
}

void TDialogDelay::Load(const TBlockFileRef& block) { DelayTime = BlockInt(block, "Time"); }

// Sets the deadline in game milliseconds from the moment the step is reset.
void TDialogDelay::OnReset() { CurrTime = GameMilliSecs() + DelayTime; }

bool TDialogDelay::Update() {
  // This Update replaces the base one, so Speed and OnUpdate are not used; the step ends on the
  // first update after the deadline has passed.
  if (GameMilliSecs() > CurrTime) per = 1;
  return per >= 1;
}

std::unique_ptr<TDialogPart> LoadDialogPart(const TBlockFileRef& block) {
  // The type is trimmed and upper-cased, so "ShowTalk" matches "SHOWTALK".
  std::string type = UpperCase(Trim(BlockString(block, "Type")));
  std::unique_ptr<TDialogPart> part;
  if (type == "SHOWTALK") {
    part = std::make_unique<TDialogShowTalk>();
  } else if (type == "HIDETALK") {
    part = std::make_unique<TDialogHideTalk>();
  } else if (type == "SHOWCHAR") {
    part = std::make_unique<TDialogShowChar>();
  } else if (type == "HIDECHAR") {
    part = std::make_unique<TDialogHideChar>();
  } else if (type == "WAITFORCLICK") {
    part = std::make_unique<TDialogWaitForClick>();
  } else if (type == "DELAY") {
    part = std::make_unique<TDialogDelay>();
  }
  // An unknown type leaves part null, so nothing is loaded and null is returned.
  if (part) part->Load(block);
  return part;
}
