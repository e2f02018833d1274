/*
 * Loads, runs and draws tutorial tips, and checks the tutorial file. Load reads a tip's numbers
 * and builds its conditions and actions, keeping a note with the entry index for each problem.
 * ReadTipFile parses the whole text, loads each Tip block, turns those notes into file lines with
 * a separate token pass, and keeps only tips that have a SHOW action. At run time, Show starts the
 * first action; Update eases Alpha toward dAlpha and moves on when the running action is done;
 * Draw paints the arrows, then the band and text.
 */
#include "tutorial/Tip.h"

#include <set>

#include "app/TextStyles.h"
#include "data/Approach.h"
#include "data/BlockParser.h"
#include "data/TextUtil.h"
#include "data/TxtFile.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"

TTip::TTip() = default;
TTip::~TTip() = default;

// ---------------------------------------------------------------- loading

void TTip::LoadConditions(const TBlockFileRef& list) {
  // The index i counts every "c" entry, including those that build nothing, so a note's entry
  // matches the entry's position in the file.
  std::vector<TBlockFileRef> entries = BlockEntries(list, "c");
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string problem;
    std::unique_ptr<TTipC> c = CreateTipCondition(entries[i]->GetString(0), &problem);
    // The two checks are independent: a condition with bad numbers is still built and kept
    // alongside its note.
    if (!problem.empty()) loadNotes.push_back({false, i, problem});
    if (c) Conditions.push_back(std::move(c));
  }
}

void TTip::LoadActions(const TBlockFileRef& list) {
  std::vector<TBlockFileRef> entries = BlockEntries(list, "a");
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string problem;
    std::unique_ptr<TTipA> a = CreateTipAction(entries[i]->GetString(0), &problem);
    if (!problem.empty()) loadNotes.push_back({true, i, problem});
    if (a) Actions.push_back(std::move(a));
  }
}

void TTip::Load(const TBlockFileRef& block) {
  id = TruncToInt(BlockFloat(block, "Id"));
  DrawY = TruncToInt(BlockFloat(block, "DrawY"));
  TextLine = TruncToInt(BlockFloat(block, "Text"));
  // Conditions and actions need the block itself, so a null block leaves both lists empty.
  if (!block) return;
  LoadConditions(block->isBlock("Conditions"));
  LoadActions(block->isBlock("Actions"));
}

void TTip::SetText(const std::string& text, const plat::FontRef& font) {
  Text = FormatText(text, font, kTextWidth, 0);
  // Band height is text height plus 20, and the text is centred in it. Example: DrawY 100, text
  // height 60 gives Height 80 and TextY 100 + 40 - 30 = 110.
  Height = Text.Height + kBandMargin;
  TextX = plat::kFrameW / 2 - kTextWidth / 2;
  TextY = TruncToInt(static_cast<float>(DrawY) + static_cast<float>(Height) * 0.5f -
                     static_cast<float>(Text.Height) * 0.5f);
}

bool TTip::HasShow() const {
  // SHOW may stand anywhere in the script; only its type is checked.
  for (const auto& a : Actions)
    if (dynamic_cast<const TActShow*>(a.get())) return true;
  return false;
}

// ---------------------------------------------------------------- the script

int TTip::Check(int) {
  // A tip with no conditions always passes.
  for (const auto& c : Conditions)
    if (!c->isChecked()) return 0;
  return 1;
}

void TTip::Show() {
  // Every Show starts from scratch: no arrows, invisible, first action. SHOW only sets dAlpha, so
  // the tip stays at Alpha 0 until the script reaches it.
  Arrows.clear();
  Alpha = dAlpha = 0;
  isHiding = 0;
  CurrAction = 0;
  Action = nullptr;
  if (!Actions.empty()) {
    Action = Actions[0].get();
    Action->Run(*this);
  }
}

void TTip::Hide() {
  dAlpha = 0;
  isHiding = 1;
}

