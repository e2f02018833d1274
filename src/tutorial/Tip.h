#pragma once
// One tutorial tip: a dark band across the screen with a line of text, shown once per
// profile when all its conditions hold, with a script of actions run one after another
// (fade in, arrows, a hint, the tiles to clear lit up). A click takes it away once it
// has faded in.

#include <memory>
#include <string>
#include <vector>

#include "data/BlockFile.h"
#include "data/FormatedText.h"
#include "tutorial/Arrow.h"
#include "tutorial/TipActions.h"
#include "tutorial/TipConditions.h"

class TTxtFile;

// Something wrong with one condition or action of a tip, found while loading it.
struct TTipLoadNote {
  bool action = false;  // else a condition
  size_t entry = 0;     // which of the tip's "c" (or "a") entries, from 0
  std::string message;
};

class TTip {
 public:
  TTip();
  virtual ~TTip();

  static constexpr int kTextWidth = 800;
  static constexpr int kBandMargin = 20;  // band height over the text's

  int id = 0;
  int DrawY = 0;  // y of the top of the band
  float Alpha = 0, dAlpha = 0;
  std::vector<TArrow> Arrows;
  std::vector<std::unique_ptr<TTipC>> Conditions;
  std::vector<std::unique_ptr<TTipA>> Actions;
  TFormatedText Text;
  int TextLine = 0;  // line of the tutorial's text file the text comes from
  int Height = 0;    // of the band
  int TextY = 0, TextX = 0;
  int CurrAction = 0;
  TTipA* Action = nullptr;  // the action running, or none
  int isHiding = 0;         // clicked away: fading out
  std::vector<TTipLoadNote> loadNotes;

  virtual void DrawArrows();
  virtual void DrawInfo();
  virtual void Draw();
  virtual void UpdateShow();
  virtual void UpdateActions();
  // One frame; 1 once the tip has faded out after its click.
  virtual int Update();
  virtual void GetAction();
  virtual void LoadConditions(const TBlockFileRef& list);
  virtual void LoadActions(const TBlockFileRef& list);
  // Its numbers, conditions and actions; the text comes with SetText.
  virtual void Load(const TBlockFileRef& block);
  virtual void Show();
  virtual void Hide();
  // Whether every condition holds (debug changes nothing).
  virtual int Check(int debug);

  // The text wrapped to the band's width in font; the band and the text placed.
  void SetText(const std::string& text, const plat::FontRef& font);
  // Whether its script fades it in at all. A tip without it could never be seen nor
  // clicked away, and would hold the screen against every later tip.
  bool HasShow() const;
};

// Every tip of the tutorial file, in file order.
std::vector<std::unique_ptr<TTip>>& TipList();
// The first tip with that id, or none.
TTip* FindTip(int id);
// The ids of TipList, in its order (a new game's pending tips).
std::vector<int> AllTipIds();

// A problem of the tutorial file, with the line it stands on (0 when it has none).
struct TTipFileNote {
  int line = 0;
  std::string message;
};
struct TTipFile {
  std::vector<std::unique_ptr<TTip>> tips;  // the tips the game can show, in file order
  std::vector<TTipFileNote> notes;
};
// Reads the tutorial file's text (path names it in the notes). Conditions and actions
// that cannot be read are skipped, a tip without "SHOW" is left out; each with a note.
// With texts, every tip's text line must be a line of it that is not empty. The tips'
// texts are not set.
TTipFile ReadTipFile(const std::string& text, const std::string& path, const TTxtFile* texts);
