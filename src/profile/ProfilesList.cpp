// The profiles list kept by the profiles pop-up: loading, saving, adding, choosing and
// deleting, and the rules of a name.

#include <algorithm>

#include "app/Paths.h"
#include "data/Log.h"
#include "data/TextUtil.h"
#include "profile/Profile.h"
#include "profile/Profiles.h"

std::string TProfiles::ListPath() { return UserDir + "Profiles/Profiles.txt"; }

void TProfiles::LoadProfiles() {
  if (UserDir.empty()) return;  // no user folder: nothing was kept
  TProfilesListData data;
  LoadProfilesList(ListPath(), &data);
  ProfilesList = std::move(data.profiles);
  // The levels of the profiles are loaded only when one is played. A list whose current
  // profile is gone (or unreadable) goes on with its first player.
  TProfile* current = data.current;
  if (!current && !ProfilesList.empty()) current = ProfilesList.front().get();
  if (current) SetCurrProfile(current);
}

void TProfiles::Save() {
  // Without a user folder nothing is saved (never into the working folder).
  if (!CurrProfile || UserDir.empty()) return;
  std::vector<TProfile*> all;
  for (auto& p : ProfilesList) all.push_back(p.get());
  std::string error;
  SaveProfilesList(ListPath(), all, CurrProfile, &error);
}

std::string TProfiles::CleanName(const std::string& name) {
  std::string kept;
  kept.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const uint32_t c = DecodeUtf8(name, i);
    // Controls (C0, DEL, C1) would break the line a name is written on, or hide in it.
    if (c < 32 || (c >= 127 && c < 160)) continue;
    AppendUtf8(kept, c);
  }
  std::string cut = Trim(kept);
  if (Utf8Length(cut) > static_cast<size_t>(MaxNameLength))
    cut = CutChars(cut, 0, Utf8Length(cut) - MaxNameLength);
  return UpperCase(Trim(cut));
}

TProfile* TProfiles::FindProfile(const std::string& name) const {
  for (auto& p : ProfilesList)
    if (EqualsNoCase(p->Name, name)) return p.get();
  return nullptr;
}

std::string TProfiles::DefaultName() {
  std::string name = CleanName(GetTxt(2));
  // A plain word when the text file has none.
  return name.empty() ? "PLAYER" : name;
}

bool TProfiles::AddNewProfile(const std::string& name) {
  std::string clean = CleanName(name);
  if (clean.empty()) clean = DefaultName();
  // The same name again is the same player: choosing it beats a second, twin profile
  // (both would write the same file).
  if (TProfile* same = FindProfile(clean)) {
    SetCurrProfile(same);
    return true;
  }
  if (ProfilesList.size() >= static_cast<size_t>(MaxProfiles)) {
    LogLine("No room for the profile %s: there are %d already.", clean.c_str(), MaxProfiles);
    return false;
  }
  auto p = std::make_unique<TProfile>();
  p->Name = clean;
  TProfile* raw = p.get();
  ProfilesList.push_back(std::move(p));
  SetCurrProfile(raw);
  Save();
  return true;
}

void TProfiles::SetCurrProfile(TProfile* profile) { CurrProfile = profile; }

void TProfiles::DeleteCurrProfile() {
  if (!CurrProfile || ProfilesList.size() < 2) return;
  auto it = std::find_if(ProfilesList.begin(), ProfilesList.end(),
                         [](const std::unique_ptr<TProfile>& p) { return p.get() == CurrProfile; });
  if (it == ProfilesList.end()) return;
  // Taken out of the list before it goes, so that nothing reaches it half removed.
  std::unique_ptr<TProfile> gone = std::move(*it);
  ProfilesList.erase(it);
  if (OverProfile == gone.get()) OverProfile = nullptr;
  SetCurrProfile(ProfilesList.front().get());
  gone.reset();
  // The list on disk forgets it too; its own file is left where it is.
  Save();
}

void TProfiles::CheckCurrentProfile() {
  if (CurrProfile) return;
  // A list whose current profile could not be read still has players: the first one
  // goes on, rather than a new default profile that may clash with a listed name.
  if (!ProfilesList.empty()) {
    SetCurrProfile(ProfilesList.front().get());
    return;
  }
  AddNewProfile(DefaultName());
}
