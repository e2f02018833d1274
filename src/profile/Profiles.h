#pragma once
// The profiles pop-up, which also keeps the list of player profiles.

#include <memory>
#include <string>
#include <vector>

#include "app/AvalornPopUp.h"

class TProfile;

class TProfiles : public TAvalornPopUp {
 public:
  TProfiles();

  std::vector<std::unique_ptr<TProfile>> ProfilesList;

  // Reads the profile list (the last step of loading).
  virtual void LoadProfiles();
  // Writes the profile list and every profile.
  virtual void Save();
  // A new profile of that name (upper-cased) becomes current; nothing when one exists.
  virtual void AddNewProfile(const std::string& name);
  virtual void SetCurrProfile(TProfile* profile);
  // Makes sure there is a current profile: one with the default name when there is none.
  virtual void CheckCurrentProfile();

  static std::string ListPath();
};