void TTip::GetAction() {
  const int count = static_cast<int>(Actions.size());
  ++CurrAction;
  // Past the last action CurrAction is pinned to the count and Action stays null. Example: with 3
  // actions, CurrAction 2 becomes 3 and nothing more runs.
  if (CurrAction >= count) {
    CurrAction = count;
    return;
  }
  Action = Actions[CurrAction].get();
  Action->Run(*this);
}

void TTip::UpdateActions() {
  // The next action runs at once but is checked only on the following frame, so a chain of instant
  // actions advances one per frame.
  if (!Action || !Action->isDone()) return;
  Action = nullptr;
  GetAction();
}

void TTip::UpdateShow() {
  // Snapping: the click waits for the tip to stand at exactly 1.
  Alpha = ApproachValue(Alpha, dAlpha, 0.05f);
}

int TTip::Update() {
  UpdateShow();
  UpdateActions();
  // This relies on Alpha landing on exactly 0, and it reports 1 only after Hide.
  return Alpha == 0 && dAlpha == 0 && isHiding ? 1 : 0;
}

// ---------------------------------------------------------------- drawing

void TTip::DrawArrows() {
  // Arrows are drawn before the band, so the band lies over any arrow that crosses it.
  for (TArrow& a : Arrows) a.draw(Alpha);
}

void TTip::DrawInfo() {
  plat::Graphics& g = plat::Gfx();
  g.SetScale(1, 1);
  g.SetRotation(0);
  g.SetBlend(plat::Blend::Alpha);
  g.SetColor(0, 0, 0);
  g.SetAlpha(0.5f * Alpha);
  // The band starts at -kWideFrameX and spans the whole canvas width, so it also covers the
  // wide-screen margins, at half the tip's alpha.
  g.DrawRect(-plat::kWideFrameX, static_cast<float>(DrawY), plat::kCanvasW,
             static_cast<float>(Height));
  g.SetColor(255, 255, 255);
  g.SetAlpha(Alpha);
  Text.DrawWithTextClass(static_cast<float>(TextX), static_cast<float>(TextY), TxtTip32S, 1);
}

void TTip::Draw() {
  DrawArrows();
  DrawInfo();
}

// ---------------------------------------------------------------- the list

std::vector<std::unique_ptr<TTip>>& TipList() {
  // A function-local static, so the list exists on first use from any caller.
  static std::vector<std::unique_ptr<TTip>> list;
  return list;
}

TTip* FindTip(int id) {
  // Later tips with a repeated id are unreachable here; ReadTipFile notes them.
  for (auto& t : TipList())
    if (t->id == id) return t.get();
  return nullptr;
}

std::vector<int> AllTipIds() {
  std::vector<int> ids;
  for (auto& t : TipList()) ids.push_back(t->id);
  return ids;
}

// ---------------------------------------------------------------- the file

