/*
 * Keeps the player's settings in globals and moves them to and from a block file in the user
 * folder. Load reads each value back, clamping the volumes to 0..1 (NaN becomes 0) and truncating
 * the switches to whole numbers. Save writes all six. Without a user folder neither touches the
 * disk, and the values in memory stay.
 */
#include "app/Settings.h"

#include <algorithm>
#include <cmath>

#include "app/Paths.h"
#include "data/BlockFile.h"
#include "data/TextUtil.h"
#include "platform/Files.h"

float SoundVolume = 0.7f;
float MusicVolume = 0.7f;
int FullScreen = 1;
int MusicOn = 1;
int SoundOn = 1;
int TutorialOn = 1;

namespace {

// A volume outside 0..1 (or not a number, from a damaged file) would reach the audio
// layer as it is.
float Volume(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

std::string Settings::Path() { return UserDir.empty() ? "" : UserDir + "Data/Settings.txt"; }

void Settings::SetDefaults() {
  SoundVolume = 0.7f;
  MusicVolume = 0.7f;
  FullScreen = 1;
  MusicOn = 1;
  SoundOn = 1;
  TutorialOn = 1;
}

bool Settings::Save(std::string* error) {
  std::string path = Path();
  if (path.empty()) {
    if (error) *error = "no user folder";
    return false;
  }
  TBlockFileRef root = NewBlock(path, nullptr);
  SetBlockFloat(root, "SoundVolume", SoundVolume);
  SetBlockFloat(root, "MusicVolume", MusicVolume);
  SetBlockInt(root, "FullScreen", FullScreen);
  SetBlockInt(root, "MusicOn", MusicOn);
  SetBlockInt(root, "SoundOn", SoundOn);
  SetBlockInt(root, "TutorialOn", TutorialOn);
  return WriteBlockFile(root, error);
}

void Settings::Load() {
  std::string path = Path();
  if (path.empty()) {
    DataMessage("Settings: no user folder; the settings are not kept.");
    return;
  }
  // A missing file is first written from the values in memory, so the read below finds the file
  // just saved; if that write fails, the read is skipped.
  if (plat::GetFileKind(plat::ResolvePath(path)) != plat::FileKind::File) {
    std::string why;
    if (!Save(&why)) {
      DataMessage("Settings: cannot write " + path + " (" + why + "); using the defaults.");
      return;
    }
  }
  TBlockFileRef root = ReadBlockFile(path);
  SoundVolume = Volume(BlockFloat(root, "SoundVolume"));
  MusicVolume = Volume(BlockFloat(root, "MusicVolume"));
  FullScreen = TruncToInt(BlockFloat(root, "FullScreen"));
  MusicOn = TruncToInt(BlockFloat(root, "MusicOn"));
  SoundOn = TruncToInt(BlockFloat(root, "SoundOn"));
  TutorialOn = TruncToInt(BlockFloat(root, "TutorialOn"));
}
