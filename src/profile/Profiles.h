#pragma once
// The profiles pop-up, which also keeps the list of player profiles: choose a player by
// a click on the name, make a new one through the name entry, delete the chosen one
// after a question.

#include <memory>
#include <string>
#include <vector>

#include "app/AvalornPopUp.h"
#include "platform/Graphics.h"

class TProfile;
class TUIImage;
class TUILightButton;

// The settings of the profiles list: how many there may be and where the rows lie
// (relative to the window). Whether a default profile is made without asking is the
// tunable AutoProfileCreate.
class ProfilesSettings : public TAvalornPopUp {
 public:
  static constexpr int MaxProfiles = 6;
  static constexpr int ListX = 86, ListY = 76, RowW = 300, RowH = 40;
  // A name's longest length, in characters.
  static constexpr int MaxNameLength = 13;
};

class TProfiles : public ProfilesSettings {
 public:
  TProfiles();

  TUIImage* Panel = nullptr;
  TUILightButton* ButtonNew = nullptr;
  TUILightButton* ButtonDelete = nullptr;
  TUIImage* ButtonNewDisabled = nullptr;  // the greyed buttons shown in their place
  TUIImage* ButtonDeleteDisabled = nullptr;
  TUILightButton* ButtonOk = nullptr;
  plat::ImageRef PickedImage;  // the bar behind the current profile's row
  std::vector<std::unique_ptr<TProfile>> ProfilesList;
  TProfile* OverProfile = nullptr;  // the row under the pointer, or none

  // Reads the profile list (the last step of loading). When the list names no current
  // profile that could be read, the first one listed becomes current.
  virtual void LoadProfiles();
  // Writes the profile list and every profile; nothing without a current profile.
  virtual void Save();
  // The name is cleaned (CleanName; empty: the default name). A profile of that name
  // (compared upper-cased) becomes current; otherwise, while there is room, a new one is
  // made, becomes current and everything is saved. False when the list is full.
  virtual bool AddNewProfile(const std::string& name);
  virtual void UpdateButtons();
  virtual void UpdateProfiles();
  // Makes the profile current, and the main menu shows its name.
  virtual void SetCurrProfile(TProfile* profile);
  // Takes the current profile out of the list (its file stays on disk); the first one
  // left becomes current and the list is saved. The last profile is never deleted.
  virtual void DeleteCurrProfile();
  // Makes sure there is a current profile: the first listed, else a new one with the
  // default name.
  virtual void CheckCurrentProfile();

  // The default name: line 2 of the pop-up's text file.
  std::string DefaultName();
  // A name as it is kept: control characters left out, blanks trimmed, at most
  // MaxNameLength characters, upper-cased (UpperCaseChar). May be empty.
  static std::string CleanName(const std::string& name);
  // The profile of that name, compared upper-cased; none when there is none.
  TProfile* FindProfile(const std::string& name) const;
  // The row at a point of the frame, from 0; -1 outside the rows in use.
  int RowAt(float px, float py) const;

  void OnSetup() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnDrawEnd() override;
  void Interface() override;
  // Enter and Escape both close it, as OK does.
  TUIObject* DefaultButton() override;
  TUIObject* CancelButton() override;

  static std::string ListPath();
};
