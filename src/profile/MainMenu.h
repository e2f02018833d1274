#pragma once
// The main menu: where a game is started or continued. Over the city map, panning by
// itself, stand the title logo, the play button on its panel, the welcome panel naming
// the current profile (with the buttons to change it, to the options and to the high
// scores) and the exit button. While there is no current profile it makes one: with the
// default name, or through the name entry.

#include <functional>

#include "app/Screen.h"
#include "data/BlockFile.h"
#include "platform/Graphics.h"
#include "profile/AvalornLogo.h"

class TProfile;
class TUIImage;
class TUILightButton;
class TUIText;
class TUITextButton;

// The city map behind the menu. The map sits above the profile, so start-up fills these
// in (LinkMenuToMap); unset, the menu draws a plain backdrop.
struct TMenuMapLinks {
  // Builds the maps the menu shows: a new start map for the menu itself, and from
  // profileMap (a profile's stored "Map" block; null: no profile) that profile's map,
  // every present object shown and the dark layer at once at its target. keepView: the
  // new maps go on from where the one on screen is scrolled (the current profile
  // changed while the menu was up).
  std::function<void(const TBlockFileRef& profileMap, bool keepView)> Prepare;
  // Draws, and pans, the profile's map (profile true) or the menu's own start map.
  std::function<void(bool profile)> Draw;
  // The menu is left: the map gives back its panorama until it is drawn again.
  std::function<void()> Leave;
};
TMenuMapLinks& MenuMapLinks();

class TMainMenu : public TScreen {
 public:
  TMainMenu();

  int MenuX = 920, MenuY = 550;     // the button panel
  int PlayerX = 48, PlayerY = 657;  // the welcome panel
  TUIImage* PlayerPanel = nullptr;
  TUIText* ProfileText = nullptr;  // the welcome naming the current profile
  TUITextButton* ButtonChange = nullptr;
  TAvalornLogo Logo;
  TUIImage* ButtonsPanel = nullptr;
  TUILightButton* ButtonPlay = nullptr;
  TUILightButton* ButtonOptions = nullptr;
  TUILightButton* ButtonScores = nullptr;
  TUILightButton* ButtonQuit = nullptr;
  // The objects file's title, shown only when the logo's picture is missing.
  TUIText* Title = nullptr;
  plat::ImageRef Backdrop;  // drawn when no map can be (the links unset)

  virtual void SetupMenu();
  virtual void SetupPlayerPanel();
  // Continues the current profile's game, or starts a new one through the pick mode.
  virtual void Play();
  // The welcome: text line 3, a blank, the profile's name and text line 4.
  virtual void UpdateProfileData();
  // Saves the profiles and the options, then ends the program.
  virtual void Exit_YES();
  virtual void Exit_NO() {}

  void OnSetup() override;
  void OnPrepare() override;
  void OnDraw() override;
  void OnLeave() override;
  void OnUpdate() override;
  void Interface() override;

 private:
  // The profile the welcome and the map were last made for (a name entry, a choice in
  // the profiles pop-up or a deletion changes the current one while the menu is up), and
  // its map block, held so that a profile made in the place of a deleted one is still
  // told apart.
  const TProfile* shownProfile_ = nullptr;
  TBlockFileRef shownMap_;
  void FollowCurrentProfile(bool keepView);
};
