// The profiles list kept by the profiles pop-up: loading, saving, adding and choosing
// the current profile. The pop-up's own window comes with the profiles screen work.

#include <algorithm>

#include "app/Paths.h"
#include "data/TextUtil.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"

std::string TProfiles::ListPath() { return UserDir + "Profiles/Profiles.txt"; }

void TProfiles::LoadProfiles() {
  if (UserDir.empty()) return;  // no user folder: nothing was kept
  TProfilesListData data;
  LoadProfilesList(ListPath(), &data);
  ProfilesList = std::move(data.profiles);
  // The levels of the profiles are loaded only when one is played.
  if (data.current) SetCurrProfile(data.current);
}

void TProfiles::Save() {
  // Without a user folder nothing is saved (never into the working folder).
  if (!CurrProfile || UserDir.empty()) return;
  std::vector<TProfile*> all;
  for (auto& p : ProfilesList) all.push_back(p.get());
  std::string error;
  SaveProfilesList(ListPath(), all, CurrProfile, &error);
}

void TProfiles::AddNewProfile(const std::string& name) {
  std::string upper = UpperCase(Trim(name));
  if (upper.empty()) return;
  for (auto& p : ProfilesList)
    if (UpperCase(p->Name) == upper) return;
  auto p = std::make_unique<TProfile>();
  p->Name = upper;
  TProfile* raw = p.get();
  ProfilesList.push_back(std::move(p));
  SetCurrProfile(raw);
  Save();
}

void TProfiles::SetCurrProfile(TProfile* profile) { CurrProfile = profile; }

void TProfiles::CheckCurrentProfile() {
  if (CurrProfile) return;
  // A list whose current profile could not be read still has players: the first one
  // goes on, rather than a new default profile that may clash with a listed name.
  if (!ProfilesList.empty()) {
    SetCurrProfile(ProfilesList.front().get());
    return;
  }
  // The default name comes from the pop-up's text file; a plain word when it has none.
  std::string name = GetTxt(2);
  if (Trim(name).empty()) name = "Player";
  AddNewProfile(name);
}
