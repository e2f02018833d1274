/*
 * Shows the high-score table: each time the pop-up opens, it makes one record for each profile in
 * the profiles pop-up's list, pads the list with placeholder rows, sorts it best first and draws
 * numbered rows. The rank and name sit at the left, the score is right-aligned, and each row is
 * RowH below the one before. OK, Return or Escape closes the window.
 */
#include "profile/Scores.h"

#include <algorithm>

#include "app/AllScreens.h"
#include "app/Paths.h"
#include "app/TextStyles.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"
#include "scene/UIImage.h"
#include "scene/UILightButton.h"
#include "scene/UIText.h"

TScores::TScores() { Init(105, "Scores", 1); }

void TScores::OnSetup() {
  Panel = CreateUIImage(BaseDir + "gfx/GUI/Scores/InfoWindow.png", 278, 193, CenterPoint);
  TUIText* title = CreateUIText(GetTxt(1), 60, 73, 280, 42, Panel, TxtWhite32S);
  title->SetAlign(1);
  ButtonOk =
      CreateUILightButton(LocalisedPath("/gfx/Options/WindowOKButton.png"), 144, 342, Panel, 0.5f);
}

// The table is rebuilt on every show, so scores banked since the last visit appear.
void TScores::OnShow() { CreateHighScores(); }

// One row per profile; placeholders (text line 3, score 0) fill the table up to six rows.
// More than six profiles: one row each and no placeholder.
void TScores::CreateHighScores() {
  ScoresList.clear();
  // Without the profiles pop-up, the table is only placeholders.
  if (Profiles) {
    for (const auto& p : Profiles->ProfilesList) {
      if (p) ScoresList.push_back({p->Name, p->Score});
    }
  }
  const std::string nobody = GetTxt(3);
  while (static_cast<int>(ScoresList.size()) < kShownRows) ScoresList.push_back({nobody, 0});
  // Profiles are added before placeholders, so with a stable sort a profile scoring 0 stays above
  // the placeholder rows. Scores 50 and 0 plus four placeholders give: 50, the 0 profile, then
  // four placeholders.
  SortScores();
}

// A strict greater-than keeps the ordering strict weak, as std::stable_sort requires; equal scores
// compare as equivalent.
bool TScores::SortFunc(const TScoreRecord& a, const TScoreRecord& b) { return a.Score > b.Score; }

void TScores::SortScores() { std::stable_sort(ScoresList.begin(), ScoresList.end(), SortFunc); }

void TScores::OnDrawEnd() {
  if (!Panel || !TxtWhite24S) return;
  auto& g = plat::Gfx();
  const float left = Panel->x + static_cast<float>(ListX);
  const float right = left + static_cast<float>(RowW);
  // The text sits 10 below the top of its row.
  float rowY = Panel->y + static_cast<float>(ListY + 10);
  int k = 1;
  for (const TScoreRecord& r : ScoresList) {
    const std::string score = std::to_string(r.Score);
    g.SetFont(TxtWhite24S->Font);
    // Right alignment: a score 30 pixels wide starts 30 pixels left of the right edge, so its last
    // digit ends at ListX + RowW.
    const float w = static_cast<float>(g.TextWidth(score));
    // Ranks count from 1 in list order, after sorting.
    TxtWhite24S->DrawTextXY(std::to_string(k) + ". " + r.Name, left, rowY);
    TxtWhite24S->DrawTextXY(score, right - w, rowY);
    rowY += static_cast<float>(RowH);
    ++k;
  }
}

void TScores::Interface() {
  plat::Input& in = plat::In();
  const bool enter = in.KeyHit(plat::KeyReturn) > 0;
  const bool escape = in.KeyHit(plat::KeyEscape) > 0;
  if ((ButtonOk && ButtonOk->isPressed) || enter || escape) {
    GoHide();
    ClearButtons();
  }
}
