#pragma once
// The player's settings, kept in UserDir + "Data/Settings.txt".

#include <string>

extern float SoundVolume;  // 0..1, default 0.7
extern float MusicVolume;  // 0..1, default 0.7
extern int FullScreen;     // default 1
extern int MusicOn;        // default 1
extern int SoundOn;        // default 1
extern int TutorialOn;     // default 1

class Settings {
 public:
  // Writes the six settings (atomically). False with *error set when the file could
  // not be written; the old file is then kept.
  static bool Save(std::string* error = nullptr);
  // Reads the settings file, writing the defaults first when there is none. When it
  // can neither be read nor written the values in memory are kept and the game goes on.
  static void Load();
  // The settings file's path ("" without a user folder).
  static std::string Path();
  // The defaults of the table, back into the globals.
  static void SetDefaults();
};
