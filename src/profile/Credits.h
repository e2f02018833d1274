#pragma once
// The credits screen: the lines of the localised credits file scrolling up over a
// painting, round and round until the player leaves. Opened from the options (it then
// returns to the screen below them, untouched) and after the end of the campaign.

#include <string>
#include <vector>

#include "app/Screen.h"
#include "data/TextClass.h"
#include "platform/Graphics.h"

class TCreditData {
 public:
  std::string txt;
  TTextClassRef cl;  // its style: plain line, "#" heading or "$" title

  // Centred on x 512 with its top at y.
  void Draw(float y, float alpha) const;
  // Its height on screen (0 without a style).
  int Height() const;
};

class TCredits : public TScreen {
 public:
  TCredits();

  plat::ImageRef img;              // the background, loaded while the screen is shown
  std::vector<TCreditData> lista;  // the lines, in order
  float y = 768;                   // top of the first line; moves up one unit a frame
  TScreen* ScreenToGo = nullptr;   // where leaving goes; the main menu when unset
  int WasTheGameEnd = 0;           // the credits follow the end of the campaign

  // Reads the lines: "#" starts a heading, "$" a title; empty lines are left out.
  virtual void LoadLines(const std::string& path);
  virtual void DrawBack();
  virtual void DrawCredits();
  virtual void UpdateMove();
  // Back to ScreenToGo as it was left (the main menu, with its music, after the end).
  virtual void GoBack();

  void OnSetup() override;
  void OnPrepare() override;
  void OnLeave() override;
  void OnDraw() override;
  void Interface() override;
};