namespace {

// Where a tip of the file stands: its block, its text entry and its condition and
// action entries, by line. The parsed tree keeps no lines.
struct TTipPlace {
  int line = 0;
  int textLine = 0;
  std::vector<int> c, a;
};

// Tokens are matched by trimmed, upper-cased name, so block and entry names are read without
// regard to case. Places are in file order and are paired with the parsed Tip blocks by position.
std::vector<TTipPlace> PlaceTips(const std::string& text) {
  std::vector<TTipPlace> out;
  std::vector<std::string> open;  // the blocks we are in, outermost first
  std::string pending;
  int pendingLine = 0;
  // Only the first Conditions and Actions block of a tip count, as the loader reads.
  bool condsSeen = false, actsSeen = false, inConds = false, inActs = false;
  for (const TToken& t : TokenCreator::CreateTokens(text)) {
    if (t.MyType == TOKEN_BLOCK_NAME) {
      pending = UpperCase(Trim(t.T));
      pendingLine = t.Line;
    } else if (t.MyType == TOKEN_BLOCK_OPEN) {
      if (open.empty() && pending == "TIP") {
        out.push_back({pendingLine, 0, {}, {}});
        condsSeen = actsSeen = false;
      }
      // A Conditions or Actions block counts only when it lies directly inside a top-level tip.
      // The Seen flags make a second one of either kind count as neither.
      const bool inTip = open.size() == 1 && open[0] == "TIP";
      inConds = inTip && pending == "CONDITIONS" && !condsSeen;
      inActs = inTip && pending == "ACTIONS" && !actsSeen;
      if (inTip && pending == "CONDITIONS") condsSeen = true;
      if (inTip && pending == "ACTIONS") actsSeen = true;
      open.push_back(pending);
    } else if (t.MyType == TOKEN_BLOCK_CLOSE) {
      if (!open.empty()) open.pop_back();
      // Any closing brace ends the current Conditions or Actions run.
      inConds = inActs = false;
    } else if (t.MyType == TOKEN_ENTRY_NAME && !out.empty() && !open.empty() && open[0] == "TIP") {
      const std::string key = UpperCase(Trim(t.T));
      TTipPlace& p = out.back();
      // Only the first Text entry at the tip's own level is taken.
      if (open.size() == 1 && key == "TEXT" && p.textLine == 0) p.textLine = t.Line;
      if (open.size() == 2 && inConds && key == "C") p.c.push_back(t.Line);
      if (open.size() == 2 && inActs && key == "A") p.a.push_back(t.Line);
    }
  }
  return out;
}

// When there are more notes than recorded lines, the note falls back to the tip's own line.
int LineOf(const std::vector<int>& lines, size_t i, int fallback) {
  return i < lines.size() ? lines[i] : fallback;
}

}  // namespace

TTipFile ReadTipFile(const std::string& text, const std::string& path, const TTxtFile* texts) {
  TTipFile file;
  TBlockFileRef root = ParseBlockText(text, path);
  std::vector<TBlockFileRef> blocks = BlockChildren(root, "Tip");
  std::vector<TTipPlace> places = PlaceTips(text);
  std::set<int> ids;
  for (size_t i = 0; i < blocks.size(); ++i) {
    const TTipPlace place = i < places.size() ? places[i] : TTipPlace{};
    auto tip = std::make_unique<TTip>();
    tip->Load(blocks[i]);
    const std::string name = "tip " + std::to_string(tip->id);
    for (const TTipLoadNote& n : tip->loadNotes) {
      file.notes.push_back(
          {LineOf(n.action ? place.a : place.c, n.entry, place.line), name + ": " + n.message});
    }
    // Text lines are numbered from 1: a file of 40 lines accepts 1 to 40.
    if (texts && (tip->TextLine < 1 || tip->TextLine > texts->Lines())) {
      file.notes.push_back({place.textLine ? place.textLine : place.line,
                            name + ": Text " + std::to_string(tip->TextLine) +
                                " is not a line of the tutorial's text file (it has " +
                                std::to_string(texts->Lines()) + ")"});
    } else if (texts && Trim(texts->GetLine(tip->TextLine)).empty()) {
      file.notes.push_back({place.textLine ? place.textLine : place.line,
                            name + ": Text " + std::to_string(tip->TextLine) +
                                " is an empty line of the tutorial's text file"});
    }
    // A repeated id is noted but the tip is still kept.
    if (!ids.insert(tip->id).second) {
      file.notes.push_back(
          {place.line, name + ": another tip has the same id (the profile keeps ids, so only "
                              "the first of them can show)"});
    }
    // This check comes last, so a dropped tip's other notes are still reported.
    if (!tip->HasShow()) {
      file.notes.push_back({place.line, name + ": no \"SHOW\" action: it would never fade in nor "
                                               "be clicked away, and would hold back every later "
                                               "tip (left out)"});
      continue;
    }
    file.tips.push_back(std::move(tip));
  }
  return file;
}
